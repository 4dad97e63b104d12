/*
 * Both answers hand their work to showFullAds as a callback, while the analytics event is sent
 * outside it, without waiting for that work.
 */
#include "screens/quit_panel.h"

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/links.h"
#include "screens/main_menu.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"

namespace sudoku {

void QuitPanel::OnClickCancel() {
  AdSdk::Instance->showFullAds(
      [this] {
        ExtentionMethods::Deactivate(quitPanel);
        if (MainMenu::intance) MainMenu::intance->ResumeGame();
      },
      GameManager::quit_cancel);
  Analytics::Send(ev::BackDialogCancel);
}

void QuitPanel::OnClickOk() {
  AdSdk::Instance->showFullAds(
      [this] {
        // With no menu the links are skipped, but the state still changes and the window still
        // closes.
        MainMenu* menu = MainMenu::intance;
        if (GameManager::IsClassic) {
          if (menu) plat::Call(menu->links.InitGameShow);
          GameManager::TempScence = ScreenState::StartScreen;
        } else {
          GameManager::TempScence = ScreenState::CalendarFromStart;
          if (menu) plat::Call(menu->links.DailyJumpShow);
          // Set only after DailyJumpShow, which therefore still runs with the flag false.
          GameManager::IsClassic = true;
        }
        ExtentionMethods::Deactivate(widget()->parent());
      },
      GameManager::quit_ok);
  Analytics::Send(ev::BackDialogOk);
}

}  // namespace sudoku
