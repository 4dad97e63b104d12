#pragma once

#include "logic/grid.h"
#include "logic/rng.h"

namespace sudoku::logic {

// Counts the solutions of a puzzle, stopping at `limit`. A puzzle whose givens clash has 0.
// When `first` is given it receives the first solution found.
int CountSolutions(const Grid& puzzle, int limit = 2, Grid* first = nullptr);

inline bool HasUniqueSolution(const Grid& puzzle) { return CountSolutions(puzzle, 2) == 1; }

// A random complete grid; every digit choice is drawn from `rng`.
Grid RandomSolvedGrid(Rng& rng);

}  // namespace sudoku::logic
