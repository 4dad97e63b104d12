/*
 * Lists the cells that share a row, column or box with a cell by scanning each group's nine cells
 * and skipping the cell itself, which leaves exactly eight.
 */
#include "model/geometry.h"

namespace sudoku {

std::array<int, 8> RowNeighbours(int i) {
  std::array<int, 8> out{};
  int k = 0, r = RowOf(i);
  for (int c = 0; c < 9; ++c)
    if (r * 9 + c != i) out[k++] = r * 9 + c;
  return out;
}

std::array<int, 8> ColNeighbours(int i) {
  std::array<int, 8> out{};
  int k = 0, c = ColOf(i);
  for (int r = 0; r < 9; ++r)
    if (r * 9 + c != i) out[k++] = r * 9 + c;
  return out;
}

std::array<int, 8> BoxNeighbours(int i) {
  std::array<int, 8> out{};
  int k = 0, s = BoxStartOf(i);
  for (int dr = 0; dr < 3; ++dr)
    for (int dc = 0; dc < 3; ++dc) {
      // For i = 40, s is 30, so j takes 30-32, 39-41 and 48-50, less 40.
      int j = s + dr * 9 + dc;
      if (j != i) out[k++] = j;
    }
  return out;
}

std::array<std::array<int, 8>, 3> NeighbourLists(int i) { return {RowNeighbours(i), ColNeighbours(i), BoxNeighbours(i)}; }

}  // namespace sudoku
