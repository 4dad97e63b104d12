#include "logic/board_view.h"

namespace sudoku::logic {

BoardView ViewOf(const DataGame& board) {
  BoardView view;
  if (board.blocks.size() != size_t(kCells)) return view;
  std::array<uint16_t, kCells> notes{};
  bool consistent = true;
  for (int cell = 0; cell < kCells; ++cell) {
    const DataBlock& b = board.blocks[cell];
    const int right = b.andNum >= 1 && b.andNum <= 9 ? b.andNum : 0;
    view.solution[cell] = uint8_t(right);
    if (b.num != 0 && b.num == right) {
      view.position.digits[cell] = uint8_t(right);
      continue;
    }
    if (b.num != 0 && b.canEdit && view.wrongCell < 0) view.wrongCell = cell;
    for (int d = 1; d <= 9; ++d) {
      if (b.hintNum[d - 1]) notes[cell] |= DigitBit(d);
    }
    if (right == 0 || (notes[cell] & DigitBit(right)) == 0) consistent = false;
  }
  view.fromNotes = consistent;
  if (consistent) view.position.notes = notes;
  return view;
}

}  // namespace sudoku::logic
