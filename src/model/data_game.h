#pragma once

// Board records: one cell (DataBlock) and a whole board (DataGame), the form in which puzzle
// files and saved games hold a board.

#include <array>
#include <vector>

#include "model/geometry.h"

namespace sudoku {

using Notes = std::array<bool, 9>;  // element d-1 = note d

struct DataBlock {
  int num = 0;          // digit in the cell, 0 = empty
  bool canEdit = true;  // false for a given digit
  int andNum = 1;       // solution digit
  Notes hintNum{};      // pencil notes
  friend bool operator==(const DataBlock&, const DataBlock&) = default;
};

struct DataGame {
  std::vector<DataBlock> blocks;  // 81 entries in cell-index order when filled
  friend bool operator==(const DataGame&, const DataGame&) = default;
};

}  // namespace sudoku
