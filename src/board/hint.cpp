#include "board/hint.h"

namespace sudoku {

void Hint::Start() {
  parentRt = widget()->parent();
  gridLayout = widget()->gridLayout() ? widget() : nullptr;
}

void Hint::Update() {
  if (!parentRt || !gridLayout) return;
  float w = parentRt->size().x / 3;
  gridLayout->SetGridCellSize({w, w});
}

}  // namespace sudoku
