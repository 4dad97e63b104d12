// Each technique on a small position laid out on an open board: what it must place or remove,
// and positions where it must find nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "logic/techniques.h"
#include "logic_positions.h"

namespace sudoku::logic {
namespace {

using namespace testing;

using Setup = std::function<void(Board&)>;
using Finder = std::function<bool(Board&, Step&)>;

// One row of the table. The setup narrows an open board, the finder runs one technique on it, and
// an empty expected list also means that the finder must return false.
struct Case {
  const char* name;
  Setup setup;
  Finder find;
  std::vector<Change> expected;  // empty: the technique finds nothing
};

std::vector<Change> Join(std::vector<Change> a, const std::vector<Change>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The order in which a technique reports its changes is not part of its contract, so both lists
// are sorted by Key before they are compared index by index.
void SortChanges(std::vector<Change>& changes) {
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return Key(a) < Key(b); });
}

// Digit 7 on strong links 0-8 (row 0), 8-80 (column 8), 80-72 (row 8): either 0 or 72 holds
// it, so the rest of column 0 cannot.
void SevenChain(Board& b) {
  KeepDigitOnly(b, 7, Row(0), {0, 8});
  KeepDigitOnly(b, 7, Col(8), {8, 80});
  KeepDigitOnly(b, 7, Row(8), {72, 80});
}
// These are the cells of column 0 between the two ends of the chain, 0 and 72, and each sees both.
// Colouring and the x-chain must reach the same result from the same position.
const std::vector<Change> kSevenChainRemovals = Removals(7, {9, 18, 27, 36, 45, 54, 63});

// The three rows use columns 1 and 4, 4 and 7, and 1 and 7. Together they cover just three
// columns, which makes a swordfish, but no two rows share both columns, so the same board also
// serves as the x-wing counterexample.
void SwordfishOnFive(Board& b) {
  KeepDigitOnly(b, 5, Row(0), {1, 4});
  KeepDigitOnly(b, 5, Row(3), {31, 34});
  KeepDigitOnly(b, 5, Row(6), {55, 61});
}

// Cells are numbered row by row, so cell 40 is row 4, column 4. Finders that take a size are
// wrapped in a lambda that fixes it.
std::vector<Case> Cases() {
  return {
      {"naked single", [](Board& b) { b.SetCandidates(40, Digits({7})); }, ApplyNakedSingle,
       {{40, 7, true}}},
      {"hidden single in a box", [](Board& b) { KeepDigitOnly(b, 3, Box(4), {40}); },
       ApplyHiddenSingleBox, {{40, 3, true}}},
      {"hidden single in a row", [](Board& b) { KeepDigitOnly(b, 3, Row(2), {20}); },
       ApplyHiddenSingleLine, {{20, 3, true}}},
      {"a row single is no box single", [](Board& b) { KeepDigitOnly(b, 3, Row(2), {20}); },
       ApplyHiddenSingleBox, {}},
      {"pointing", [](Board& b) { KeepDigitOnly(b, 4, Box(0), {0, 1}); }, ApplyPointing,
       Removals(4, {3, 4, 5, 6, 7, 8})},
      {"pointing needs one line", [](Board& b) { KeepDigitOnly(b, 4, Box(0), {0, 10}); },
       ApplyPointing, {}},
      {"claiming", [](Board& b) { KeepDigitOnly(b, 6, Row(4), {39, 40}); }, ApplyClaiming,
       Removals(6, {30, 31, 32, 48, 49, 50})},
      {"naked pair",
       [](Board& b) {
         // Cells 0 and 1 share box 0 as well as row 0, yet the expected removals name only the
         // row: a step covers one unit.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(1, Digits({1, 2}));
       },
       [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 2); },
       Join(Removals(1, {2, 3, 4, 5, 6, 7, 8}), Removals(2, {2, 3, 4, 5, 6, 7, 8}))},
      {"hidden pair",
       [](Board& b) {
         // With 8 and 9 confined to cells 3 and 7, those two cells have no room for another digit
         // and lose 1 to 7, which is 14 removals.
         KeepDigitOnly(b, 8, Row(0), {3, 7});
         KeepDigitOnly(b, 9, Row(0), {3, 7});
       },
       [](Board& b, Step& s) { return ApplyHiddenSubset(b, s, 2); },
       [] {
         std::vector<Change> out;
         for (int d = 1; d <= 7; ++d) out = Join(out, Removals(d, {3, 7}));
         return out;
       }()},
      {"naked triple",
       [](Board& b) {
         // No cell needs to hold all three digits. It is enough that the three cells together use
         // only 1, 2 and 3.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(1, Digits({2, 3}));
         b.SetCandidates(2, Digits({1, 3}));
       },
       [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 3); },
       Join(Join(Removals(1, {3, 4, 5, 6, 7, 8}), Removals(2, {3, 4, 5, 6, 7, 8})),
            Removals(3, {3, 4, 5, 6, 7, 8}))},
      {"three cells of a naked triple are no naked pair",
       [](Board& b) {
         // Any two of these cells already hold three digits between them, so a search for size 2
         // must come back empty.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(1, Digits({2, 3}));
         b.SetCandidates(2, Digits({1, 3}));
       },
       [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 2); }, {}},
      {"x-wing",
       [](Board& b) {
         // Both rows have 5 only in columns 2 and 7, so the two rows use up the 5 of both columns
         // and the other seven cells of each lose it.
         KeepDigitOnly(b, 5, Row(1), {11, 16});
         KeepDigitOnly(b, 5, Row(4), {38, 43});
       },
       [](Board& b, Step& s) { return ApplyFish(b, s, 2); },
       Removals(5, {2, 20, 29, 47, 56, 65, 74, 7, 25, 34, 52, 61, 70, 79})},
      {"swordfish", SwordfishOnFive, [](Board& b, Step& s) { return ApplyFish(b, s, 3); },
       Removals(5, {10, 19, 37, 46, 64, 73, 13, 22, 40, 49, 67, 76, 16, 25, 43, 52, 70, 79})},
      {"a swordfish is no x-wing", SwordfishOnFive,
       [](Board& b, Step& s) { return ApplyFish(b, s, 2); }, {}},
      {"xy-wing",
       [](Board& b) {
         // If the pivot 40 is 1, cell 36 becomes 3; if it is 2, cell 4 becomes 3. Cell 0 sees both
         // wings and loses 3 either way.
         b.SetCandidates(40, Digits({1, 2}));
         b.SetCandidates(36, Digits({1, 3}));
         b.SetCandidates(4, Digits({2, 3}));
       },
       ApplyXYWing, Removals(3, {0})},
      {"xyz-wing",
       [](Board& b) {
         // Here the pivot may be 3 itself, so a cell must see all three to lose it. That leaves 31
         // and 49, in the pivot's box and column.
         b.SetCandidates(40, Digits({1, 2, 3}));
         b.SetCandidates(41, Digits({1, 3}));
         b.SetCandidates(4, Digits({2, 3}));
       },
       ApplyXYZWing, Removals(3, {31, 49})},
      {"w-wing",
       [](Board& b) {
         // If cells 0 and 80 were both 1, neither 36 nor 44 could be 1 and row 4 would have no
         // place for it. One end is therefore 2, and 8 and 72 see both.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(80, Digits({1, 2}));
         KeepDigitOnly(b, 1, Row(4), {36, 44});
       },
       ApplyWWing, Removals(2, {8, 72})},
      {"w-wing needs the strong link",
       [](Board& b) {
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(80, Digits({1, 2}));
         // The third place, 43, sees neither end, so both ends can be 1 and nothing follows.
         KeepDigitOnly(b, 1, Row(4), {36, 43, 44});
       },
       ApplyWWing, {}},
      {"simple colouring", SevenChain, ApplySimpleColouring, kSevenChainRemovals},
      {"x-chain", SevenChain, ApplyXChain, kSevenChainRemovals},
      {"xy-chain",
       [](Board& b) {
         // If cell 0 is not 1 it is 2, then 4 is 3, 40 is 4 and 44 is 1. One end holds 1 in any
         // case.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(4, Digits({2, 3}));
         b.SetCandidates(40, Digits({3, 4}));
         b.SetCandidates(44, Digits({1, 4}));
       },
       ApplyXYChain, Removals(1, {8, 36})},
      {"an open chain of bivalue cells proves nothing",
       [](Board& b) {
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(4, Digits({2, 3}));
         b.SetCandidates(40, Digits({3, 4}));
         // The ends now leave 1 and 5 over, so they share no digit that could be removed.
         b.SetCandidates(44, Digits({5, 4}));
       },
       ApplyXYChain, {}},
  };
}

TEST(Techniques, FindExactlyTheirDeductions) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Board b;
    c.setup(b);
    const Board before = b;
    Step step;
    const bool found = c.find(b, step);
    ASSERT_EQ(found, !c.expected.empty());
    std::vector<Change> expected = c.expected;
    SortChanges(expected);
    SortChanges(step.changes);
    // This must stop the test, because the loop below indexes both lists up to the same size.
    ASSERT_EQ(step.changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(Key(step.changes[i]), Key(expected[i])) << "change " << i;
    }
    // The board holds exactly what the step recorded.
    for (const Change& ch : step.changes) {
      if (ch.placed) {
        EXPECT_EQ(b.Value(ch.cell), ch.digit);
      } else {
        // The copy taken before the search shows that a recorded removal took away a real
        // candidate and is not an empty entry.
        EXPECT_TRUE(before.Has(ch.cell, ch.digit));
        EXPECT_FALSE(b.Has(ch.cell, ch.digit));
      }
    }
    if (!found) {
      for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(b.Candidates(cell), before.Candidates(cell));
    }
  }
}

TEST(Board, PlacingADigitClearsItFromPeersAndUnits) {
  Board b(PuzzleOf(kSinglesPuzzle));
  const int cell = 0;  // empty in the fixture
  ASSERT_EQ(b.Value(cell), 0);
  const Grid solution = SolutionOf(PuzzleOf(kSinglesPuzzle));
  const int digit = solution[cell];
  ASSERT_TRUE(b.Has(cell, digit));
  b.Place(cell, digit);
  EXPECT_EQ(b.Candidates(cell), 0);
  PeerSet(cell).ForEach([&](int peer) { EXPECT_FALSE(b.Has(peer, digit)) << peer; });
  EXPECT_TRUE(b.Placed(digit, Row(0)));
  EXPECT_TRUE(b.Placed(digit, Col(0)));
  EXPECT_TRUE(b.Placed(digit, Box(0)));
  // The board also answers by digit, and that view must agree with the candidates of the cells.
  EXPECT_FALSE(b.CellsWith(digit).Has(cell));
  EXPECT_TRUE((b.CellsWith(digit) & PeerSet(cell)).Empty());
}

TEST(Board, ClashingGivensAreAContradiction) {
  Grid puzzle{};
  puzzle[0] = 5;
  puzzle[8] = 5;  // same row
  EXPECT_TRUE(Board(puzzle).HasContradiction());
  puzzle[8] = 6;
  EXPECT_FALSE(Board(puzzle).HasContradiction());
}

}  // namespace
}  // namespace sudoku::logic
