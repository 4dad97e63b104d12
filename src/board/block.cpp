/*
 * Gives a cell its first paint once its component starts.
 */
#include "board/block.h"

namespace sudoku {

void Block::Start() {
  if (!boardApplied_) hintNum = Notes{};
  UpdateUI();
}

}  // namespace sudoku
