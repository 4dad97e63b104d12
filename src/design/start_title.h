#pragma once

// The title block of the start screen and the start panel: the drawn mark (returned, for the
// theme colouring), the name of the game and a line under it; and the two choices' places.

#include <array>
#include <functional>

#include "design/ui_kit.h"

namespace design {

plat::Widget* BuildStartTitle(Kit& kit, plat::Widget* parent);
// Under the two choices: the caption and the four difficulty buttons "Easy" ... "Expert" (in
// difficulty order, a two-by-two grid), each in `fill` with the primary label ink. `onChoose`
// (null: the buttons' own components act) gets the difficulty 0-3.
std::array<plat::Widget*, 4> BuildDifficultyButtons(Kit& kit, plat::Widget* parent, plat::Color fill,
                                                    const std::function<void(int)>& onChoose);

namespace start_layout {
inline constexpr plat::Vec2 kChoice{560, 104};
inline constexpr float kTitleMarkY = 250;
inline constexpr float kClassicY = 612;
inline constexpr float kDailyY = 736;
// The player's own puzzles: "Paste a puzzle" and "Your puzzles" below the difficulties.
inline constexpr float kCustomY = 1160;
}  // namespace start_layout

}  // namespace design
