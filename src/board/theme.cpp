#include "board/theme.h"

#include "design/themes.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {
std::function<const Theme&()>& Source() {
  static std::function<const Theme&()> s;
  return s;
}
}  // namespace

const Theme& CurrentTheme() {
  if (Source()) return Source()();
  int index = GameManager::SelectedTheme;
  const auto& all = design::Themes();
  if (index < 0 || index >= static_cast<int>(all.size())) index = 0;
  return all[index];
}

void SetCurrentThemeSource(std::function<const Theme&()> source) { Source() = std::move(source); }

}  // namespace sudoku
