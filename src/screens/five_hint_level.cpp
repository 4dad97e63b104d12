/*
 * Handles the offer of a harder game: showing and hiding are only reported, declining starts a new
 * game through the board, and accepting goes through MainMenu with a raised difficulty.
 */
#include "screens/five_hint_level.h"

#include <algorithm>

#include "board/sudoku_manager.h"
#include "host/analytics_events.h"
#include "platform/log.h"
#include "screens/main_menu.h"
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
  if (phase < 3) plat::LogError("提升难度 == " + std::to_string(phase + 1));
  // The clamp caps the step: phase 2 gives 3, while phase 3 gives 4 and is cut back to 3.
  MainMenu::StartGame(std::clamp(phase + 1, 0, 3), true);  // Expert stays Expert
  ExtentionMethods::Deactivate(widget()->parent() ? widget()->parent() : widget());
  Analytics::Send(ev::FiveLevelsClickOk);
}

}  // namespace sudoku
