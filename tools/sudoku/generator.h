#pragma once

#include "logic/grid.h"
#include "logic/rng.h"

namespace sudoku::tools {

// The tools speak the technique engine's terms (grids, grades, techniques).
using namespace sudoku::logic;

// Removes givens from a solved grid in random order. A removal is kept when the puzzle stays
// solvable by logic using techniques of at most `maxTier` (which also proves the solution
// unique); with maxTier = kGuessTier it is kept whenever the solution stays unique. Digging
// stops when `targetClues` givens remain or no further given can go.
Grid DigPuzzle(const Grid& solution, Rng& rng, int targetClues, int maxTier);

}  // namespace sudoku::tools
