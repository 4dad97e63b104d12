// SudokuManager: the mistake counter, the failure windows and the second chance.

#include "board/sudoku_manager.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"

namespace sudoku {

void SudokuManager::ShowWrongText(int count) {
  if (wrongText) wrongText->SetText(GameManager::MistakesText(count));
}

void SudokuManager::JudgeWrong(int num) {
  ShowWrongText(num);
  if (num > 2 && GameManager::MistakesLimit) {
    auto alive = life();
    AdSdk::Instance->showFullAds(
        [this, alive, num] {
          if (!alive.expired()) EndGameByMistakes(num);
        },
        GameManager::show_fail);
  }
}

void SudokuManager::EndGameByMistakes(int num) {
  if (links.ThirdMistake)
    links.ThirdMistake(num);
  else
    showWrongDialog();
}

void SudokuManager::showWrongDialog() {
  bool ready = AdSdk::Instance->isVideoReady();
  Analytics::Send(ev::FailVideoChance);
  ScreenQuitThis();
  if (ready) {
    Analytics::Send(ev::FailVideoReady);
    ExtentionMethods::Activate(failPlane);
  } else {
    if (failPlane_noVideo) failPlane_noVideo->SetActive(true);
    Analytics::Send(ev::FailVideoNotReady);
    ExtentionMethods::Activate(failPlane_noVideo);
  }
  Analytics::Send(ev::GameFail);
  // A lost game counts as a failure of the day and of the level; the win counters (including
  // the seconds of today's won games) are left alone. A custom game keeps to its own keys.
  if (GameManager::InCustom()) return;
  GameManager::DayFailGame += 1;
  GameManager::CurrentGameFail += "1";
}

void SudokuManager::AddChance() {
  auto alive = life();
  AdSdk::Instance->showVideoAds(
      [this, alive](const std::string& msg) {
        if (!alive.expired()) WatchVideo(msg);
      },
      "chanceVideo");
  Analytics::Send(ev::FailClickVideo);
}

void SudokuManager::WatchVideo(const std::string& msg) {
  if (msg == "no") {
    Analytics::Send(ev::FailVideoClosedEarly);
    return;
  }
  // Closed through the window stack so that the back key no longer acts on a window that is
  // gone (it would start a new game and clear the win streak mid-game).
  ExtentionMethods::Deactivate(failPlane);
  UpdateWrong();
  if (!GameManager::IsClassic) SaveSudoku();
  ScreenResumeGame();
  Analytics::Send(ev::FailVideoWatched);
}

void SudokuManager::UpdateWrong() {
  int count = 0;
  if (GameManager::IsClassic) {
    if (const IntProp* wrong = GameManager::PlayWrongNumberOf(GameManager::GameMode)) *wrong = 0;
  } else {
    GameManager::DailyWrong = 0;
  }
  ShowWrongText(count);
}

void SudokuManager::UpdateWrongNumber() {
  if (const IntProp* wrong = GameManager::WrongNumberOf(GameManager::GameMode)) *wrong = 0;
}

void SudokuManager::HideFailPanel() {
  ExtentionMethods::Deactivate(failPlane);
  Analytics::Send(ev::FailClickNewGame);
}

void SudokuManager::HideNoVideoFail() {
  ExtentionMethods::Deactivate(failPlane_noVideo);
  Analytics::Send(ev::FailNoVideoClickNewGame);
}

}  // namespace sudoku
