#pragma once

// Localised texts: a term ("classic_easy", "month_one", ...) to its text in the player's
// language. Tables are JSON objects in data/lang/<code>.json. A missing term yields the term.

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace plat {

class Localization {
 public:
  static Localization& Get();
  // Loads data/lang/<code>.json through the resource loader (falls back to "en").
  bool Load(const std::string& code);
  const std::string& language() const { return lang_; }
  std::string Text(const std::string& term) const;
  // Language from the environment (LC_ALL, LC_MESSAGES, LANG): "zh" for Chinese, else "en".
  static std::string SystemLanguage();

 private:
  std::string lang_ = "en";
  std::map<std::string, std::string> table_;
};

inline std::string Tr(const std::string& term) { return Localization::Get().Text(term); }

// A text of the tables with each "{name}" in it replaced by its value ("row {n}": "row 3").
std::string FillIn(std::string text, std::initializer_list<std::pair<const char*, std::string>> values);

}  // namespace plat
