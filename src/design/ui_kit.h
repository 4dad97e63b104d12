#pragma once

// Small builders shared by the screen designs: placement in top-left coordinates, themed
// colouring (colour now, and follow the theme later through the five element lists), labels,
// icon buttons, wide buttons and popup windows over a dimmed backdrop.

#include <functional>
#include <string>

#include "board/theme.h"
#include "design/theme_inks.h"
#include "platform/widget.h"
#include "screens/theme_manager.h"

namespace design {

// Puts the centre of `w` at (x, y) measured from the top-left corner of its parent, y down.
void PlaceAt(plat::Widget* w, float x, float y);

// A popup window fades out in this time when it closes, and takes the taps until then.
inline constexpr float kCloseFadeSeconds = 0.2f;

struct Popup {
  plat::Widget* window = nullptr;  // full-screen window object, inactive until shown
  plat::Widget* card = nullptr;    // the panel in the middle (the window content)
};

class Kit {
 public:
  // `lists` (the theme window's five element lists) and `inks` may be null: nothing follows the
  // theme later.
  Kit(const sudoku::Theme& theme, sudoku::ThemeManager* lists, ThemeInks* inks, std::function<void()> clickSound)
      : theme(theme), lists_(lists), inks_(inks), click_(std::move(clickSound)) {}

  const sudoku::Theme& theme;

  // Colour from the theme now, and register the element in its list.
  plat::Widget* Light(plat::Widget* w);
  plat::Widget* Dark(plat::Widget* w);
  plat::Widget* PadBg(plat::Widget* w);
  plat::Widget* MainBg(plat::Widget* w);
  plat::Widget* ButtonBg(plat::Widget* w);
  // A card (in the theme's card colour), following the theme.
  plat::Widget* Card(plat::Widget* w);
  // Lets a widget drawn in one of the theme's inks (text, secondary text or card colour, any
  // alpha) follow the theme; other colours are left alone. Labels do this by themselves.
  plat::Widget* FollowInk(plat::Widget* w) const;
  // The same for a template and every cell cloned from it later (it takes the clone hook).
  plat::Widget* FollowInkOnClones(plat::Widget* w) const;
  // Calls `repaint` with each theme chosen later, for a part that colours its texts by its own
  // state.
  void OnThemeChange(std::function<void(const sudoku::Theme&)> repaint) const;

  plat::Color TextColor() const { return theme.defultNumColor; }
  plat::Color SubTextColor() const { return theme.hintNumColor; }
  plat::Color CardColor() const { return theme.boxNormalColor; }

  plat::Widget* Label(plat::Widget* parent, std::string name, std::string text, float fontSize, plat::Color color,
                      plat::Vec2 size, bool bold = false,
                      plat::TextAlign align = plat::TextAlign::Center) const;
  // A box that takes taps and runs `onClick` after the click sound.
  plat::Widget* Button(plat::Widget* parent, std::string name, plat::Vec2 size, plat::Color color, float radius,
                       std::function<void()> onClick) const;
  // A round button with an icon in the middle, on the theme's button colour.
  plat::Widget* IconButton(plat::Widget* parent, std::string name, const char* icon, float diameter,
                           std::function<void()> onClick);
  // A pill button with a text label "Label" (and an optional icon before it). Primary buttons
  // are filled with the theme's strong colour, the others with its button colour.
  plat::Widget* WideButton(plat::Widget* parent, std::string name, const std::string& text, plat::Vec2 size,
                           bool primary, std::function<void()> onClick, const char* icon = nullptr);
  // A window over a dimmed backdrop with a rounded card of `cardSize` in the middle; it fades
  // in and out and its card pops when shown.
  Popup MakePopup(plat::Widget* parent, std::string name, plat::Vec2 cardSize) const;
  // The same on a window object made before (inactive, full-screen).
  Popup MakePopupOn(plat::Widget* window, plat::Vec2 cardSize) const;
  // A popup that asks a question: "Title", "Text" and the buttons "CancelButton" and "OkButton"
  // (texts by their terms). The caller adds the buttons' listeners.
  Popup MakeQuestion(plat::Widget* parent, std::string name, const std::string& titleTerm,
                     const std::string& textTerm, const std::string& cancelTerm, const std::string& okTerm);

 private:
  plat::Widget* Track(std::vector<plat::WidgetRef> sudoku::ThemeManager::*list, plat::Widget* w, plat::Color c);
  sudoku::ThemeManager* lists_;
  ThemeInks* inks_;
  std::function<void()> click_;
};

}  // namespace design
