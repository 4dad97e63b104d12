/*
 * Writes the pause labels from one of three sources, tested in order: the daily game, a custom
 * game, then the classic phase.
 */
#include "screens/pause_panel.h"

#include "platform/localization.h"
#include "screens/custom_import.h"
#include "state/game_manager.h"
#include "state/game_master.h"

namespace sudoku {

namespace {
// Indexed by phase, so the order matters: phase 2 reads "classic_hard".
const char* const kModeTerms[] = {"classic_easy", "classic_medium", "classic_hard", "classic_expert"};

// A label that is not set is skipped, and the others still fill.
void SetText(plat::Widget* w, const std::string& text) {
  if (w) w->SetText(text);
}
}  // namespace

void PausePanel::Fill() {
  if (!GameManager::IsClassic) {
    SetText(levelModel, GameManager::SelectMonth.Get() + " " + std::to_string(GameManager::SelectDay.Get()));
    SetText(wrongText, GameManager::MistakesText(GameManager::DailyWrong));
    SetText(timeLabel, GameManager::GetTimeString(GameManager::GameTime));
    return;
  }
  if (GameManager::InCustom()) {
    SetText(levelModel, CustomGradeText());
    SetText(wrongText, GameManager::MistakesText(GameManager::CustomWrongNumber));
    SetText(timeLabel, GameManager::GetTimeString(GameManager::CustomTime));
    return;
  }
  int phase = GameMaster::PhaseNum();
  // Outside 0-3 there is no term to index, so the mode's name stands in and the lookups by phase
  // below are not reached.
  if (phase < 0 || phase > 3) {
    SetText(levelModel, GameModeName(GameManager::GameMode));
    return;
  }
  SetText(levelModel, plat::Tr(kModeTerms[phase]));
  SetText(wrongText, GameManager::MistakesText(*GameManager::WrongNumberOf(phase)));
  SetText(timeLabel, GameManager::GetTimeString(*GameManager::TimeOf(phase)));
}

}  // namespace sudoku
