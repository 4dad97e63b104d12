#pragma once

// The windows of the player's own puzzles (the grade before play "ImportPanel", a refusal
// "ImportRefused", the kept puzzles "YourPuzzles", a copy "SharePanel") and the start screen's
// entries to them ("PasteButton", "YourPuzzlesButton"); the start screen and the game screen
// each carry one set, with the CustomImport controller that runs them.

#include "design/ui_kit.h"

namespace sudoku {
class CustomImport;
}

namespace design {

// The controller, on the screen's object of controllers.
sudoku::CustomImport* AddCustomImport(plat::Widget* controllers);
// Its windows, as the last children of `root` (over everything made before); the copy's window
// only where there is a board to copy from.
void BuildCustomWindows(Kit& kit, plat::Widget* root, sudoku::CustomImport* imports, bool withShare);
// The two entries side by side, their centres at height `y` of `parent` (a reference column).
void BuildCustomEntries(Kit& kit, plat::Widget* parent, sudoku::CustomImport* imports, float y);

namespace custom_layout {
inline constexpr plat::Vec2 kEntry{272, 72};
}  // namespace custom_layout

}  // namespace design
