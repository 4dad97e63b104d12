/*
 * Holds one language table at a time and looks terms up in it. Load clears the old table only once
 * the new file has parsed to an object, so a failed load keeps the previous texts.
 */
#include "platform/localization.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace plat {

std::string FillIn(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
  for (const auto& [name, value] : values) {
    const std::string key = std::string("{") + name + "}";
    // The search resumes after the inserted value, so a value that contains its own placeholder
    // cannot loop forever.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

Localization& Localization::Get() {
  static Localization l;
  return l;
}

bool Localization::Load(const std::string& code) {
  auto text = ResourceLoader::Get().ReadText("lang/" + code + ".json");
  if (!text) {
    if (code != "en") return Load("en");
    LogError("localisation table lang/en.json is missing");
    return false;
  }
  // With exceptions off, malformed text yields a discarded value, which fails the object test
  // below.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    LogError("localisation table lang/" + code + ".json is not a JSON object");
    return code != "en" ? Load("en") : false;
  }
  table_.clear();
  for (auto& [k, v] : j.items())
    if (v.is_string()) table_[k] = v.get<std::string>();
  lang_ = code;
  return true;
}

std::string Localization::Text(const std::string& term) const {
  auto it = table_.find(term);
  return it == table_.end() ? term : it->second;
}

std::string Localization::SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable decides: LC_ALL=C gives "en" even when LANG is zh_CN.UTF-8.
    if (v && *v) return std::string(v).rfind("zh", 0) == 0 ? "zh" : "en";
  }
  return "en";
}

}  // namespace plat
