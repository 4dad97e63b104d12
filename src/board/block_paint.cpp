#include "board/block.h"

namespace sudoku {

// Painting of a cell; the full repaint arrives with the board controller.
void Block::UpdateUI() {
  if (lbl) lbl->SetText(num == 0 ? std::string() : std::to_string(num));
  UpdateHint();
}

void Block::UpdateHint() {
  for (int d = 0; d < 9; ++d)
    if (hintLbl[d]) hintLbl[d]->SetText(hintNum[d] ? std::to_string(d + 1) : std::string());
}

}  // namespace sudoku
