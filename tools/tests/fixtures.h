#pragma once

// Small positions and puzzles shared by the tool tests.

#include <initializer_list>
#include <string>

#include "sudoku/board.h"
#include "sudoku/brute_solver.h"
#include "sudoku/grid.h"

namespace sudoku::tools::testing {

// Puzzles taken from the shipped sets: one that singles solve, a gentle and a tough one that
// need locked candidates or pairs.
inline constexpr const char* kSinglesPuzzle =
    ".1...34.54...27.193..51482..354.97.22683.15..7..2561......386.7.8..6......1.....3";
inline constexpr const char* kGentlePairsPuzzle =
    "354..92.7.1.....5....8..1...27.36.....5.4..9.......5......15...29...........8.6..";
inline constexpr const char* kToughPairsPuzzle =
    "..78..356..6...1.....4......24.....8...5.62.....78...96...........6.9.7.3.1......";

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

}  // namespace sudoku::tools::testing
