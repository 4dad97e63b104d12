#pragma once

// Helpers that lay out small candidate positions on an open board for the engine's tests.

#include <initializer_list>

#include "logic/board.h"
#include "logic/brute_solver.h"
#include "logic/grid.h"

namespace sudoku::logic::testing {

// A shipped Easy puzzle that singles solve.
inline constexpr const char* kSinglesPuzzle =
    ".1...34.54...27.193..51482..354.97.22683.15..7..2561......386.7.8..6......1.....3";

inline Grid PuzzleOf(const char* text) { return *GridFromString(text); }

inline Grid SolutionOf(const Grid& puzzle) {
  Grid solution{};
  CountSolutions(puzzle, 1, &solution);
  return solution;
}

inline uint16_t Digits(std::initializer_list<int> digits) {
  uint16_t mask = 0;
  for (int d : digits) mask |= DigitBit(d);
  return mask;
}

// Removes `digit` from every cell of the unit except the listed ones.
inline void KeepDigitOnly(Board& b, int digit, int unit, std::initializer_list<int> cells) {
  for (uint8_t cell : UnitCells(unit)) {
    bool listed = false;
    for (int c : cells) listed |= c == cell;
    if (!listed) b.Eliminate(cell, digit);
  }
}

inline int Row(int r) { return r; }
inline int Col(int c) { return 9 + c; }
inline int Box(int b) { return 18 + b; }

}  // namespace sudoku::logic::testing
