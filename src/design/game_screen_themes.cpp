// The theme window: six swatches in one choice group, each a small picture of its theme (the
// screen, a few cells with a selected one, the strong colour underneath) with its name; the
// chosen one is ringed. OK closes the window.

#include <string>

#include "design/game_screen.h"
#include "design/icons.h"
#include "design/themes.h"
#include "design/toggle_group_owner.h"
#include "host/click_send_event.h"
#include "platform/animator.h"
#include "platform/localization.h"
#include "screens/main_menu.h"
#include "screens/theme_manager.h"
#include "state/game_manager.h"
#include "ui/stack_manager.h"

namespace design {

using plat::Widget;

namespace {

constexpr float kCardWidth = 640;
constexpr plat::Vec2 kSwatch{184, 248};
constexpr plat::Vec2 kPicture{150, 172};
constexpr float kGridTop = 118;
const char* const kNames[] = {"theme_blue", "theme_mint", "theme_sand", "theme_lavender", "theme_rose", "theme_night"};
// The analytics handler of each theme's toggle, in theme order.
void (sudoku::ClickSendEvent::*const kEvents[])() = {
    &sudoku::ClickSendEvent::OnClickBlue,      &sudoku::ClickSendEvent::OnClickGreen,
    &sudoku::ClickSendEvent::OnClickYellow,    &sudoku::ClickSendEvent::OnClickSmallblue,
    &sudoku::ClickSendEvent::OnClickPink,      &sudoku::ClickSendEvent::OnClickbigblue,
};

// The picture of theme `t`: its screen colour with a 3x3 of cells (one selected, one beside it
// highlighted) and a strip in its strong colour, which SetUpToggle paints (the target graphic).
Widget* Picture(Widget* swatch, const sudoku::Theme& t) {
  Widget* pic = plat::MakeBox(swatch, "Picture", kPicture, t.MainBgColor, 22);
  pic->EditGraphic().borderWidth = 2;
  pic->EditGraphic().borderColor = t.ButtonAllBgColor;
  pic->EditGraphic().raycastTarget = false;
  PlaceAt(pic, kSwatch.x / 2, 12 + kPicture.y / 2);
  constexpr float cell = 34, gap = 4;
  for (int i = 0; i < 9; ++i) {
    plat::Color c = i == 4 ? t.boxSelectedColor : (i == 1 || i == 3 || i == 5 || i == 7) ? t.boxHighlight : t.boxNormalColor;
    Widget* b = plat::MakeBox(pic, "Cell" + std::to_string(i), {cell, cell}, c, 6);
    b->EditGraphic().raycastTarget = false;
    const int row = i / 3, col = i % 3;
    PlaceAt(b, kPicture.x / 2 + (col - 1) * (cell + gap), 22 + cell / 2 + row * (cell + gap));
  }
  Widget* strip = plat::MakeBox(pic, "Strip", {kPicture.x - 28, 22}, t.darkColor, 11);
  strip->EditGraphic().raycastTarget = false;
  PlaceAt(strip, kPicture.x / 2, kPicture.y - 24);
  return strip;
}

}  // namespace

void BuildThemeWindow(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::ThemeManager* themes = s.themes;
  sudoku::ClickSendEvent* clicks = s.clicks;
  Widget* window = themes->widget();
  Popup p = kit.MakePopupOn(window, {kCardWidth, kGridTop + 2 * kSwatch.y + 150});
  // Opened from the settings it starts transparent ("init") and fades in (Canvasalpha).
  window->GetComponent<plat::TriggerAnimator>()->AddClip({"init", "init", [](Widget* w) { w->SetCanvasAlpha(0); }});
  PlaceAt(kit.Label(p.card, "Title", plat::Tr("themes_title"), 42, kit.TextColor(), {kCardWidth - 40, 60}, true),
          kCardWidth / 2, 62);

  plat::ToggleGroup* group = &window->AddComponent<ToggleGroupOwner>()->group;
  themes->themes = Themes();
  int stored = sudoku::GameManager::SelectedTheme;
  for (int i = 0; i < 6; ++i) {
    const sudoku::Theme& t = Themes()[i];
    auto event = kEvents[i];
    Widget* swatch = kit.Button(p.card, "Theme" + std::to_string(i), kSwatch, {0, 0, 0, 0}, 24,
                                [clicks, event] { (clicks->*event)(); });
    const int row = i / 3, col = i % 3;
    PlaceAt(swatch, kCardWidth / 2 + (col - 1) * (kSwatch.x + 12), kGridTop + kSwatch.y / 2 + row * kSwatch.y);
    Widget* strip = Picture(swatch, t);
    PlaceAt(kit.Label(swatch, "Name", plat::Tr(kNames[i]), 24, kit.TextColor(), {kSwatch.x, 36}), kSwatch.x / 2,
            kSwatch.y - 24);
    // Shown while chosen: a ring in the theme's strong colour and a check badge.
    Widget* ring = plat::MakeBox(swatch, "Chosen", {kPicture.x + 16, kPicture.y + 16}, {0, 0, 0, 0}, 28);
    ring->EditGraphic().borderWidth = 5;
    ring->EditGraphic().borderColor = t.darkColor;
    ring->EditGraphic().raycastTarget = false;
    PlaceAt(ring, kSwatch.x / 2, 12 + kPicture.y / 2);
    Widget* badge = plat::MakeBox(ring, "Badge", {44, 44}, t.darkColor, 22);
    badge->EditGraphic().raycastTarget = false;
    PlaceAt(badge, kPicture.x + 6, 10);
    PlaceAt(plat::MakeIcon(badge, "Icon", icon::kCheck, {28, 28}, t.boxNormalColor), 22, 22);

    plat::Toggle& toggle = swatch->AddToggle();
    toggle.checkmark = ring;
    toggle.targetGraphic = strip;
    toggle.group = group;
    group->toggles.push_back(&toggle);
    ring->SetActive(false);
    themes->themeToggles.push_back(swatch);
  }
  // The stored theme's toggle is on from the start (the first one for a damaged index).
  themes->themeToggles[stored >= 0 && stored < 6 ? stored : 0]->toggle()->SetIsOnWithoutNotify(true);

  Widget* ok = kit.WideButton(p.card, "OkButton", plat::Tr("themes_ok"), {300, 88}, true,
                              [clicks] { clicks->TheMeClickOk(); });
  PlaceAt(AsMainButton(ok), kCardWidth / 2, kGridTop + 2 * kSwatch.y + 70);

  s.menu->ThemeManager = window;
  s.stack->ThemeManager = window;
}

}  // namespace design
