// SudokuManager: the hint stock, the hint itself and the rewarded-video offer.

#include "board/sudoku_manager.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "host/get_config_data.h"
#include "state/game_manager.h"

namespace sudoku {

void SudokuManager::GetHint() {
  Analytics::SendByMode(ev::ClassicClickHint, ev::DailyClickHint);
  int stock = GameManager::Hints;
  // An empty stock leads to the video offer and leaves the board alone. The video starts only
  // after CheckVideo has set tempIsReady.
  if (stock == 0) {
    Analytics::Send(ev::HintVideoChance);
    if (tempIsReady) {
      Analytics::Send(ev::HintClickVideo);
      // The video may end after this manager is gone, so the callback checks this token before
      // touching the object.
      auto alive = life();
      AdSdk::Instance->showVideoAds(
          [this, alive](std::string msg) {
            if (!alive.expired()) WatchAddCoin(msg);
          },
          "video");
    }
    return;
  }
  Block* cell = CurrentSelected();
  // A cell already holding its answer costs no hint, and neither does a given or a missing
  // selection.
  if (stock < 0 || !cell || !cell->canEdit || cell->num == cell->andNum) return;
  GameManager::Hints = stock - 1;
  UpdateUI();
  AddState(cell->index, cell->num, cell->hintNum);
  size_t step = stateList.size() - 1;
  cell->num = cell->andNum;
  cell->hintNum = Notes{};
  // RemoveNoteAround indexes by digit - 1, so the answer is range-checked first.
  if (GameManager::AutoRemoveNotes && cell->num >= 1 && cell->num <= 9)
    RemoveNoteAround(cell, cell->num, stateList[step]);
  SaveSudoku();
  UpdateAllBlockUI();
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
