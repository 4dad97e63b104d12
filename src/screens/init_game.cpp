#include "screens/init_game.h"

#include "board/sudoku_manager.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/links.h"
#include "screens/difficulty_item.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "state/game_master.h"

namespace sudoku {

void InitGame::Awake() { intance = this; }

void InitGame::OnDestroy() {
  if (intance == this) intance = nullptr;
}

void InitGame::Start() { Analytics::Send(ev::GameOpen); }

bool InitGame::Sliding() const { return ani && ani->isPlaying; }

void InitGame::Slide(float dx) {
  // A request during a slide is ignored, its offset too (it would retarget the running move).
  if (!ani || Sliding()) return;
  ani->vector_To = plat::Vec3{dx, 0, 0};
  ani->Play();
}

void InitGame::Show() { Slide(kSlide); }
void InitGame::Hide() { Slide(-kSlide); }

bool InitGame::IsShowing() const { return panel && panel->activeSelf(); }

void InitGame::OnClick(int index) {
  // Pressed while the panel still slides (a double tap on what showed it): its own slide away
  // would be ignored and leave it out of place, so the choice waits for a tap on the panel at rest.
  if (Sliding()) return;
  if (index == 2) {
    StartClassic(ev::HomeClickClassic);
  } else if (index == 1) {
    AdSdk::Instance->showFullAds(
        [this] {
          GameManager::TempScence = ScreenState::CalendarFromStart;
          GameManager::CustomMode = 0;
          GameManager::IsClassic = false;
          GameManager::DailyNumber = CalendarEntry::FromStartScreen;
          Hide();
          if (MainMenu::intance) plat::Call(MainMenu::intance->links.DailyJumpShow);
        },
        kDailyPlacement);
    Analytics::Send(ev::HomeClickDaily);
  }
}

void InitGame::OnClickDifficulty(int phase) {
  if (Sliding() || phase < 0 || phase > 3) return;
  GameMaster::SetPhaseNum(phase);
  StartClassic(EventsOf(phase).chosen);
  Analytics::Send(EventsOf(phase).started);
}

void InitGame::StartClassic(const char* choice) {
  GameManager::CustomMode = 0;  // Classic or a difficulty: a custom game is left
  GameManager::TempScence = ScreenState::ClassicGame;
  GameManager::IsClassic = true;
  GameManager::DailyNumber = CalendarEntry::FromGameScreen;
  Hide();
  if (MainMenu::intance) MainMenu::intance->Temp();
  if (SudokuManager::intance) SudokuManager::intance->TempStart();
  Analytics::Send(choice);
  Analytics::Send(ev::GameTotalStart);
  Analytics::Send(ev::GameClassicStart);
}

plat::Routine InitGame::delayHide() {
  co_await plat::WaitSeconds{0.35f};
  if (panel) panel->SetActive(false);
}

}  // namespace sudoku
