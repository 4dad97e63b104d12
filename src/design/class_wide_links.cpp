/*
 * Installs callbacks that look up the current screen's object at each call and fall back when
 * there is none: level 0, initial hit 1, the stored theme.
 */
#include "design/class_wide_links.h"

#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "design/screen_reader_names.h"
#include "design/themes.h"
#include "host/get_config_data.h"
#include "screens/theme_manager.h"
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
  // The theme window's choice while a game screen has one, else the stored theme.
  sudoku::ThemeSource::links.CurrentTheme = []() -> const sudoku::Theme& {
    // The stated return type matters: without it the lambda would return a copy of the theme, not
    // a reference.
    return sudoku::ThemeManager::intance ? sudoku::ThemeManager::intance->CurrentTheme() : StoredTheme();
  };
  WireScreenReader();
}

}  // namespace design
