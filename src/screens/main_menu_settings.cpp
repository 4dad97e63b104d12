// The settings window's operations of MainMenu: the five switches bound to their settings, the
// window's back control and the entries to statistics, the guide and the themes.

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "platform/animator.h"
#include "platform/tweener.h"
#include "screens/main_menu.h"
#include "screens/statistics_data.h"
#include "state/game_manager.h"
#include "state/mistakes_limit.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace sudoku {

void MainMenu::SetupToggles() {
  const std::pair<plat::Widget*, const BoolProp*> switches[] = {
      {soundToggle, &GameManager::IsSound},
      {duplicateToggle, &GameManager::HighlightDuplicate},
      {identicalNumToggle, &GameManager::HighlightIdenticalNumbers},
      {mistakeLimit, &GameManager::MistakesLimit},
      {autoToggle, &GameManager::AutoRemoveNotes},
  };
  for (const auto& [widget, prop] : switches) {
    if (!widget || !widget->toggle()) continue;
    plat::Toggle* toggle = widget->toggle();
    const BoolProp* setting = prop;  // clang 14 cannot capture a structured binding
    toggle->AddListener([setting](bool on) {
      bool was = *setting;
      *setting = on;
      // Switched on, the limit counts from the next mistake in every game in progress.
      if (setting == &GameManager::MistakesLimit && on && !was) LimitFromNextMistake();
    });
    // The mistakes label shows "/3" only while the limit is on.
    if (widget == mistakeLimit)
      toggle->AddListener([this](bool) { GameManager::IsClassic ? UpdateWrongUI() : UpdateDailyWrong(); });
    toggle->SetIsOn(setting->Get());
  }
}

void MainMenu::SettingBack() {
  ExtentionMethods::Deactivate(settingGameObj);
  if (!GameManager::IsClassic)
    GameManager::TempScence = ScreenState::DailyGame;
  else if (GameManager::TempScence == ScreenState::ClassicSettingsInGame)
    GameManager::TempScence = ScreenState::ClassicGame;
  else
    GameManager::TempScence = ScreenState::CalendarFromGame;
}

void MainMenu::OnClickStatis() {
  GameManager::TempScence = GameManager::IsClassic ? ScreenState::ClassicStatistics : ScreenState::DailyStatistics;
  AdSdk::Instance->showFullAds(
      [this] {
        if (tempStatis) tempStatis->UpdateUI();
        ExtentionMethods::Activate(StackManager::WindowOf(&StackManager::statisticsPanel));
      },
      GameManager::to_statis);
  Analytics::Send(ev::SettingClickStatistics);
}

void MainMenu::OnClickNewbieQuide() {
  AdSdk::Instance->showFullAds(
      [] {
        ExtentionMethods::Activate(StackManager::WindowOf(&StackManager::NewbieGuidePanel));
        Analytics::Send(ev::SettingClickGuide);
      },
      GameManager::to_newHint);
}

void MainMenu::openThemeManager() {
  AdSdk::Instance->showFullAds(
      [this] {
        ExtentionMethods::Activate(StackManager::WindowOf(&StackManager::ThemeManager));
        if (auto* anim = ThemeManager ? ThemeManager->GetComponent<plat::TriggerAnimator>() : nullptr)
          anim->SetTrigger("init");
        // Transparent until its fade-in ends, it takes no tap meanwhile (the second tap of a
        // double tap on the entry would land on its OK unseen).
        if (auto* group = ThemeManager ? ThemeManager->canvasGroup() : nullptr) group->interactable = false;
        plat::Scheduler::Get().InvokeByName(this, "Canvasalpha", 0.1f);
        GameManager::TempScence = ScreenState::ThemePanel;
        Analytics::Send(ev::ClassicClickTheme);
      },
      GameManager::home_theme);
}

void MainMenu::Canvasalpha() {
  // Closed again before its fade began (the back key or OK right after opening): it stays gone.
  StackManager* stack = StackManager::Instance;
  if (!ThemeManager || !stack || !stack->Contains(ThemeManager->name())) return;
  plat::Tweener::Get().CanvasAlpha(ThemeManager, 1, 0.5f, plat::Ease::Default, [window = plat::WidgetRef(ThemeManager)] {
    if (plat::Widget* w = window.get(); w && w->canvasGroup()) w->canvasGroup()->interactable = true;
  });
}

}  // namespace sudoku
