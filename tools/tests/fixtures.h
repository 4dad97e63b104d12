#pragma once

// Small positions and puzzles shared by the tool tests.

#include <string>

#include "logic/brute_solver.h"
#include "logic/grid.h"
#include "logic_fixtures.h"  // the engine tests' (tests/)

namespace sudoku::tools::testing {

using namespace sudoku::logic;
using logic::testing::kSinglesPuzzle;
using logic::testing::PuzzleOf;
using logic::testing::SolutionOf;

// Puzzles taken from the shipped sets besides the one that singles solve: a gentle and a tough
// one that need locked candidates or pairs.
inline constexpr const char* kGentlePairsPuzzle =
    "354..92.7.1.....5....8..1...27.36.....5.4..9.......5......15...29...........8.6..";
inline constexpr const char* kToughPairsPuzzle =
    "..78..356..6...1.....4......24.....8...5.62.....78...96...........6.9.7.3.1......";

}  // namespace sudoku::tools::testing
