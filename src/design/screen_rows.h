#pragma once

// The game screen is designed as a column of rows of the 720-unit-wide reference screen: the
// bar, the board, the tools, the number pad, and whatever joins them. ArrangeRows decides where
// each row goes on the real screen; the design only lists the rows, so a new row (or a new
// control in one) follows every screen shape.
//
// - Portrait (up to about 4:3 wide): the rows stack in the middle column, the first at the top
//   edge, the last at the bottom; a taller screen opens the height it adds between the rows,
//   in proportion to their `spread`. A screen too short for them scales the column down.
// - Two columns (wider than about 4:3): the board's row stands on the left at the full height
//   less margins; the other rows stack in a column on its right, as large as it allows.
//
// Places are in the coordinates of the screen's centre (y up), as local positions of the
// screen's root; `scale` is the row's layout scale.

#include <vector>

#include "platform/screen.h"

namespace design {

struct RowDesign {
  float height = 0;     // in the reference design
  float spread = 1;     // share of the spare height that opens above the row
  bool board = false;   // the board: on the left on a wide screen
};

struct RowPlace {
  plat::Vec2 centre;
  float scale = 1;
};

struct Arrangement {
  bool twoColumns = false;
  std::vector<RowPlace> rows;  // in the order of the designs
  plat::Rect board;            // the board row, screen space (top-left origin, y down)
  plat::Rect side;             // two columns: the column of the other rows (else the column)
};

namespace rows {
inline constexpr float kBottomMargin = 16;  // under the last row
inline constexpr float kWideMargin = 40;    // around the board and between the columns
inline constexpr float kWideAspect = 4.0f / 3.0f;
inline constexpr float kSideMaxScale = 1.3f;
inline constexpr float kSideMinScale = 0.8f;  // the board gives up height before the column goes smaller
}  // namespace rows

// Whether a screen of this size takes two columns.
bool IsWide(plat::Vec2 screen);

Arrangement ArrangeRows(plat::Vec2 screen, plat::Insets clear, const std::vector<RowDesign>& designs);

}  // namespace design
