#pragma once

// One colour scheme of the board and the screen around it.

#include <cstdint>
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

// Where the board takes its colours from, filled by the screen design: the stored
// "SelectedTheme" picks one of the designed themes (the theme window may wire its own choice).
struct ThemeSource {
  struct Links {
    std::function<const Theme&()> CurrentTheme;  // design: the selected designed theme
  };
  static inline Links links;
  // Moves whenever the theme CurrentTheme gives may have changed (a theme picked, the theme
  // window made or gone): what follows the theme need not ask for it on every frame.
  static inline uint64_t revision = 0;
};

// The theme the board paints with now; a plain default theme while nothing is wired.
const Theme& CurrentTheme();

}  // namespace sudoku
