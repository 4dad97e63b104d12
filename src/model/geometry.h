#pragma once

// Board geometry: index i = row * 9 + column, 0-80; rows, columns and boxes numbered 0-8, boxes
// left to right, then top to bottom.

#include <array>

namespace sudoku {

constexpr int RowOf(int i) { return i / 9; }
constexpr int ColOf(int i) { return i % 9; }
constexpr int BoxOf(int i) { return (i / 27) * 3 + (i % 9) / 3; }
// First cell of the box of cell i; the box holds s, s+1, s+2, s+9, s+10, s+11, s+18, s+19, s+20.
constexpr int BoxStartOf(int i) { return (i / 27) * 27 + ((i % 9) / 3) * 3; }
constexpr bool IsCellIndex(int i) { return i >= 0 && i < 81; }
constexpr bool IsDigit(int d) { return d >= 1 && d <= 9; }
// Two different cells that share a row, a column or a box.
constexpr bool AreNeighbours(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColOf(a) == ColOf(b) || BoxOf(a) == BoxOf(b));
}

// The other 8 cells of the row, column and box of cell i, each in increasing index order.
std::array<int, 8> RowNeighbours(int i);
std::array<int, 8> ColNeighbours(int i);
std::array<int, 8> BoxNeighbours(int i);
// The row, column and box lists of cell i, in that order (a cell that shares the row or column
// and the box is in two of them): the order in which the game walks a cell's neighbours.
std::array<std::array<int, 8>, 3> NeighbourLists(int i);

}  // namespace sudoku
