#pragma once

// Colouring helpers of the screens that pick their own theme colours.

#include "platform/widget.h"

namespace sudoku {

// Colours `w` (when set) with the red, green and blue of `c` and alpha 1.
inline void PaintOpaque(plat::Widget* w, plat::Color c) {
  if (w) w->SetColor(plat::Color{c.r, c.g, c.b, 1});
}

}  // namespace sudoku
