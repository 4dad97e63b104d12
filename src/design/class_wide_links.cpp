#include "design/class_wide_links.h"

#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "design/themes.h"
#include "host/get_config_data.h"
#include "state/game_manager.h"

namespace design {

void WireClassWideLinks() {
  using sudoku::GameManager;
  GameManager::links.CurrentLevel = [] {
    return sudoku::SudokuManager::intance ? sudoku::SudokuManager::intance->currentLevel : 0;
  };
  GameManager::links.InitialHit = [] {
    return sudoku::GetConfigData::instance ? sudoku::GetConfigData::instance->initialHit : 1;
  };
  sudoku::ThemeSource::links.CurrentTheme = []() -> const sudoku::Theme& {
    int index = GameManager::SelectedTheme;
    const auto& all = Themes();
    if (index < 0 || index >= static_cast<int>(all.size())) index = 0;
    return all[index];
  };
}

}  // namespace design
