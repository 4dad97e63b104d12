#include "daily/daily_entrance.h"

#include "daily/daily_jump.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace sudoku {

void DailyEntrance::Start() {
  // The game screen's start marked a classic game entered from the game screen; this screen
  // was entered for the daily challenge from the start screen.
  GameManager::DailyNumber = CalendarEntry::FromStartScreen;
  GameManager::TempScence = ScreenState::CalendarFromStart;
  GameManager::IsClassic = false;
  if (MainMenu::intance) {
    MainMenu::intance->Temp();
    MainMenu::intance->QuitThis();
  }
  // The guide of the very first start stays on top, and first in line for the back key.
  StackManager* stack = StackManager::Instance;
  plat::Widget* guide = stack ? stack->NewbieGuidePanel : nullptr;
  bool guideOpen = guide && guide->activeSelf();
  if (DailyJump::intance) DailyJump::intance->Show();
  if (guideOpen) {
    stack->Pop(guide->name());
    ExtentionMethods::Activate(guide);
  }
}

}  // namespace sudoku
