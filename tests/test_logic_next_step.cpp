// The next step a person would take: one position per technique where it is the simplest step,
// with exactly its houses, pattern and changes; the keys; the board view the game hands over;
// and a fixed sample of shipped puzzles walked step by step against their solutions (levelcheck
// walks all of them).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <set>
#include <tuple>
#include <vector>

#include "logic/board_view.h"
#include "logic/next_step.h"
#include "logic_fixtures.h"
#include "logic_positions.h"
#include "shipped_levels.h"

namespace sudoku::logic {
namespace {

using namespace testing;
using sudoku::testing::ReadShippedLevel;
using sudoku::testing::ShippedLevel;

TEST(NextStep, EachTechniqueIsTheSimplestStepOfItsPosition) {
  std::set<std::string_view> covered;
  for (const StepCase& c : StepCases()) {
    SCOPED_TRACE(c.key);
    const Position position = PositionOf(c.Make());
    // A position that also allows a simpler technique fails here, because the step found would
    // then carry another key. New cases must leave their technique as the easiest one available.
    const std::optional<Step> step = FindNextStep(position);
    ASSERT_TRUE(step);
    EXPECT_EQ(StepKey(*step), c.key);
    // Houses are compared in the order the step lists them. Pattern and changes are compared in
    // sorted form, so a case may write those in any order.
    EXPECT_EQ(std::vector<int>(step->houses.begin(), step->houses.end()), c.houses);
    EXPECT_EQ(Cells(step->pattern), [&] {
      std::vector<int> p = c.pattern;
      std::sort(p.begin(), p.end());
      return p;
    }());
    EXPECT_EQ(Sorted(step->changes), Sorted(c.changes));
    // The position is left as it was.
    EXPECT_EQ(PositionOf(BoardOf(position)).notes, position.notes);
    covered.insert(c.key);
    // A single is also what the hint's reason finds for its cell and digit.
    const Change& first = step->changes.front();
    // Asked about the cell and digit of the first change, SingleFor must find a step exactly when
    // that change places a digit. For a step that only removes candidates it must find nothing.
    const std::optional<Step> single = SingleFor(BoardOf(position), first.cell, first.digit);
    const bool isSingle = first.placed;
    ASSERT_EQ(single.has_value(), isSingle);
    if (isSingle) {
      EXPECT_EQ(StepKey(*single), c.key);
      EXPECT_EQ(single->houses, step->houses);
      EXPECT_EQ(single->pattern, step->pattern);
      EXPECT_EQ(Sorted(single->changes), Sorted(step->changes));
    }
  }
  // One position for every technique of the ladder up to the XY-chain.
  for (std::string_view key : StepKeys()) {
    // This relies on the order of StepKeys(): naked-quad and the keys after it need no position,
    // while a technique inserted before it must come with a case.
    if (key == "naked-quad") break;
    EXPECT_TRUE(covered.count(key)) << key;
  }
}

TEST(NextStep, KeysAreDistinctLowerCaseWordsJoinedByHyphens) {
  std::set<std::string_view> seen;
  for (std::string_view key : StepKeys()) {
    EXPECT_TRUE(seen.insert(key).second) << key;
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char ch) { return (ch >= 'a' && ch <= 'z') || ch == '-'; }))
        << key;
    EXPECT_NE(key.front(), '-');
    EXPECT_NE(key.back(), '-');
  }
  // A new technique changes this count, and the README test below then wants its key listed as
  // well.
  EXPECT_EQ(seen.size(), 22u);
}

TEST(NextStep, TheReadmeListsEveryKey) {
  // If the README cannot be opened the text stays empty, so the search fails for each key instead
  // of passing unnoticed.
  std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/../README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  // The backticks are part of the search, so a key that merely appears inside a longer word or key
  // does not count.
  for (std::string_view key : StepKeys())
    EXPECT_NE(readme.str().find("`" + std::string(key) + "`"), std::string::npos) << key;
}

TEST(NextStep, NothingOnAFullBoardAClashOrAnOpenBoard) {
  ShippedLevel level;
  ASSERT_TRUE(ReadShippedLevel("Easy", 0, level));
  Position full;
  full.digits = level.solution;
  EXPECT_FALSE(FindNextStep(full));
  Position clash;
  // Cells 0 and 1 share a house, so two 5s there contradict each other and no step may be offered.
  clash.digits[0] = clash.digits[1] = 5;
  EXPECT_FALSE(FindNextStep(clash));
  EXPECT_FALSE(FindNextStep(Position{}));  // no technique applies to an empty board
}

TEST(BoardView, DigitsNotesAndTheFirstWrongEntry) {
  ShippedLevel level;
  ASSERT_TRUE(ReadShippedLevel("Medium", 3, level));
  // The edit runs last on each cell, after solution digit, given digit and canEdit are set, so a
  // row can override any of them.
  auto boardOf = [&](const std::function<void(DataBlock&, int cell)>& edit) {
    DataGame g;
    for (int cell = 0; cell < kCells; ++cell) {
      DataBlock b;
      b.andNum = level.solution[cell];
      b.num = level.puzzle[cell];
      b.canEdit = level.puzzle[cell] == 0;
      edit(b, cell);
      g.blocks.push_back(b);
    }
    return BoardFrom(g);
  };
  auto noteAll = [](DataBlock& b, int) {
    if (b.num == 0) b.hintNum.fill(true);
  };
  int firstEmpty = 0;
  while (level.puzzle[firstEmpty] != 0) ++firstEmpty;
  // This gives a digit from 1 to 9 that is never the right one: 4 becomes 5, and 9 wraps to 1.
  const int wrongDigit = level.solution[firstEmpty] % 9 + 1;
  struct Row {
    const char* name;
    std::function<void(DataBlock&, int)> edit;
    bool fromNotes;
    int wrongCell;
  };
  const Row rows[] = {
      {"no notes: all candidates", [](DataBlock&, int) {}, false, -1},
      {"every empty cell notes its digit", noteAll, true, -1},
      {"notes that keep only the right digit",
       [](DataBlock& b, int) {
         // Notes are indexed by digit minus one, so digit 4 sits at index 3.
         if (b.num == 0) b.hintNum[b.andNum - 1] = true;
       },
       true, -1},
      {"one cell lacks its digit",
       [&](DataBlock& b, int cell) {
         noteAll(b, cell);
         // One missing right digit in a single cell is enough for the notes of the whole board to
         // be set aside.
         if (cell == firstEmpty) b.hintNum[b.andNum - 1] = false;
       },
       false, -1},
      {"a wrong digit is no digit and has no notes",
       [&](DataBlock& b, int cell) {
         noteAll(b, cell);
         if (cell == firstEmpty) {
           b.num = wrongDigit;
           // noteAll ran while the cell was still empty, so its notes have to be cleared once a
           // digit is entered.
           b.hintNum.fill(false);
         }
       },
       false, firstEmpty},
      {"a right entry is a digit",
       [&](DataBlock& b, int cell) {
         noteAll(b, cell);
         if (cell == firstEmpty) {
           b.num = b.andNum;
           b.hintNum.fill(false);
         }
       },
       true, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const BoardView view = ViewOf(boardOf(row.edit));
    EXPECT_EQ(view.fromNotes, row.fromNotes);
    EXPECT_EQ(view.position.notes.has_value(), row.fromNotes);
    EXPECT_EQ(view.wrongCell, row.wrongCell);
    EXPECT_EQ(view.solution, level.solution);
    for (int cell = 0; cell < kCells; ++cell) {
      // The last row is recognised by its name, so renaming it there means changing this text too.
      // In the wrong entry row the same cell must read 0.
      const bool right = level.puzzle[cell] != 0 || (cell == firstEmpty && std::string(row.name) == "a right entry is a digit");
      EXPECT_EQ(view.position.digits[cell], right ? level.solution[cell] : 0) << cell;
    }
  }
}

// Every step of the walk, asked for from the player's side (digits and the candidates as
// notes), is the step of the board itself and agrees with the solution.
TEST(NextStep, ASampleOfShippedPuzzlesWalksSoundlyToTheEnd) {
  int walked = 0;
  for (const char* set : {"Easy", "Medium", "Hard", "Expert"}) {
    for (int n = 0; n < 500; n += 25) {
      SCOPED_TRACE(std::string(set) + " " + std::to_string(n));
      ShippedLevel level;
      ASSERT_TRUE(ReadShippedLevel(set, n, level));
      const bool full = WalkSolutionPath(level.puzzle, [&](const Board& board, const Step& step) {
        const std::optional<Step> asked = FindNextStep(PositionOf(board));
        // Testing asked first keeps an empty result from being dereferenced. Changes are sorted
        // because their order carries no meaning.
        EXPECT_TRUE(asked && asked->technique == step.technique && Sorted(asked->changes) == Sorted(step.changes));
        const std::string fault = StepFault(step, level.solution);
        EXPECT_EQ(fault, "");
        return fault.empty();
      });
      EXPECT_TRUE(full);
      ++walked;
    }
  }
  // Steps of 25 from 0 to 475 give 20 levels in each of the four sets.
  EXPECT_EQ(walked, 80);
}

TEST(NextStep, AFaultNamesTheTechniqueAndTheCell) {
  Grid solution{};
  solution[12] = 4;
  Step placed;
  placed.technique = Technique::NakedSingle;
  // A change is cell, digit and whether it is placed; false means the digit is removed as a
  // candidate.
  placed.changes = {{12, 7, true}};
  EXPECT_EQ(StepFault(placed, solution), "naked single placed 7 in cell 12, whose solution digit is 4");
  Step removed;
  removed.technique = Technique::XWing;
  // The harmless removal of 5 comes first, so the check has to look beyond the first change to
  // find the 4.
  removed.changes = {{12, 5, false}, {12, 4, false}};
  EXPECT_EQ(StepFault(removed, solution), "x-wing removed the solution digit 4 of cell 12");
  // Dropping the last change leaves only the removal of 5, which agrees with the solution, and an
  // empty text means no fault.
  removed.changes.pop_back();
  EXPECT_EQ(StepFault(removed, solution), "");
}

}  // namespace
}  // namespace sudoku::logic
