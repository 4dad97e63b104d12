// SudokuManager: completion, the statistics of a win and the celebration up to the win dialog.

#include "board/sudoku_manager.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "model/award_rule.h"
#include "platform/animator.h"
#include "platform/localization.h"
#include "platform/links.h"
#include "platform/tweener.h"
#include "state/custom_puzzles.h"
#include "state/game_manager.h"
#include "state/kept_daily_game.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace sudoku {

bool SudokuManager::IsGameCompleted() const {
  return blocks.size() == 81 && IsComplete(board);
}

// Runs at the end of every full repaint. A board's win is booked once: later repaints of the
// same finished board (pause, resume, back-key rows, the rating window) book nothing.
void SudokuManager::CheckWin() {
  if (winBooked_ || !IsGameCompleted() || !GameManager::IsDailyWin) return;
  winBooked_ = true;
  bestTimePending_ = true;
  if (StackManager::Instance) ExtentionMethods::Activate(StackManager::Instance->NewGameCompleted);
  PassLevel();
  AddTime();
  WinLevel();
  plat::Scheduler::Get().StartRoutine(this, ShowGameOverPopup(), "ShowGameOverPopup");
  Analytics::Send(ev::GameWin);
  // A custom game keeps to its own keys: the kept puzzle is solved, the day's counters and
  // the per-level records stay the shipped levels'.
  if (GameManager::InCustom()) {
    BookCustomWin(PlayedTime());
    return;
  }
  GameManager::DayWinGame += 1;
  GameManager::CurrentGameWin += "1";
  GameManager::DayTimeGame += PlayedTime();
  // The day and the month's count are booked with the rest of the win, not after the
  // advertisement, so a game quit during it keeps the day won; the day's kept game goes.
  if (!GameManager::IsClassic) {
    KeptDailyGame::Clear(KeptDailyGame::PlayDay);
    GameManager::AllAward = GameManager::Index.Get();
    GameManager::DailyWin += 1;
    plat::Call(links.CalendarRefresh);  // the trophy on its day and the bar
  }
}

void SudokuManager::StopCelebration() {
  ++boardSerial_;
  auto& sched = plat::Scheduler::Get();
  sched.StopRoutine(this, "ShowGameOverPopup");
  sched.StopRoutine(this, "WinGameCallback");
  if (particle) particle->StopParticles();
}

void SudokuManager::CloseWinWindow() {
  if (gameCompletedDailog) {
    gameCompletedDailog->SetCanvasAlpha(0);
    gameCompletedDailog->SetBlocksRaycasts(false);
  }
  // Only a shown window is closed: a close of a closed one would be left pending.
  plat::Widget* window = StackManager::Instance ? StackManager::Instance->NewGameCompleted : nullptr;
  if (window && window->activeSelf()) ExtentionMethods::Deactivate(window);
}

void SudokuManager::BookBestTime() {
  if (!bestTimePending_) return;
  bestTimePending_ = false;
  MinTime();
}

void SudokuManager::PassLevel() {
  if (const IntProp* pass = GameManager::PlayPassOf(GameManager::GameMode)) *pass += 1;
}

void SudokuManager::WinLevel() {
  const IntProp* streak = GameManager::PlayWinOf(GameManager::GameMode);
  const IntProp* best = GameManager::PlayLastWinOf(GameManager::GameMode);
  if (!streak || !best) return;
  *streak += 1;
  int now = *streak;
  if (now != 1 && best->Get() < now) *best = now;
}

plat::Routine SudokuManager::ShowGameOverPopup() {
  if (particle) particle->PlayParticles();
  co_await plat::WaitSeconds{2.0f};
  if (particle) particle->StopParticles();
  auto alive = life();
  uint64_t board = boardSerial_;
  AdSdk::Instance->showFullAdsGameover(
      [this, alive, board](bool b) {
        if (alive.expired() || board != boardSerial_) return;
        HasShowWinAd = b;
        plat::Scheduler::Get().StartRoutine(this, WinGameCallback(), "WinGameCallback");
      },
      "胜利对话框");
}

plat::Routine SudokuManager::WinGameCallback() {
  bool classic = GameManager::IsClassic;
  GameManager::IsGamePause = true;
  int center = CurrentSelectedIndex();
  DeSelectAll();
  for (int i = 0; i < 9; ++i) {
    FlashRing(center / 9, center % 9, i);
    co_await plat::WaitSeconds{0.05f};
  }
  BookBestTime();
  co_await plat::WaitSeconds{0.7f};
  FillWinDialog(classic);
}

void SudokuManager::FlashRing(int r, int c, int i) {
  auto flashAt = [this](int row, int col) {
    if (row >= 0 && row < 9 && col >= 0 && col < 9) FlashBlock(row * 9 + col);
  };
  for (int col = c - i; col <= c + i; ++col) flashAt(r - i, col);
  for (int col = c - i; col <= c + i; ++col) flashAt(r + i, col);
  for (int row = r - i; row <= r + i; ++row) flashAt(row, c - i);
  for (int row = r - i; row <= r + i; ++row) flashAt(row, c + i);
}

namespace {
void Show(plat::Widget* w, bool on) {
  if (w) w->SetActive(on);
}
}  // namespace

void SudokuManager::FillWinDialog(bool classic) {
  Show(title_putong, classic);
  Show(one_putong, classic);
  Show(title_award, !classic);
  Show(one_award, !classic);
  if (bt_text) bt_text->SetText(plat::Tr(classic ? "New Game" : "Continue"));
  if (!classic) ShowDailyCup(GameManager::DailyWin);  // booked with the win
  if (gameCompletedDailog) {
    plat::Tweener::Get().CanvasAlpha(gameCompletedDailog, 1.0f, 0.1f);
    if (auto* anim = gameCompletedDailog->GetComponent<plat::TriggerAnimator>()) anim->Play("GameOver");
  }
  GameManager::PlaySound(gameWinClip);
  if (gameCompletedDailog) gameCompletedDailog->SetBlocksRaycasts(true);
  TimeUI();
  SetCompleteUI();
  // A custom puzzle is named by its grade, as the bar names it.
  if (GameManager::InCustom()) {
    if (modeCaption) modeCaption->SetText(plat::Tr("bar_custom"));
    if (modeLbl) modeLbl->SetText(plat::Tr(GradeTerm(CustomGameGrade())));
    return;
  }
  // A daily puzzle is named by its day, as the bar names it; the difficulty's statistics it was
  // booked under are not a difficulty the player chose for it.
  if (modeCaption) modeCaption->SetText(plat::Tr(classic ? "win_mode" : "bar_daily"));
  if (modeLbl)
    modeLbl->SetText(classic ? GameModeName(GameManager::GameMode)
                             : GameManager::SelectMonth.Get() + " " + std::to_string(GameManager::SelectDay.Get()));
}

void SudokuManager::ShowDailyCup(int won) {
  if (award_num) award_num->SetText(std::to_string(won));
  Cup cup = CupFor(won);
  if (cup == Cup::None) return;
  const std::string* icons[] = {&plate_01, &plate_02, &plate_03};
  const char* events[] = {ev::DailyBronzeCup, ev::DailySilverCup, ev::DailyGoldCup};
  int i = static_cast<int>(cup) - 1;
  Show(award, false);
  if (plate) {
    plate->EditGraphic().icon = *icons[i];
    plate->SetActive(true);
  }
  Analytics::Send(events[i]);
}

}  // namespace sudoku
