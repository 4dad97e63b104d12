
#include "board/sudoku_manager.h"
#include "platform/links.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/stack_manager.h"

namespace sudoku {

void SudokuManager::ScreenJudgePhause(bool showAd) {
  if (links.JudgePhause) {
    links.JudgePhause(showAd);
    return;
  }
  // No game screen: resume and start the chosen difficulty, as the screen would.
  int phase = GameMaster::PhaseNum();
  if (phase < 0 || phase > 3) return;
  GameManager::IsGamePause = false;
  GameManager::GameMode = phase;
  LoadNewGame(showAd);
}

void SudokuManager::ScreenQuitThis() {
  if (links.QuitThis) {
    links.QuitThis();
    return;
  }
  GameManager::IsGamePause = true;
}

void SudokuManager::ScreenResumeGame() {
  if (links.ResumeGame) {
    links.ResumeGame();
    return;
  }
  GameManager::IsGamePause = false;
  UpdateAllBlockUI();
}

bool SudokuManager::PausingWindowShown() {
  // A window being hidden stays visible a moment but is already out of the registry.
  auto* stack = StackManager::Instance;
  return stack && stack->AnyRegistered({"pausePanel", "wrongPanel", "wrongPanel_novideo", "ErrorHintPanel",
                                        "quitPanel", "DailyPrefab"});
}

}  // namespace sudoku
