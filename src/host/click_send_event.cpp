/*
 * Reports button taps to analytics and, for some buttons, also opens or closes a window. Several
 * handlers pass their work to AdSdk::showFullAds, which runs it before returning. Opening the
 * settings also leaves a marker in GameManager::TempScence, chosen by IsClassic, and schedules
 * Canvasalpha by name, which relies on Awake having registered it.
 */
#include "host/click_send_event.h"

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/scheduler.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace sudoku {

namespace {
// The settings window opens from a running classic game or elsewhere in classic.
void ClassicSettingsMarker() {
  // The old value decides the new one, so this must run once per opening: ClassicGame becomes
  // ClassicSettingsInGame, but a second run would turn that into ClassicSettingsOutsideGame.
  GameManager::TempScence = GameManager::TempScence == ScreenState::ClassicGame ? ScreenState::ClassicSettingsInGame
                                                                                 : ScreenState::ClassicSettingsOutsideGame;
}
}  // namespace

// The text must stay identical to the one given to InvokeByName in HomeClickSetting and
// ErrorNumOnclick.
void ClickSendEvent::Awake() { RegisterInvokable("Canvasalpha", [this] { Canvasalpha(); }); }

void ClickSendEvent::HomeClickDaily() {
  AdSdk::Instance->showFullAds(
      [] {
        // WindowOf receives a pointer to member, so the window is looked up at the tap and this
        // component holds no pointer to it.
        ExtentionMethods::Activate(StackManager::WindowOf(&StackManager::DailyPrefab));
        GameManager::DailyNumber = CalendarEntry::FromGameScreen;
        Analytics::Send(ev::ClassicClickDaily);
      },
      GameManager::home_Daily);
}

void ClickSendEvent::MenuDaily() { GameManager::DailyNumber = CalendarEntry::FromGameScreen; }

void ClickSendEvent::HomeClickSetting() {
  AdSdk::Instance->showFullAds(
      [this] {
        // The delayed call belongs to this component, not to the window, and sets the alpha to 1
        // whatever it is by then.
        plat::Scheduler::Get().InvokeByName(this, "Canvasalpha", 0.1f);
        ExtentionMethods::Activate(StackManager::WindowOf(&StackManager::SettingMenu));
        if (GameManager::IsClassic) {
          Analytics::Send(ev::ClassicClickSetting);
          ClassicSettingsMarker();
        } else {
          Analytics::Send(ev::DailyClickSetting);
          GameManager::TempScence = ScreenState::DailySettings;
        }
      },
      GameManager::home_setting);
}

// Takes the same steps as HomeClickSetting, but directly instead of through showFullAds and with
// its own pair of events; a change to how the settings open has to be made in both.
void ClickSendEvent::ErrorNumOnclick() {
  plat::Scheduler::Get().InvokeByName(this, "Canvasalpha", 0.1f);
  ExtentionMethods::Activate(StackManager::WindowOf(&StackManager::SettingMenu));
  if (GameManager::IsClassic) {
    Analytics::Send(ev::ClassicClickHome3Errors);
    ClassicSettingsMarker();
  } else {
    GameManager::TempScence = ScreenState::DailySettings;
    Analytics::Send(ev::DailyClickHome3Errors);
  }
}

void ClickSendEvent::Canvasalpha() {
  // The pointer is null until the screen sets it, and the delayed call then does nothing.
  if (settingGameObj) settingGameObj->SetCanvasAlpha(1);
}

void ClickSendEvent::HomeClickBack() {
  if (GameManager::IsClassic) Analytics::Send(ev::DailyClickBack);
}

void ClickSendEvent::PauseClick() {
  AdSdk::Instance->showFullAds([] { Analytics::Send(ev::PauseClickContinue); }, GameManager::home_pause);
}

void ClickSendEvent::ClassicWinClick() {
  // A daily game sends nothing here, whereas WinGameNewGame reports in both modes.
  if (GameManager::IsClassic) Analytics::Send(ev::ClassicWinClickNewGame);
}

void ClickSendEvent::WinGameNewGame() { Analytics::Send(ev::WinClickNewGame); }
void ClickSendEvent::OnClickBlue() { Analytics::Send(ev::ThemeClickBlue); }
void ClickSendEvent::OnClickPink() { Analytics::Send(ev::ThemeClickPink); }
void ClickSendEvent::OnClickYellow() { Analytics::Send(ev::ThemeClickYellow); }
void ClickSendEvent::OnClickSmallblue() { Analytics::Send(ev::ThemeClickSmallblue); }
void ClickSendEvent::OnClickGreen() { Analytics::Send(ev::ThemeClickGreen); }
void ClickSendEvent::OnClickbigblue() { Analytics::Send(ev::ThemeClickBigblue); }

void ClickSendEvent::TheMeClickOk() {
  AdSdk::Instance->showFullAds(
      [] {
        ExtentionMethods::Deactivate(StackManager::WindowOf(&StackManager::ThemeManager));
        Analytics::Send(ev::ThemeClickOk);
      },
      GameManager::theme_ok);
}

void ClickSendEvent::OnClickLimit() {
  // The event is chosen from the flag as it stands: true sends the "close" name, false the "open"
  // name. The handler therefore has to run before the tap flips MistakesLimit, or the two names
  // swap.
  Analytics::Send(GameManager::MistakesLimit ? ev::SettingCloseMistakesLimit : ev::SettingOpenMistakesLimit);
}

void ClickSendEvent::OnClickIdenticalNumbers() { Analytics::Send(ev::SettingClickIdenticalNumbers); }
void ClickSendEvent::OnClickDuplicate() { Analytics::Send(ev::SettingClickDuplicate); }
void ClickSendEvent::OnClickAutoRemoveNotes() { Analytics::Send(ev::SettingClickAutoRemoveNotes); }

}  // namespace sudoku
