#include "screens/dialog_triggers.h"

#include <algorithm>
#include <cstdio>

#include "board/sudoku_manager.h"
#include "host/get_config_data.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "screens/main_menu.h"
#include "ui/stack_manager.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/extention_methods.h"
#include "ui/timer.h"

namespace sudoku {

namespace {

int64_t Today() {
  plat::DateTime t = plat::Clock::Get().NowLocal();
  return plat::DaysFromCivil(t.year, t.month, t.day);
}

// A day stamp "2026_3_9" as a day number; false when the text is not one.
bool ParseDayStamp(const std::string& stamp, int64_t& day) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (std::sscanf(stamp.c_str(), "%d_%d_%d%c", &y, &m, &d, &tail) != 3) return false;
  if (m < 1 || m > 12 || d < 1 || d > plat::DaysInMonth(y, m)) return false;
  day = plat::DaysFromCivil(y, m, d);
  return true;
}

// Days back to the latest day within `interval` days on which the rating window was shown
// (0 = today), or -1.
int DaysSinceRatingShown(int interval) {
  int64_t today = Today();
  int look = std::clamp(interval, 0, 366);  // a wild remote value costs no long loop
  for (int k = 0; k < look; ++k) {
    int y = 0, m = 0, d = 0;
    plat::CivilFromDays(today - k, y, m, d);
    if (plat::PrefsStore::Get().GetInt(DayStamp(y, m, d) + "ShowFiveStart", 0) == 1) return k;
  }
  return -1;
}

}  // namespace

rules::RatingFacts DialogTriggers::RatingFactsNow() {
  rules::RatingFacts f;
  if (const GetConfigData* c = GetConfigData::instance) {
    f.startFive = c->startFive;
    f.startFiveDay = c->startFiveDay;
    f.startFiveStartGame = c->startFiveStartGame;
    f.startFiveInterval = c->startFiveInterval;
  }
  int64_t installed = 0;
  f.daysSinceInstall = ParseDayStamp(GameManager::InstallGame, installed) ? static_cast<int>(Today() - installed) : -1;
  f.gamesStarted = GameManager::TotalOpenGame;
  f.daysSinceShown = DaysSinceRatingShown(f.startFiveInterval);
  f.submitted = GameManager::IsSubmit == 1;
  return f;
}

void DialogTriggers::Start() {
  // Read before this run's heartbeat overwrites the time the player last played.
  std::string last = GameManager::LongTime;
  bool playedBefore = !last.empty() && last != "0";
  int hours = MainMenu::intance ? MainMenu::intance->ContTime() : 0;
  if (!rules::OffersFreeHints(playedBefore, hours)) return;
  Timer::Schedule(this, freeHintDelay, [this] {
    // Offered over the board in play only: a window the player already has open comes first,
    // and a game standing paused (behind the start panel) is not the board.
    StackManager* stack = StackManager::Instance;
    if (stack && stack->screenStack.empty() && !GameManager::IsGamePause) ExtentionMethods::Activate(freeHint);
  });
}

void DialogTriggers::OnThirdMistake(int mistakes) {
  SudokuManager* board = SudokuManager::intance;
  if (!rules::ExplainsThreeMistakes(GameManager::MistakesLimit, mistakes, GameManager::ErrorHintShown == 1) ||
      !ErrorHintPanel) {
    if (board) board->showWrongDialog();
    return;
  }
  GameManager::ErrorHintShown = 1;
  GameManager::IsGamePause = true;  // the game is over; the board stands behind the explanation
  if (board) board->UpdateAllBlockUI();
  ExtentionMethods::Activate(ErrorHintPanel);
}

void DialogTriggers::LeaveWinDialog() {
  SudokuManager* board = SudokuManager::intance;
  if (!board) return;
  // A custom game has no difficulty to move up from, nor a last level.
  bool classic = GameManager::IsClassic && !GameManager::InCustom();
  int phase = GameMaster::PhaseNum();
  const IntProp* streak = GameManager::WinOf(phase);
  const IntProp* last = GameManager::LastLoadedOf(phase);
  bool harder = rules::OffersHarderLevel(classic, phase, streak ? streak->Get() : 0) && FiveHintLevel;
  bool rating = rules::AsksForRating(RatingFactsNow()) && fiveStart;
  bool allDone = classic && last && rules::CompletesAllLevels(*last, board->LevelCountOf(GameManager::GameMode));

  switch (rules::ChooseAfterWin(harder, rating)) {
    case rules::AfterWin::HarderLevel:
      // The offer's buttons (and the back key) start the next game and close the win window.
      if (board->gameCompletedDailog) {
        board->gameCompletedDailog->SetCanvasAlpha(0);
        board->gameCompletedDailog->SetBlocksRaycasts(false);
      }
      ExtentionMethods::Activate(FiveHintLevel);
      break;
    case rules::AfterWin::Rating:
      board->LoadNewGameFromWinDialog();
      ExtentionMethods::Activate(fiveStart);
      break;
    case rules::AfterWin::NextBoard:
      board->LoadNewGameFromWinDialog();
      break;
  }
  if (allDone && GameCompleted) ExtentionMethods::Activate(GameCompleted);
}

}  // namespace sudoku
