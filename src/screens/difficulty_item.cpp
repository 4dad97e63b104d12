/*
 * Turns a tap on a start-screen button into a classic game: the position read once at start picks
 * both the stored difficulty and the row of analytics events sent.
 */
#include "screens/difficulty_item.h"

#include "host/analytics_events.h"
#include "screens/c_utils.h"
#include "state/game_manager.h"
#include "state/game_master.h"

namespace sudoku {

// The row order must match the difficulty numbers, and phase must be 0 to 3, since it indexes the
// table unchecked.
const DifficultyEvents& EventsOf(int phase) {
  static constexpr DifficultyEvents kEvents[] = {
      {ev::DiffClickEasy, ev::GameEasyStart},
      {ev::DiffClickMedium, ev::GameMediumStart},
      {ev::DiffClickHard, ev::GameHardStart},
      {ev::DiffClickExpert, ev::GameExpertStart},
  };
  return kEvents[phase];
}

void DifficultyItem::Start() {
  // The third sibling gets 2, hence the Hard events; reordering the buttons later does not update
  // it.
  phase = widget()->SiblingIndex();
  if (plat::Button* b = widget()->button()) b->AddListener([this] { OnClick(); });
}

void DifficultyItem::OnClick() {
  // A custom game sets this to 1, so it is cleared before a classic start.
  GameManager::CustomMode = 0;
  GameManager::IsClassic = true;
  CUtils::LoadScene(1, true);
  if (phase < 0 || phase > 3) return;
  GameMaster::SetPhaseNum(phase);
  Analytics::Send(EventsOf(phase).chosen);
  Analytics::Send(ev::GameTotalStart);
  Analytics::Send(ev::GameClassicStart);
  Analytics::Send(EventsOf(phase).started);
}

void DifficultyItem::OnClickBack() { CUtils::LoadScene(0, true); }

}  // namespace sudoku
