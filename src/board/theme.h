#pragma once

// One colour scheme of the board and the screen around it.

#include <functional>

#include "platform/geometry.h"

namespace sudoku {

struct Theme {
  plat::Color darkColor;            // start of the cell flash
  plat::Color lightColor;           // cell holding the selected digit elsewhere
  plat::Color defultNumColor;       // digit of a given
  plat::Color rightNumColor;        // digit entered by the player
  plat::Color wroungNumColor;       // wrong digit, conflict overlay, refused note flash
  plat::Color hintNumColor;         // note digits
  plat::Color boxNormalColor;       // ordinary cell, pause cover, end of the flash
  plat::Color boxSelectedColor;     // the selected cell
  plat::Color boxHighlight;         // row, column and box of the selected cell
  plat::Color boxWithWorngNum;      // same digit as the selected cell in its row/column/box
  plat::Color BottomNumBgColor;     // number pad area
  plat::Color MainBgColor;          // screen background; overlay of a same-digit cell
  plat::Color ButtonAllBgColor;     // buttons; pencil while notes are off
  plat::Color pencilActiveBgColor;  // pencil while notes are on
};

// The theme the board paints with now. The theme window installs its own source; until then
// the stored "SelectedTheme" picks one of the designed themes.
const Theme& CurrentTheme();
void SetCurrentThemeSource(std::function<const Theme&()> source);

}  // namespace sudoku
