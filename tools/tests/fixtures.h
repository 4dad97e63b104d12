#pragma once

// Small positions and puzzles shared by the tool tests.

#include <string>

#include "logic/brute_solver.h"
#include "logic/grid.h"

namespace sudoku::tools::testing {

using namespace sudoku::logic;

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

}  // namespace sudoku::tools::testing
