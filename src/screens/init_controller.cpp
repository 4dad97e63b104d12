/*
 * Hands the player from the start screen to a game through static state: a choice sets the mode in
 * GameManager, then loads the screen from within the advertisement's callback. Back presses are
 * polled once per Update.
 */
#include "screens/init_controller.h"

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/app_shell.h"
#include "platform/input.h"
#include "platform/links.h"
#include "screens/c_utils.h"
#include "screens/theme_colours.h"
#include "state/game_manager.h"
#include "state/game_master.h"

namespace sudoku {

void InitController::Awake() {
  // An existing GameMaster is kept, so returning to this screen makes no second one.
  if (!GameMaster::instance && gameMaster) gameMaster(widget());
}

void InitController::Start() {
  const plat::Color* colours[] = {&theMe_00, &theMe_01, &theMe_02};
  int theme = GameManager::SelectedTheme;
  // The range test guards the array: theme 3 leaves the title's colour as designed.
  if (theme >= 0 && theme < 3) PaintOpaque(title_image, *colours[theme]);
}

void InitController::Update() {
  if (!plat::Input::Get().BackKeyDown()) return;
  // An open window gets the key first; an unset link counts as none open.
  if (plat::CallOr(links.WindowTakesBackKey, false)) return;
  plat::AppShell::Get().Quit();
}

void InitController::OnClick(int index) {
  if (index == 2) {
    AdSdk::Instance->showFullAds(
        [] {
          GameManager::CustomMode = 0;  // Classic: the game of the chosen difficulty, not a custom one
          GameManager::IsClassic = true;
          CUtils::LoadScene(1, true);
        },
        kClassicPlacement);
    Analytics::Send(ev::HomeClickClassic);
  } else if (index == 1) {
    // Set before the advertisement, unlike the mode, which changes only once the callback runs.
    GameManager::DailyNumber = CalendarEntry::FromStartScreen;
    AdSdk::Instance->showFullAds(
        [] {
          GameManager::CustomMode = 0;
          GameManager::IsClassic = false;
          CUtils::LoadScene(2, true);
        },
        kDailyPlacement);
    Analytics::Send(ev::HomeClickDaily);
  }
}

}  // namespace sudoku
