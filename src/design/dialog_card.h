#pragma once

// The card style the dialogs of the game screen share with the pause and win windows: a
// rounded card over a dimmed backdrop (Kit::MakePopup) with a picture in a circle, a bold
// title, a wrapped explanation and pill buttons.

#include <functional>
#include <string>

#include "design/ui_kit.h"

namespace design::card {

inline constexpr float kWidth = 580;
inline constexpr plat::Vec2 kWideButton{480, 92};
inline constexpr plat::Vec2 kHalfButton{230, 92};
// A pair of answers shrinks its labels to one line each, but no smaller than this.
inline constexpr float kMinAnswerSize = 24;

plat::Widget* Title(Kit& kit, plat::Widget* card, const std::string& text, float y);
// A wrapped explanation whose first line's centre is near y; `lines` sets the room it gets.
plat::Widget* Text(Kit& kit, plat::Widget* card, const std::string& name, const std::string& text, float y,
                   int lines = 1);
// An icon in a circle of the theme's button colour.
plat::Widget* Picture(Kit& kit, plat::Widget* card, const char* icon, float y);
// Two buttons side by side: `left` (plain) and `right` (primary, the main button Enter presses).
void ButtonPair(Kit& kit, plat::Widget* card, float y, const std::string& leftName, const std::string& leftText,
                std::function<void()> left, const std::string& rightName, const std::string& rightText,
                std::function<void()> right);

}  // namespace design::card
