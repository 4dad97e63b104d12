#pragma once

#include <string>

#include "model/data_game.h"
#include "logic/grid.h"

namespace sudoku::tools {

// The tools speak the technique engine's terms (grids, grades, techniques).
using namespace sudoku::logic;

// The board of a level: givens are fixed cells holding their digit, every other cell is empty
// and editable; all cells carry their solution digit and no notes.
DataGame LevelBoard(const Grid& puzzle, const Grid& solution);
// The file text: exactly what the game writes for that board, without a trailing newline.
std::string LevelJson(const Grid& puzzle, const Grid& solution);

}  // namespace sudoku::tools
