#include "board/block.h"

namespace sudoku {

void Block::Start() {
  hintNum = Notes{};
  UpdateUI();
}

}  // namespace sudoku
