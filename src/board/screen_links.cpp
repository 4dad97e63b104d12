#include "board/screen_links.h"

#include <algorithm>

#include "screens/stack_manager.h"

#include "board/sudoku_manager.h"
#include "state/game_manager.h"
#include "state/game_master.h"

#if __has_include("screens/main_menu.h")
#include "screens/main_menu.h"
#define SUDOKU_HAS_MAIN_MENU 1
#else
#define SUDOKU_HAS_MAIN_MENU 0
#endif

namespace sudoku::screen {

#if SUDOKU_HAS_MAIN_MENU
#define FORWARD(call) \
  if (MainMenu::intance) MainMenu::intance->call
#else
#define FORWARD(call) \
  if (false) {        \
  }
#endif

void JudgePhause(bool showAd) {
#if SUDOKU_HAS_MAIN_MENU
  if (MainMenu::intance) {
    MainMenu::intance->JudgePhause(showAd);
    return;
  }
#endif
  // No game screen: resume and start the chosen difficulty, as the screen would.
  int phase = GameMaster::PhaseNum();
  if (phase < 0 || phase > 3) return;
  GameManager::IsGamePause = false;
  GameManager::GameMode = phase;
  if (SudokuManager::intance) SudokuManager::intance->LoadNewGame(showAd);
}

void OnClickOk() {
  FORWARD(OnClickOk());
}
void UpdateModeUI() {
  FORWARD(UpdateModeUI());
}
void UpdateTimeUI() {
  FORWARD(UpdateTimeUI());
}
void UpdateWrongUI() {
  FORWARD(UpdateWrongUI());
}
void UpdateDailyUI() {
  FORWARD(UpdateDailyUI());
}
void DailyTimeUI() {
  FORWARD(DailyTimeUI());
}
void UpdateDailyWrong() {
  FORWARD(UpdateDailyWrong());
}

bool PauseWindowShown() {
  // A window being hidden stays visible a moment but is already out of the registry.
  auto* stack = StackManager::Instance;
  return stack && std::find(stack->screenStack.begin(), stack->screenStack.end(), "pausePanel") !=
                      stack->screenStack.end();
}

void QuitThis() {
#if SUDOKU_HAS_MAIN_MENU
  if (MainMenu::intance) {
    MainMenu::intance->QuitThis();
    return;
  }
#endif
  GameManager::IsGamePause = true;
}

void ResumeGame() {
#if SUDOKU_HAS_MAIN_MENU
  if (MainMenu::intance) {
    MainMenu::intance->ResumeGame();
    return;
  }
#endif
  GameManager::IsGamePause = false;
  if (SudokuManager::intance) SudokuManager::intance->UpdateAllBlockUI();
}

void CalendarRefresh() {}
void CalendarPlateUpdate() {}

}  // namespace sudoku::screen
