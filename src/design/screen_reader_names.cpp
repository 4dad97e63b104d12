#include "design/screen_reader_names.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "screens/screen_reader.h"

namespace design {

namespace {

// Controls by name, to the term that names them ("{text}": what they show beside).
const std::map<std::string, std::string>& ControlNames() {
  static const std::map<std::string, std::string> names = {
      {"HomeButton", "reader_home"},
      {"ShareButton", "reader_share"},
      {"DailyButton", "reader_daily"},
      {"SettingsButton", "reader_settings"},
      {"PauseButton", "reader_pause"},
      {"WrongLabel", "reader_mistakes_button"},
      {"BackButton", "reader_back"},
      {"CloseButton", "reader_close"},
      {"LastButton", "reader_previous_month"},
      {"NextButton", "reader_next_month"},
  };
  return names;
}

// Controls named by what their names begin with, the number after it being {n}: the calendar's
// days, the rating's stars.
const std::map<std::string, std::string>& NumberedNames() {
  static const std::map<std::string, std::string> names = {{"Day", "reader_day"}, {"Star", "reader_star"}};
  return names;
}

// Windows whose title is not a text named "Title".
const std::map<std::string, std::string>& WindowTitles() {
  static const std::map<std::string, std::string> names = {{"DailyPrefab", "menu_daily"}};
  return names;
}

bool NumberedAs(const std::string& name, const std::string& stem) {
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  return std::all_of(name.begin() + static_cast<long>(stem.size()), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const std::map<std::string, std::string>& PartNames() {
  static const std::map<std::string, std::string> names = {
      {"Bar", "reader_bar"},
      {"ToolsRow", "reader_tools"},
      {"PadRow", "reader_pad"},
      {"BoardRow", "reader_board"},
  };
  return names;
}

// Texts read out when they change: the hint's and the coach's reason, a refused note, a save
// that failed.
const std::set<std::string>& Notices() {
  static const std::set<std::string> names = {"CoachLine", "SaveNoticeText"};
  return names;
}

}  // namespace

void WireScreenReader() {
  auto& links = sudoku::ScreenReader::links;
  links.NameOf = [](const plat::Widget& control) {
    // Buttons with a text of their own say it; these name what a picture shows.
    if (auto it = ControlNames().find(control.name()); it != ControlNames().end()) return it->second;
    for (const auto& [stem, term] : NumberedNames())
      if (NumberedAs(control.name(), stem)) return term;
    return std::string();
  };
  links.WindowTitle = [](const std::string& window) {
    auto it = WindowTitles().find(window);
    return it == WindowTitles().end() ? std::string() : it->second;
  };
  links.PartName = [](const std::string& part) {
    auto it = PartNames().find(part);
    return it == PartNames().end() ? std::string() : it->second;
  };
  links.IsNotice = [](const plat::Widget& text) {
    if (Notices().count(text.name())) return true;
    return text.name() == "Text" && text.parent() && text.parent()->name() == "RefusedNote";
  };
}

}  // namespace design
