#pragma once

// Sizes the 3x3 grid of pencil notes inside a cell: the grid's cells become a third of the
// parent's width, square, on its first frame and after every change of the layout.

#include "platform/widget.h"

namespace sudoku {

class Hint : public plat::Component {
 public:
  plat::Widget* parentRt = nullptr;    // the parent's rectangle, found on start
  plat::Widget* gridLayout = nullptr;  // this widget's grid layout, found on start

  void Start() override;
  void Update() override;
};

}  // namespace sudoku
