#include "screens/five_hint_level.h"

#include "board/sudoku_manager.h"
#include "host/analytics_events.h"
#include "platform/log.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/extention_methods.h"

namespace sudoku {

void FiveHintLevel::OnEnable() { Analytics::Send(ev::FiveLevelsShown); }
void FiveHintLevel::OnDisable() { Analytics::Send(ev::FiveLevelsHidden); }

void FiveHintLevel::OnClickCancel() {
  ExtentionMethods::Deactivate(quitPanel);
  if (SudokuManager::intance) SudokuManager::intance->NewGame();
  Analytics::Send(ev::FiveLevelsClickCancel);
}

void FiveHintLevel::OnClickOk() {
  int phase = GameMaster::PhaseNum();
  plat::LogError("当前难度 == " + std::to_string(phase));
  if (phase < 3) {
    GameMaster::SetPhaseNum(phase + 1);
    plat::LogError("提升难度 == " + std::to_string(phase + 1));
  }
  // The running game's difficulty follows, so that the new game reads the puzzle files and the
  // saved-game key of the raised difficulty, not a mix of both.
  int now = GameMaster::PhaseNum();
  if (now >= 0 && now <= 3) GameManager::GameMode = now;
  if (SudokuManager::intance) SudokuManager::intance->LoadNewGame(true);
  ExtentionMethods::Deactivate(widget()->parent() ? widget()->parent() : widget());
  Analytics::Send(ev::FiveLevelsClickOk);
}

}  // namespace sudoku
