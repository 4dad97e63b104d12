/*
 * Forwards the board's requests to the game screen if there is one. Without it, starting, pausing
 * and resuming fall back to setting GameManager's flags and calling the board, while display
 * updates are dropped. Each call looks up MainMenu::intance afresh, so the screen may come and go
 * between calls.
 */
#include "board/screen_links.h"

#include <algorithm>

#include "board/sudoku_manager.h"
#include "screens/main_menu.h"
#include "screens/stack_manager.h"
#include "state/game_manager.h"
#include "state/game_master.h"

namespace sudoku::screen {

void JudgePhause(bool showAd) {
  if (MainMenu::intance) {
    MainMenu::intance->JudgePhause(showAd);
    return;
  }
  // No game screen: resume and start the chosen difficulty, as the screen would.
  int phase = GameMaster::PhaseNum();
  // Checked before the pause is lifted, so an unknown phase changes nothing.
  if (phase < 0 || phase > 3) return;
  GameManager::IsGamePause = false;
  GameManager::GameMode = phase;
  if (SudokuManager::intance) SudokuManager::intance->LoadNewGame(showAd);
}

void OnClickOk() {
  if (MainMenu::intance) MainMenu::intance->OnClickOk();
}
void UpdateModeUI() {
  if (MainMenu::intance) MainMenu::intance->UpdateModeUI();
}
void UpdateTimeUI() {
  if (MainMenu::intance) MainMenu::intance->UpdateTimeUI();
}
void UpdateWrongUI() {
  if (MainMenu::intance) MainMenu::intance->UpdateWrongUI();
}
void UpdateDailyUI() {
  if (MainMenu::intance) MainMenu::intance->UpdateDailyUI();
}
void DailyTimeUI() {
  if (MainMenu::intance) MainMenu::intance->DailyTimeUI();
}
void UpdateDailyWrong() {
  if (MainMenu::intance) MainMenu::intance->UpdateDailyWrong();
}

bool PauseWindowShown() {
  // A window being hidden stays visible a moment but is already out of the registry.
  auto* stack = StackManager::Instance;
  // Without a stack manager the answer is false, which lets the new-board animation lift its own
  // pause.
  return stack && std::find(stack->screenStack.begin(), stack->screenStack.end(), "pausePanel") !=
                      stack->screenStack.end();
}

void QuitThis() {
  if (MainMenu::intance) {
    MainMenu::intance->QuitThis();
    return;
  }
  GameManager::IsGamePause = true;
}

void ResumeGame() {
  if (MainMenu::intance) {
    MainMenu::intance->ResumeGame();
    return;
  }
  GameManager::IsGamePause = false;
  // The flag has to be cleared first: cells read it while repainting and would otherwise show
  // their covers again.
  if (SudokuManager::intance) SudokuManager::intance->UpdateAllBlockUI();
}

void CalendarRefresh() {}
void CalendarPlateUpdate() {}

}  // namespace sudoku::screen
