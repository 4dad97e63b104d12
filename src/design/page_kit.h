#pragma once

// Full-screen pages of the game screen (settings, statistics): a window whose page slides in
// from the right over the game, with a header of a back button and a title, and rounded cards
// of rows on it.

#include <functional>
#include <string>

#include "design/ui_kit.h"

namespace design {

namespace page {
inline constexpr float kMargin = 24;
inline constexpr float kCardWidth = plat::kDesignWidth - 2 * kMargin;
inline constexpr float kHeaderY = 70;
inline constexpr float kFirstCardTop = 136;
inline constexpr float kSlideSeconds = 0.25f;
}  // namespace page

// The window (`window`, inactive) and its page (`card`), with the header's "BackButton".
Popup MakePage(Kit& kit, plat::Widget* parent, std::string name, const std::string& titleTerm,
               std::function<void()> onBack);
// A rounded card across the page, its top edge at `top` (from the top of the page).
plat::Widget* MakeCard(Kit& kit, plat::Widget* page, std::string name, float top, float height);

}  // namespace design
