#pragma once

// The engine's view of a board in play: the givens and the player's right digits, and the
// player's notes when they can be trusted.

#include "logic/next_step.h"
#include "model/data_game.h"

namespace sudoku::logic {

struct BoardView {
  // Digits: givens and right entries (a wrong entry counts as empty). Notes: the player's, when
  // every cell without its right digit notes that digit; otherwise none, and the engine works
  // from all the candidates the digits leave.
  Position position;
  bool fromNotes = false;
  int wrongCell = -1;  // the first editable cell holding a wrong digit, or -1
  Grid solution{};
};

// A board of 81 cells (anything else gives an empty view with no digits).
BoardView ViewOf(const DataGame& board);

}  // namespace sudoku::logic
