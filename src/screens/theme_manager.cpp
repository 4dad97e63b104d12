/*
 * Paints the screen's element lists in the chosen theme and stores the choice. SetUpToggle, run
 * from Start, attaches a listener to each toggle and turns on the stored one; after that, a toggle
 * switching on stores its index and repaints through UpdateTheme. The toggles hold the current
 * choice, since UpdateTheme takes its theme from the first one that is on.
 */
#include "screens/theme_manager.h"

#include "host/analytics_events.h"
#include "platform/animator.h"
#include "platform/links.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "state/game_manager.h"

namespace sudoku {

namespace {
void Paint(const std::vector<plat::WidgetRef>& list, plat::Color c) {
  for (const plat::WidgetRef& ref : list)
    if (plat::Widget* w = ref.get()) w->SetColor(c);
}
}  // namespace

void ThemeManager::Awake() {
  intance = this;
  ++ThemeSource::revision;
  RegisterInvokable("Canvasalpha", [this] { Canvasalpha(); });
}

void ThemeManager::OnDestroy() {
  // Another instance may have taken the pointer in its own Awake, so only this one's is cleared.
  if (intance == this) intance = nullptr;
  ++ThemeSource::revision;
}

void ThemeManager::Start() { SetUpToggle(); }

int ThemeManager::SelectedToggle() const {
  for (size_t i = 0; i < themeToggles.size() && i < themes.size(); ++i)
    if (themeToggles[i] && themeToggles[i]->toggle() && themeToggles[i]->toggle()->isOn()) return static_cast<int>(i);
  return 0;
}

void ThemeManager::SetUpToggle() {
  for (size_t i = 0; i < themeToggles.size() && i < themes.size(); ++i) {
    plat::Toggle* t = themeToggles[i] ? themeToggles[i]->toggle() : nullptr;
    if (!t) continue;
    if (t->targetGraphic) t->targetGraphic->SetColor(themes[i].darkColor);
    int position = static_cast<int>(i);
    t->AddListener([this, position](bool on) {
      // The toggle going off is ignored: a switch from 2 to 4 stores just 4.
      if (!on) return;
      GameManager::SelectedTheme = position;
      UpdateTheme();
    });
  }
  // A stored index beyond the six themes turns none on: the first one counts, the store stays.
  int stored = GameManager::SelectedTheme;
  if (stored >= 0 && stored < static_cast<int>(themeToggles.size()) && themeToggles[stored] &&
      themeToggles[stored]->toggle())
    themeToggles[stored]->toggle()->SetIsOn(true);
  // Paints even when no toggle was turned on above, as with a stored index of 9.
  UpdateTheme();
}

void ThemeManager::UpdateTheme() {
  ++ThemeSource::revision;
  const Theme& theme = CurrentTheme();
  Paint(lightColorElements, theme.lightColor);
  Paint(DarkColorElements, theme.darkColor);
  Paint(BottomNumBgElements, theme.BottomNumBgColor);
  Paint(MainBgElements, theme.MainBgColor);
  Paint(ButtonAllBgElements, theme.ButtonAllBgColor);
  // Runs after the five lists, so its colours win on an element both paint.
  plat::Call(links.RecolourMore, theme);
}

void ThemeManager::OnClickSkin() {
  if (auto* anim = widget()->GetComponent<plat::TriggerAnimator>()) anim->SetTrigger("init");
  // The name must match the one registered in Awake; the fade starts after 0.1 s.
  plat::Scheduler::Get().InvokeByName(this, "Canvasalpha", 0.1f);
  GameManager::TempScence = ScreenState::ThemePanel;
  Analytics::Send(ev::ClassicClickTheme);
}

void ThemeManager::Canvasalpha() { plat::Tweener::Get().CanvasAlpha(widget(), 1, kFadeSeconds); }

}  // namespace sudoku
