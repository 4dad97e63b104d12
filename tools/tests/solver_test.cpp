// The bitmask solver, the grader on whole puzzles, and the digger.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures.h"
#include "sudoku/generator.h"
#include "logic/grader.h"

namespace sudoku::tools {
namespace {

using namespace testing;

// Among the hardest known puzzles: far beyond wings and chains.
constexpr const char* kEasterMonster =
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";

// Empties four cells of a solved grid that form a rectangle over two boxes holding the same two
// digits crosswise: the digits can then be swapped, so the result has two solutions.
Grid OpenRectangle(const Grid& solution) {
  for (int r1 = 0; r1 < 9; ++r1)
    for (int r2 = (r1 / 3 + 1) * 3; r2 < 9; ++r2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = c1 + 1; c2 < (c1 / 3 + 1) * 3; ++c2) {
          const int a = r1 * 9 + c1, b = r1 * 9 + c2, c = r2 * 9 + c1, d = r2 * 9 + c2;
          if (solution[a] == solution[d] && solution[b] == solution[c]) {
            Grid open = solution;
            for (int cell : {a, b, c, d}) open[cell] = 0;
            return open;
          }
        }
  return solution;
}

TEST(BruteSolver, CountsSolutionsUpToTheLimit) {
  const Grid unique = PuzzleOf(kToughPairsPuzzle);
  const Grid solution = SolutionOf(unique);
  const Grid twoWays = OpenRectangle(solution);
  ASSERT_EQ(ClueCount(twoWays), 77);
  Grid clash{};
  clash[0] = 4;
  clash[72] = 4;  // column 0 twice
  struct Row {
    const char* name;
    Grid puzzle;
    int limit;
    int expected;
  };
  const Row rows[] = {
      {"empty board", Grid{}, 2, 2},
      {"empty board, higher limit", Grid{}, 5, 5},
      {"unique puzzle", unique, 2, 1},
      {"extreme unique puzzle", PuzzleOf(kEasterMonster), 2, 1},
      {"clashing givens", clash, 2, 0},
      {"solved grid", solution, 2, 1},
      {"open rectangle in a solved grid", twoWays, 2, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Grid first{};
    EXPECT_EQ(CountSolutions(row.puzzle, row.limit, &first), row.expected);
    if (row.expected == 0) continue;
    EXPECT_TRUE(IsSolvedGrid(first));
    for (int cell = 0; cell < kCells; ++cell) {
      if (row.puzzle[cell] != 0) {
        EXPECT_EQ(first[cell], row.puzzle[cell]);
      }
    }
  }
}

TEST(BruteSolver, RandomGridsAreSolvedAndFollowTheSeed) {
  Rng a(42), b(42), c(43);
  const Grid ga = RandomSolvedGrid(a);
  EXPECT_TRUE(IsSolvedGrid(ga));
  EXPECT_EQ(ga, RandomSolvedGrid(b));
  EXPECT_NE(ga, RandomSolvedGrid(c));
}

TEST(Grader, RatesByTheHardestTechniqueNeeded) {
  struct Row {
    const char* name;
    const char* puzzle;
    int maxTier;
    bool solved;
    int tier;
  };
  const Row rows[] = {
      {"singles", kSinglesPuzzle, 4, true, 1},
      {"locked candidates or pairs", kGentlePairsPuzzle, 4, true, 2},
      {"pairs puzzle with singles only", kGentlePairsPuzzle, 1, false, kGuessTier},
      {"needs guessing", kEasterMonster, 4, false, kGuessTier},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Grid puzzle = PuzzleOf(row.puzzle);
    const Grid solution = SolutionOf(puzzle);
    const Grade g = GradePuzzle(puzzle, row.maxTier, &solution);
    EXPECT_EQ(g.solved, row.solved);
    EXPECT_EQ(g.tier, row.tier);
    EXPECT_EQ(g.clues, ClueCount(puzzle));
    EXPECT_EQ(g.score / 10000, row.tier - 1);
  }
  const Grade gentle = GradePuzzle(PuzzleOf(kGentlePairsPuzzle));
  const Grade tough = GradePuzzle(PuzzleOf(kToughPairsPuzzle));
  EXPECT_LT(gentle.score, tough.score);
}

TEST(Grader, AStepAgainstTheSolutionIsReported) {
  const Grid puzzle = PuzzleOf(kSinglesPuzzle);
  Grid wrong = SolutionOf(puzzle);
  // Swap two digits of an empty cell pair in one row: no longer the puzzle's solution.
  int x = -1, y = -1;
  for (int c = 0; c < 9 && y < 0; ++c) {
    if (puzzle[c] != 0) continue;
    (x < 0 ? x : y) = c;
  }
  ASSERT_GE(y, 0);
  std::swap(wrong[x], wrong[y]);
  EXPECT_THROW(GradePuzzle(puzzle, 4, &wrong), std::logic_error);
}

// Grading random puzzles against their solutions: no technique may ever remove a solution digit.
TEST(Grader, TechniquesAreSoundOnRandomPuzzles) {
  int beyondPairs = 0;
  for (int i = 0; i < 150; ++i) {
    Rng rng(MixSeed(99, uint64_t(i)));
    const Grid solution = RandomSolvedGrid(rng);
    const Grid puzzle = DigPuzzle(solution, rng, 0, kGuessTier);
    ASSERT_EQ(CountSolutions(puzzle), 1);
    const Grade g = GradePuzzle(puzzle, 4, &solution);
    beyondPairs += g.tier >= 3;
  }
  EXPECT_GT(beyondPairs, 0);  // the wings and chains were exercised
}

TEST(Generator, DigsToTheTargetWithinTheTier) {
  Rng rng(7);
  const Grid solution = RandomSolvedGrid(rng);
  const Grid easy = DigPuzzle(solution, rng, 38, 1);
  EXPECT_EQ(ClueCount(easy), 38);
  EXPECT_EQ(GradePuzzle(easy).tier, 1);
  for (int cell = 0; cell < kCells; ++cell) {
    if (easy[cell] != 0) {
      EXPECT_EQ(easy[cell], solution[cell]);
    }
  }
  const Grid minimal = DigPuzzle(solution, rng, 0, kGuessTier);
  EXPECT_EQ(CountSolutions(minimal), 1);
  for (int cell = 0; cell < kCells; ++cell) {
    if (minimal[cell] == 0) continue;
    Grid fewer = minimal;
    fewer[cell] = 0;
    EXPECT_EQ(CountSolutions(fewer), 2) << "given " << cell << " could go";
  }
}

}  // namespace
}  // namespace sudoku::tools
