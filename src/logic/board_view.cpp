/*
 * Translates a board in play into the engine's position, cell by cell: right digits are copied,
 * while the other cells count as empty and have their notes checked.
 */
#include "logic/board_view.h"

namespace sudoku::logic {

BoardView ViewOf(const sudoku::Board& board) {
  BoardView view;
  std::array<uint16_t, kCells> notes{};
  bool consistent = true;
  for (int cell = 0; cell < kCells; ++cell) {
    const int right = IsDigit(board.solution[cell]) ? board.solution[cell] : 0;
    const int digit = board.digits[cell];
    view.solution[cell] = uint8_t(right);
    if (digit != 0 && digit == right) {
      view.position.digits[cell] = uint8_t(right);
      continue;
    }
    if (digit != 0 && !board.givens[cell] && view.wrongCell < 0) view.wrongCell = cell;
    for (int d = 1; d <= 9; ++d) {
      if (board.notes[cell][d - 1]) notes[cell] |= DigitBit(d);
    }
    // One cell without its right digit noted, such as notes 2 and 5 where 7 belongs, drops the
    // notes of the whole board.
    if (right == 0 || (notes[cell] & DigitBit(right)) == 0) consistent = false;
  }
  view.fromNotes = consistent;
  if (consistent) view.position.notes = notes;
  return view;
}

}  // namespace sudoku::logic
