#pragma once

// Board records: one cell (DataBlock) and a whole board (DataGame), the form in which puzzle
// files and saved games hold a board.

#include <array>
#include <vector>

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

// Board geometry: index i = row * 9 + column.
inline int RowOf(int i) { return i / 9; }
inline int ColOf(int i) { return i % 9; }
inline int BoxOf(int i) { return (i / 27) * 3 + (i % 9) / 3; }
// First cell of the box of cell i; the box holds s, s+1, s+2, s+9, s+10, s+11, s+18, s+19, s+20.
inline int BoxStartOf(int i) { return (i / 27) * 27 + ((i % 9) / 3) * 3; }

// The other 8 cells of the row, column and box of cell i, each in increasing index order.
std::array<int, 8> RowNeighbours(int i);
std::array<int, 8> ColNeighbours(int i);
std::array<int, 8> BoxNeighbours(int i);

}  // namespace sudoku
