/*
 * Digs one puzzle out of a solved grid: every cell is tried at most once, in shuffled order, and a
 * removal that fails the solving test is undone.
 */
#include "generator.h"

#include "logic/brute_solver.h"
#include "logic/grader.h"
#include "logic/technique.h"

namespace sudoku::tools {

Grid DigPuzzle(const Grid& solution, Rng& rng, int targetClues, int maxTier) {
  int order[kCells];
  for (int i = 0; i < kCells; ++i) order[i] = i;
  rng.Shuffle(order);
  Grid puzzle = solution;
  int clues = kCells;
  for (int cell : order) {
    // With a target of 0 this does not cut the loop short, so all 81 cells get their try.
    if (clues <= targetClues) break;
    puzzle[cell] = 0;
    const bool keep = maxTier >= kGuessTier ? HasUniqueSolution(puzzle)
                                            : GradePuzzle(puzzle, maxTier).solved;
    if (keep) {
      --clues;
    } else {
      puzzle[cell] = solution[cell];
    }
  }
  return puzzle;
}

}  // namespace sudoku::tools
