#include "daily/daily_jump.h"

#include "board/sudoku_manager.h"
#include "daily/calendar.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "state/kept_daily_game.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace sudoku {

namespace {
constexpr float kSlide = 1280;
}

void DailyJump::Awake() { intance = this; }

void DailyJump::OnDestroy() {
  if (intance == this) intance = nullptr;
}

// A slide begun while the other one still runs first completes that one, so the panel always
// travels between its two places.
void DailyJump::Slide(float dy) {
  if (!ani) return;
  ani->Stop();
  ani->vector_To = plat::Vec3{0, dy, 0};
  ani->Play();
}

void DailyJump::Show() {
  if (!ani) return;
  plat::Widget* window = ani->widget();
  // Registered on the first Show only, since the window and its animation are reused.
  if (!endListener_)
    endListener_ = ani->addListener(
        [this, window] {
          // A slide in ends here too; shown_ is then true and the window stays active.
          if (!shown_) ExtentionMethods::Deactivate(window);
        },
        PlayActionType::On_End);
  // Read before activation changes it. Sliding a panel already in place would carry it another
  // 1280 down.
  bool wasShown = shown_ && window->activeSelf();
  ExtentionMethods::Activate(window);
  shown_ = true;
  if (!wasShown) Slide(-kSlide);
}

void DailyJump::Hide() {
  if (!ani || !shown_) return;
  shown_ = false;
  Slide(kSlide);
}

void DailyJump::OnClick() {
  // The game screen's daily label names the day played: the chosen date, also when the
  // calendar was browsed to another month since it was chosen.
  // The day's game is kept under its date: the chosen date (without a calendar, this month's
  // day of the seed).
  Date chosen = DateOnly(plat::Clock::Get().NowLocal());
  chosen.day = GameManager::Seed;
  if (Calendar::instance && Calendar::instance->chosenDate) {
    chosen = *Calendar::instance->chosenDate;
    GameManager::SelectDay = chosen.day;
    GameManager::SelectMonth = ShortMonthName(chosen.month);
  }
  KeptDailyGame::TurnTo(DayStamp(chosen.year, chosen.month, chosen.day));
  GameManager::TempScence = ScreenState::DailyGame;
  random = std::make_unique<SubtractiveRandom>(GameManager::Seed);
  GameManager::IsClassic = false;
  GameManager::SeedNumber = random->Next(kDailyLevels);
  AdSdk::Instance->showFullAdsGameover(
      [this, alive = life()](bool) {
        if (alive.expired()) return;  // the screen went before the host answered
        if (MainMenu::intance) MainMenu::intance->Temp();
        Hide();
        if (StackManager::Instance) StackManager::Instance->Pop("DailyPrefab");
        if (SudokuManager::intance) SudokuManager::intance->TempStart();
      },
      GameManager::DailyStartGame);
  Analytics::Send(ev::DailyClickPlay);
  Analytics::Send(ev::GameTotalStart);
  Analytics::Send(ev::GameDailyStart);
}

}  // namespace sudoku
