/*
 * Builds the themed labels, buttons and popups of the screens. A widget is painted with the
 * current theme's colour when it is made and, if the kit was given the lists for it, also entered
 * there so that a later theme switch repaints it. Two sets of lists share this work: the theme
 * window's element lists, filled through Track, and the inks, filled through FollowInk by matching
 * colours. A widget should be in one of them only, so Track takes it out of the inks. Without
 * lists, as on the start screen, widgets are painted but not followed.
 */
#include "design/ui_kit.h"

#include <algorithm>

#include "design/screen_frames.h"
#include "platform/animator.h"
#include "platform/localization.h"
#include "platform/text_metrics.h"
#include "platform/tweener.h"
#include "ui/popup_animation.h"

namespace design {

using plat::Color;
using plat::Vec2;
using plat::Widget;


// Puts the centre of `w` at (x, y), measured from the parent's top left corner with y down,
// whatever the two pivots are. In a 580 by 390 parent with both pivots central, (160, 300) becomes
// the local position (-130, -105). It uses the sizes of the moment, so set them first.
void PlaceAt(Widget* w, float x, float y) {
  Widget* p = w->parent();
  Vec2 ps = p ? p->size() : Vec2{plat::kDesignWidth, plat::kDesignHeight};
  Vec2 pp = p ? p->pivot() : Vec2{0.5f, 0.5f};
  Vec2 s = w->size(), cp = w->pivot();
  float lx = -pp.x * ps.x + x + (cp.x - 0.5f) * s.x;
  float ly = (1 - pp.y) * ps.y - y + (cp.y - 0.5f) * s.y;
  w->SetLocalPosition(lx, ly);
}

// `list` selects the member of ThemeManager to fill. Forgetting the ink comes last, and matters
// for a widget that Label has already entered there: otherwise both sets would colour it on a
// switch.
Widget* Kit::Track(std::vector<plat::WidgetRef> sudoku::ThemeManager::*list, Widget* w, Color c) {
  w->SetColor(c);
  if (lists_) (lists_->*list).push_back(w);
  if (inks_) inks_->Forget(w);
  return w;
}
Widget* Kit::Light(Widget* w) { return Track(&sudoku::ThemeManager::lightColorElements, w, theme.lightColor); }
Widget* Kit::Dark(Widget* w) { return Track(&sudoku::ThemeManager::DarkColorElements, w, theme.darkColor); }
Widget* Kit::PadBg(Widget* w) { return Track(&sudoku::ThemeManager::BottomNumBgElements, w, theme.BottomNumBgColor); }
Widget* Kit::MainBg(Widget* w) { return Track(&sudoku::ThemeManager::MainBgElements, w, theme.MainBgColor); }
Widget* Kit::ButtonBg(Widget* w) { return Track(&sudoku::ThemeManager::ButtonAllBgElements, w, theme.ButtonAllBgColor); }

Widget* Kit::FollowInk(Widget* w) const {
  if (!inks_) return w;
  // The ink is recognised by its colour, compared without alpha, so paint the widget before
  // calling this. A colour that is none of the three leaves it unfollowed.
  Color c = w->color().WithAlpha(1);
  if (c == theme.defultNumColor.WithAlpha(1))
    inks_->texts.push_back(w);
  else if (c == theme.hintNumColor.WithAlpha(1))
    inks_->subTexts.push_back(w);
  else if (c == theme.boxNormalColor.WithAlpha(1))
    inks_->cards.push_back(w);
  return w;
}

Widget* Kit::FollowInkOnClones(Widget* w) const {
  // The template must join its list first, because the clone hook looks it up there when a copy is
  // made.
  if (inks_) inks_->FollowOnClones(FollowInk(w));
  return w;
}

void Kit::OnThemeChange(std::function<void(const sudoku::Theme&)> repaint) const {
  if (inks_) inks_->repaints.push_back(std::move(repaint));
}

Widget* Kit::Card(Widget* w) {
  w->SetColor(theme.boxNormalColor);
  return FollowInk(w);
}

Widget* Kit::Label(Widget* parent, std::string name, std::string text, float fontSize, Color color, Vec2 size,
                   bool bold, plat::TextAlign align) const {
  Widget* w = plat::MakeText(parent, std::move(name), std::move(text), fontSize, color, size);
  auto& g = w->EditGraphic();
  g.bold = bold;
  g.align = align;
  FollowInk(w);
  return w;
}

Widget* Kit::Button(Widget* parent, std::string name, Vec2 size, Color color, float radius,
                    std::function<void()> onClick) const {
  Widget* w = plat::MakeBox(parent, std::move(name), size, color, radius);
  // The listener holds its own copy of the click action, so the kit may be gone by the time of a
  // tap. The click runs before the button's action, which may replace the screen.
  w->AddButton().AddListener([click = click_, fn = std::move(onClick)] {
    if (click) click();
    if (fn) fn();
  });
  return w;
}

Widget* Kit::IconButton(Widget* parent, std::string name, const char* icon, float diameter,
                        std::function<void()> onClick) {
  Widget* b = Button(parent, std::move(name), {diameter, diameter}, theme.ButtonAllBgColor, diameter / 2,
                     std::move(onClick));
  ButtonBg(b);
  FollowInk(plat::MakeIcon(b, "Icon", icon, {diameter * 0.52f, diameter * 0.52f}, TextColor()));
  return b;
}

Widget* Kit::WideButton(Widget* parent, std::string name, const std::string& text, Vec2 size, bool primary,
                        std::function<void()> onClick, const char* icon) {
  // The empty colour is a placeholder that Dark or ButtonBg replaces just below.
  Widget* b = Button(parent, std::move(name), size, Color{}, size.y / 2, std::move(onClick));
  Color ink = primary ? theme.boxNormalColor : theme.darkColor;
  if (primary) {
    Dark(b);
  } else {
    ButtonBg(b);
  }
  float iconSize = size.y * 0.42f;
  Widget* label = Label(b, "Label", text, size.y * 0.36f, ink, {size.x - (icon ? iconSize * 2 : 0) - 40, size.y}, true);
  // The strong colour is not one of the inks, so Label did not enter it; Dark makes it follow the
  // theme.
  if (!primary) Dark(label);
  if (icon) {
    // Icon and text side by side, centred together.
    float textWidth = std::min(label->size().x, plat::TextWidth(text, label->graphic().fontSize, true));
    // At 560 by 104 the icon is 43.68 wide; with a text of 200 the pair takes 257.68 and starts at
    // 151.16. The label's box is wider than its text, so it is aligned left for the text to start
    // right after the gap.
    float total = iconSize + 14 + textWidth;
    Widget* i = plat::MakeIcon(b, "Icon", icon, {iconSize, iconSize}, ink);
    if (primary)
      FollowInk(i);
    else
      Dark(i);
    PlaceAt(i, size.x / 2 - total / 2 + iconSize / 2, size.y / 2);
    label->EditGraphic().align = plat::TextAlign::Left;
    PlaceAt(label, size.x / 2 - total / 2 + iconSize + 14 + label->size().x / 2, size.y / 2);
  }
  return b;
}

Popup Kit::MakePopup(Widget* parent, std::string name, Vec2 cardSize) const {
  Widget* window = parent->CreateChild(std::move(name));
  window->SetActive(false);
  ScreenSized(window);
  return MakePopupOn(window, cardSize);
}

// Works on a window the caller already has; hiding and sizing it is left to the caller, as
// MakePopup does.
Popup Kit::MakePopupOn(Widget* window, Vec2 cardSize) const {
  Popup p;
  p.window = window;
  p.window->AddCanvasGroup();
  Widget* backdrop = plat::MakeBox(p.window, "Backdrop", {plat::kDesignWidth, plat::kDesignHeight},
                                   Color{0.05f, 0.07f, 0.1f, 0.5f});
  backdrop->SetStretch(true);
  p.card = plat::MakeBox(p.window, "Card", cardSize, CardColor(), 36);
  FollowInk(p.card);

  auto* anim = p.window->AddComponent<plat::TriggerAnimator>();
  // Opening may interrupt a closing fade, so it stops that first and then restores the input flags
  // Close has changed.
  anim->AddClip({"Open", "Open", [](Widget* w) {
                   plat::Tweener::Get().Kill(w);
                   w->SetBlocksRaycasts(true);
                   w->canvasGroup()->interactable = true;
                   w->canvasGroup()->closing = false;
                   w->SetCanvasAlpha(0);
                   plat::Tweener::Get().CanvasAlpha(w, 1, 0.15f);
                 }});
  anim->AddClip({"Close", "Close", [](Widget* w) {
                   // While it fades it still covers what lies below, so it takes the taps (and
                   // does nothing with them) until it has gone: the second tap of a double tap on
                   // its button would otherwise press what is hidden under it. A fade-in still
                   // running (the theme window's) ends here.
                   plat::Tweener::Get().Kill(w);
                   w->canvasGroup()->interactable = false;
                   w->canvasGroup()->closing = true;
                   plat::Tweener::Get().CanvasAlpha(w, 0, kCloseFadeSeconds, plat::Ease::Default,
                                                    [window = plat::WidgetRef(w)] {
                                                      // The window may be destroyed during the fade, hence
                                                      // the WidgetRef. Taps pass through only from here
                                                      // on; `interactable` stays false until the next
                                                      // Open.
                                                      if (Widget* gone = window.get()) {
                                                        gone->SetBlocksRaycasts(false);
                                                        gone->canvasGroup()->closing = false;
                                                      }
                                                    });
                 }});
  p.window->AddComponent<sudoku::PopupAnimation>(sudoku::PopupAnimation::ANI_MODE::SCALE, p.card, backdrop,
                                                 nullptr);
  return p;
}

Popup Kit::MakeQuestion(Widget* parent, std::string name, const std::string& titleTerm, const std::string& textTerm,
                        const std::string& cancelTerm, const std::string& okTerm) {
  constexpr float kCardWidth = 580;
  constexpr Vec2 kButton{230, 92};
  Popup p = MakePopup(parent, std::move(name), {kCardWidth, 390});
  PlaceAt(Label(p.card, "Title", plat::Tr(titleTerm), 44, TextColor(), {kCardWidth - 40, 60}, true), kCardWidth / 2,
          80);
  // Room for two lines: the text wraps in balanced lines where it is wider than the card.
  PlaceAt(Label(p.card, "Text", plat::Tr(textTerm), 27, SubTextColor(), {kCardWidth - 50, 76}), kCardWidth / 2, 162);
  // Both buttons get no action of their own, so until the caller adds one a tap only runs the
  // kit's click. Centred at 160 and 420, they leave 45 at the card's sides and 30 between them.
  PlaceAt(WideButton(p.card, "CancelButton", plat::Tr(cancelTerm), kButton, false, nullptr), kCardWidth / 2 - 130,
          300);
  PlaceAt(WideButton(p.card, "OkButton", plat::Tr(okTerm), kButton, true, nullptr), kCardWidth / 2 + 130, 300);
  return p;
}

}  // namespace design
