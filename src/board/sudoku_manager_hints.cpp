// SudokuManager: the hint stock, the hint itself and the rewarded-video offer.

#include "board/coach.h"
#include "board/sudoku_manager.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "host/get_config_data.h"
#include "state/game_manager.h"

namespace sudoku {

void SudokuManager::GetHint() {
  Analytics::SendByMode(ev::ClassicClickHint, ev::DailyClickHint);
  int stock = GameManager::Hints;
  if (stock == 0) {
    Analytics::Send(ev::HintVideoChance);
    if (tempIsReady) {
      Analytics::Send(ev::HintClickVideo);
      auto alive = life();
      AdSdk::Instance->showVideoAds(
          [this, alive](const std::string& msg) {
            if (!alive.expired()) WatchAddCoin(msg);
          },
          "video");
    }
    return;
  }
  Block* cell = CurrentSelected();
  if (stock < 0 || !cell) return;
  const int at = cell->index;
  // The hint is the solution digit entered as a move; a cell that holds it already (or a given)
  // takes none, and a damaged record without a solution digit takes none either.
  auto step = Place(board, at, board.solution[at], GameManager::AutoRemoveNotes);
  if (!step) return;
  GameManager::Hints = stock - 1;
  UpdateUI();
  Record(std::move(*step));
  SaveSudoku();
  UpdateAllBlockUI();
  if (coach) coach->OnHintGiven(at);
}

void SudokuManager::WatchAddCoin(const std::string& msg) {
  if (msg == "no") {
    Analytics::Send(ev::HintVideoClosedEarly);
    return;
  }
  // Any message other than "no" earns the reward: watchHit from the configuration, or 1 hint
  // without one.
  GameManager::Hints += GetConfigData::instance ? GetConfigData::instance->watchHit : 1;
  UpdateUI();
  Analytics::Send(ev::HintVideoWatched);
}

void SudokuManager::CheckVideo() {
  if (GameManager::Hints != 0 || !AdSdk::Instance->isVideoReady() || !hintCountObj) return;
  // Once the icon shows, repeated calls stop here, so the ready event is not sent again until
  // UpdateUI hides it.
  if (hintAdIconObj && hintAdIconObj->activeSelf()) return;
  hintCountObj->SetActive(false);
  if (hintAdIconObj) hintAdIconObj->SetActive(true);
  Analytics::Send(ev::HintVideoReady);
  tempIsReady = true;
}

}  // namespace sudoku
