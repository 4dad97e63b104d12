// The next step a person would take: one position per technique where it is the simplest step,
// with exactly its houses, pattern and changes; the keys; the board view the game hands over;
// and a fixed sample of shipped puzzles walked step by step against their solutions (levelcheck
// walks all of them).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "logic/board_view.h"
#include "logic/next_step.h"
#include "logic_fixtures.h"
#include "shipped_levels.h"

namespace sudoku::logic {
namespace {

using namespace testing;
using sudoku::testing::ReadShippedLevel;
using sudoku::testing::ShippedLevel;

struct Case {
  const char* key;
  std::function<void(Board&)> setup;  // on an open board, or one with digits from `digits`
  std::vector<std::pair<int, int>> digits;
  std::vector<int> houses;
  std::vector<int> pattern;
  std::vector<Change> changes;
};

std::vector<Change> Removals(int digit, std::initializer_list<int> cells) {
  std::vector<Change> out;
  for (int c : cells) out.push_back({uint8_t(c), uint8_t(digit), false});
  return out;
}

std::vector<Change> RemovalsOf(std::initializer_list<int> digits, std::initializer_list<int> cells) {
  std::vector<Change> out;
  for (int d : digits)
    for (Change c : Removals(d, cells)) out.push_back(c);
  return out;
}

auto Key(const Change& c) { return std::tuple(c.cell, c.digit, c.placed); }

std::vector<std::tuple<uint8_t, uint8_t, bool>> Sorted(const std::vector<Change>& changes) {
  std::vector<std::tuple<uint8_t, uint8_t, bool>> out;
  for (const Change& c : changes) out.push_back(Key(c));
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> Cells(const CellSet& set) {
  std::vector<int> out;
  set.ForEach([&](int c) { out.push_back(c); });
  return out;
}

// The position a player would show: the board's digits, its candidates as notes.
Position PositionOf(const Board& b) {
  Position p;
  p.digits = b.Values();
  p.notes.emplace();
  for (int cell = 0; cell < kCells; ++cell) (*p.notes)[cell] = b.Candidates(cell);
  return p;
}

std::vector<Case> Cases() {
  auto none = [](Board&) {};
  return {
      {"full-house", none, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, {Row(0)},
       {0, 1, 2, 3, 4, 5, 6, 7}, {{8, 9, true}}},
      // The 7s of rows 3 and 4 and columns 3 and 4 leave one cell of box 5.
      {"hidden-single-box", none, {{3, 7}, {27, 7}, {44, 7}, {76, 7}}, {Box(4)}, {3, 27, 44, 76}, {{50, 7, true}}},
      {"hidden-single-row", [](Board& b) { KeepDigitOnly(b, 3, Row(2), {20}); }, {}, {Row(2)}, {}, {{20, 3, true}}},
      {"hidden-single-column", [](Board& b) { KeepDigitOnly(b, 3, Col(4), {40}); }, {}, {Col(4)}, {},
       {{40, 3, true}}},
      // Row, column and box of cell 40 hold every digit but 7.
      {"naked-single", none, {{36, 1}, {37, 2}, {38, 3}, {4, 4}, {13, 5}, {22, 6}, {30, 8}, {50, 9}},
       {Row(4), Col(4), Box(4)}, {4, 13, 22, 30, 36, 37, 38, 50}, {{40, 7, true}}},
      {"pointing", [](Board& b) { KeepDigitOnly(b, 4, Box(0), {0, 1}); }, {}, {Box(0), Row(0)}, {0, 1},
       Removals(4, {3, 4, 5, 6, 7, 8})},
      {"claiming", [](Board& b) { KeepDigitOnly(b, 6, Row(4), {39, 40}); }, {}, {Row(4), Box(4)}, {39, 40},
       Removals(6, {30, 31, 32, 48, 49, 50})},
      {"naked-pair",
       [](Board& b) {
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(1, Digits({1, 2}));
       },
       {}, {Row(0)}, {0, 1}, RemovalsOf({1, 2}, {2, 3, 4, 5, 6, 7, 8})},
      {"hidden-pair",
       [](Board& b) {
         KeepDigitOnly(b, 8, Row(0), {3, 7});
         KeepDigitOnly(b, 9, Row(0), {3, 7});
       },
       {}, {Row(0)}, {3, 7}, RemovalsOf({1, 2, 3, 4, 5, 6, 7}, {3, 7})},
      {"naked-triple",
       [](Board& b) {
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(1, Digits({2, 3}));
         b.SetCandidates(2, Digits({1, 3}));
       },
       {}, {Row(0)}, {0, 1, 2}, RemovalsOf({1, 2, 3}, {3, 4, 5, 6, 7, 8})},
      {"hidden-triple",
       [](Board& b) {
         for (int d : {7, 8, 9}) KeepDigitOnly(b, d, Row(0), {1, 4, 7});
       },
       {}, {Row(0)}, {1, 4, 7}, RemovalsOf({1, 2, 3, 4, 5, 6}, {1, 4, 7})},
      {"x-wing",
       [](Board& b) {
         KeepDigitOnly(b, 5, Row(1), {11, 16});
         KeepDigitOnly(b, 5, Row(4), {38, 43});
       },
       {}, {Row(1), Row(4), Col(2), Col(7)}, {11, 16, 38, 43},
       Removals(5, {2, 20, 29, 47, 56, 65, 74, 7, 25, 34, 52, 61, 70, 79})},
      {"xy-wing",
       [](Board& b) {
         b.SetCandidates(40, Digits({1, 2}));
         b.SetCandidates(36, Digits({1, 3}));
         b.SetCandidates(4, Digits({2, 3}));
       },
       {}, {Col(4), Row(4)}, {4, 36, 40}, Removals(3, {0})},
      {"xyz-wing",
       [](Board& b) {
         b.SetCandidates(40, Digits({1, 2, 3}));
         b.SetCandidates(41, Digits({1, 3}));
         b.SetCandidates(4, Digits({2, 3}));
       },
       {}, {Col(4), Box(4)}, {4, 40, 41}, Removals(3, {31, 49})},
      {"swordfish",
       [](Board& b) {
         KeepDigitOnly(b, 5, Row(0), {1, 4});
         KeepDigitOnly(b, 5, Row(3), {31, 34});
         KeepDigitOnly(b, 5, Row(6), {55, 61});
       },
       {}, {Row(0), Row(3), Row(6), Col(1), Col(4), Col(7)}, {1, 4, 31, 34, 55, 61},
       Removals(5, {10, 19, 37, 46, 64, 73, 13, 22, 40, 49, 67, 76, 16, 25, 43, 52, 70, 79})},
      {"w-wing",
       [](Board& b) {
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(80, Digits({1, 2}));
         KeepDigitOnly(b, 1, Row(4), {36, 44});
       },
       {}, {Row(4)}, {0, 36, 44, 80}, Removals(2, {8, 72})},
      // Conjugate 7s 2-74 (column 3), 74-80 (row 9), 80-17 (column 9): 2 and 17 differ in colour.
      {"simple-colouring",
       [](Board& b) {
         KeepDigitOnly(b, 7, Col(2), {2, 74});
         KeepDigitOnly(b, 7, Row(8), {74, 80});
         KeepDigitOnly(b, 7, Col(8), {17, 80});
       },
       {}, {}, {2, 17, 74, 80}, Removals(7, {6, 7, 9, 10})},
      // The same without the link in row 9: 2 = 74 - 80 = 17, so 2 or 17 holds the 7.
      {"x-chain",
       [](Board& b) {
         KeepDigitOnly(b, 7, Col(2), {2, 74});
         KeepDigitOnly(b, 7, Col(8), {17, 80});
       },
       {}, {}, {2, 17, 74, 80}, Removals(7, {6, 7, 9, 10})},
      {"xy-chain",
       [](Board& b) {
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(4, Digits({2, 3}));
         b.SetCandidates(40, Digits({3, 4}));
         b.SetCandidates(44, Digits({1, 4}));
       },
       {}, {}, {0, 4, 40, 44}, Removals(1, {8, 36})},
  };
}

TEST(NextStep, EachTechniqueIsTheSimplestStepOfItsPosition) {
  std::set<std::string_view> covered;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.key);
    Grid digits{};
    for (auto [cell, d] : c.digits) digits[cell] = uint8_t(d);
    Board b(digits);
    c.setup(b);
    const Position position = PositionOf(b);
    const std::optional<Step> step = FindNextStep(position);
    ASSERT_TRUE(step);
    EXPECT_EQ(StepKey(*step), c.key);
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
  }
  // One position for every technique of the ladder up to the XY-chain.
  for (std::string_view key : StepKeys()) {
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
  EXPECT_EQ(seen.size(), 22u);
}

TEST(NextStep, NothingOnAFullBoardAClashOrAnOpenBoard) {
  ShippedLevel level;
  ASSERT_TRUE(ReadShippedLevel("Easy", 0, level));
  Position full;
  full.digits = level.solution;
  EXPECT_FALSE(FindNextStep(full));
  Position clash;
  clash.digits[0] = clash.digits[1] = 5;
  EXPECT_FALSE(FindNextStep(clash));
  EXPECT_FALSE(FindNextStep(Position{}));  // no technique applies to an empty board
}

TEST(BoardView, DigitsNotesAndTheFirstWrongEntry) {
  ShippedLevel level;
  ASSERT_TRUE(ReadShippedLevel("Medium", 3, level));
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
    return g;
  };
  auto noteAll = [](DataBlock& b, int) {
    if (b.num == 0) b.hintNum.fill(true);
  };
  int firstEmpty = 0;
  while (level.puzzle[firstEmpty] != 0) ++firstEmpty;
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
         if (b.num == 0) b.hintNum[b.andNum - 1] = true;
       },
       true, -1},
      {"one cell lacks its digit",
       [&](DataBlock& b, int cell) {
         noteAll(b, cell);
         if (cell == firstEmpty) b.hintNum[b.andNum - 1] = false;
       },
       false, -1},
      {"a wrong digit is no digit and has no notes",
       [&](DataBlock& b, int cell) {
         noteAll(b, cell);
         if (cell == firstEmpty) {
           b.num = wrongDigit;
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
      const bool right = level.puzzle[cell] != 0 || (cell == firstEmpty && std::string(row.name) == "a right entry is a digit");
      EXPECT_EQ(view.position.digits[cell], right ? level.solution[cell] : 0) << cell;
    }
  }
  EXPECT_EQ(ViewOf(DataGame{}).position.digits, Grid{});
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
        EXPECT_TRUE(asked && asked->technique == step.technique && Sorted(asked->changes) == Sorted(step.changes));
        const std::string fault = StepFault(step, level.solution);
        EXPECT_EQ(fault, "");
        return fault.empty();
      });
      EXPECT_TRUE(full);
      ++walked;
    }
  }
  EXPECT_EQ(walked, 80);
}

TEST(NextStep, AFaultNamesTheTechniqueAndTheCell) {
  Grid solution{};
  solution[12] = 4;
  Step placed;
  placed.technique = Technique::NakedSingle;
  placed.changes = {{12, 7, true}};
  EXPECT_EQ(StepFault(placed, solution), "naked single placed 7 in cell 12, whose solution digit is 4");
  Step removed;
  removed.technique = Technique::XWing;
  removed.changes = {{12, 5, false}, {12, 4, false}};
  EXPECT_EQ(StepFault(removed, solution), "x-wing removed the solution digit 4 of cell 12");
  removed.changes.pop_back();
  EXPECT_EQ(StepFault(removed, solution), "");
}

}  // namespace
}  // namespace sudoku::logic
