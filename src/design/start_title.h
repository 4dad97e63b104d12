#pragma once

// The title block of the start screen and the start panel: the drawn mark (returned, for the
// theme colouring), the name of the game and a line under it; and the two choices' places.

#include "design/ui_kit.h"

namespace design {

plat::Widget* BuildStartTitle(Kit& kit, plat::Widget* parent);

namespace start_layout {
inline constexpr plat::Vec2 kChoice{560, 104};
inline constexpr float kClassicY = 664;
inline constexpr float kDailyY = 792;
}  // namespace start_layout

}  // namespace design
