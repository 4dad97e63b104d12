#pragma once

// The engine's view of a board in play: the givens and the player's right digits, and the
// player's notes when they can be trusted.

#include "logic/next_step.h"
#include "model/board.h"

namespace sudoku::logic {

struct BoardView {
  // Digits: givens and right entries (a wrong entry counts as empty). Notes: the player's, when
  // every cell without its right digit notes that digit; otherwise none, and the engine works
  // from all the candidates the digits leave.
  Position position;
  bool fromNotes = false;
  int wrongCell = -1;  // the first cell holding a wrong digit, or -1
  Grid solution{};
};

BoardView ViewOf(const sudoku::Board& board);

}  // namespace sudoku::logic
