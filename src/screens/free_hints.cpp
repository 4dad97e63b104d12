#include "screens/free_hints.h"

#include "board/sudoku_manager.h"
#include "host/analytics_events.h"
#include "host/get_config_data.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"

namespace sudoku {

void FreeHints::OnClickNo() {
  ExtentionMethods::Deactivate(widget());
  if (MainMenu::intance) MainMenu::intance->ResumeGame();
  Analytics::Send(ev::FreeHintsNoThanks);
}

void FreeHints::OnClickWatch() {
  if (GetConfigData::instance) GameManager::Hints += GetConfigData::instance->freeHit;
  if (SudokuManager::intance) SudokuManager::intance->UpdateUI();
  ExtentionMethods::Deactivate(widget());
  // The offer opens over a running game; taking it must leave the game running as declining does.
  if (MainMenu::intance) MainMenu::intance->ResumeGame();
}

void FailBoard::GameOver() {
  if (!MainMenu::intance) return;
  MainMenu::intance->OpenNewMenu();
  MainMenu::intance->PauseGame();
}

}  // namespace sudoku
