#include "board/hint.h"

namespace sudoku {

void Hint::Start() {
  parentRt = widget()->parent();
  gridLayout = widget()->gridLayout() ? widget() : nullptr;
}

void Hint::Update() {
  if (parentRt && gridLayout) {
    float w = parentRt->size().x / 3;
    gridLayout->SetGridCellSize({w, w});
  }
  // The parent's width changes only with the layout: nothing to follow until it changes.
  SleepUntilLayoutChanges();
}

}  // namespace sudoku
