/*
 * Builds boards for single solving steps and holds the result expected from each. StepCases pairs
 * a recipe with its expected houses, pattern and changes, and Make turns the recipe into a Board.
 * PositionOf carries that board over to the digits and notes of a Position, while Sorted and Cells
 * turn changes and cell sets into plain vectors that can be compared. Cells run row by row from 0,
 * so cell 40 is row 4, column 4, and Row, Col and Box also count from 0.
 */
#pragma once

// One position per technique of the next-step ladder, where that technique is the simplest
// step, with the houses, pattern and changes it must show (shared by the engine's and the
// coach's tests).

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "logic/next_step.h"
#include "logic_fixtures.h"

namespace sudoku::logic::testing {

// The table fills this by position, so the order of the fields matters.
struct StepCase {
  const char* key;
  std::function<void(Board&)> setup;  // on an open board, or one with digits from `digits`
  std::vector<std::pair<int, int>> digits;
  std::vector<int> houses;
  std::vector<int> pattern;
  std::vector<Change> changes;

  // Digits go into the grid first, so `setup` strikes candidates from a board that already
  // accounts for them. `setup` must hold a function, as calling an empty one throws.
  Board Make() const {
    Grid grid{};
    for (auto [cell, d] : digits) grid[cell] = uint8_t(d);
    Board b(grid);
    setup(b);
    return b;
  }
};

inline std::vector<Change> Removals(int digit, std::initializer_list<int> cells) {
  std::vector<Change> out;
  for (int c : cells) out.push_back({uint8_t(c), uint8_t(digit), false});
  return out;
}

// Pairs every digit with every cell, digit by digit: {1, 2} over seven cells gives 14 changes.
inline std::vector<Change> RemovalsOf(std::initializer_list<int> digits, std::initializer_list<int> cells) {
  std::vector<Change> out;
  for (int d : digits)
    for (Change c : Removals(d, cells)) out.push_back(c);
  return out;
}

inline auto Key(const Change& c) { return std::tuple(c.cell, c.digit, c.placed); }

// Orders by cell, then digit, so lists built digit by digit and cell by cell compare equal.
// Duplicates stay and still make a difference.
inline std::vector<std::tuple<uint8_t, uint8_t, bool>> Sorted(const std::vector<Change>& changes) {
  std::vector<std::tuple<uint8_t, uint8_t, bool>> out;
  for (const Change& c : changes) out.push_back(Key(c));
  std::sort(out.begin(), out.end());
  return out;
}

inline std::vector<int> Cells(const CellSet& set) {
  std::vector<int> out;
  set.ForEach([&](int c) { out.push_back(c); });
  return out;
}

// The position a player would show: the board's digits, its candidates as notes.
inline Position PositionOf(const Board& b) {
  Position p;
  p.digits = b.Values();
  // The notes must exist before the loop writes through them.
  p.notes.emplace();
  for (int cell = 0; cell < kCells; ++cell) (*p.notes)[cell] = b.Candidates(cell);
  return p;
}

inline std::vector<StepCase> StepCases() {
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
         // The two cells share box 0 as well, but only the removals along the row are expected.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(1, Digits({1, 2}));
       },
       {}, {Row(0)}, {0, 1}, RemovalsOf({1, 2}, {2, 3, 4, 5, 6, 7, 8})},
      {"hidden-pair",
       [](Board& b) {
         // Cells 3 and 7 lie in different boxes; in one box, each digit alone would already form a
         // claiming step.
         KeepDigitOnly(b, 8, Row(0), {3, 7});
         KeepDigitOnly(b, 9, Row(0), {3, 7});
       },
       {}, {Row(0)}, {3, 7}, RemovalsOf({1, 2, 3, 4, 5, 6, 7}, {3, 7})},
      {"naked-triple",
       [](Board& b) {
         // No cell needs all three digits: three cells that share three digits between them use
         // them all up.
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
         // Each row puts its 5 in column 2 or 7, and the two must differ, so both columns are used
         // up.
         KeepDigitOnly(b, 5, Row(1), {11, 16});
         KeepDigitOnly(b, 5, Row(4), {38, 43});
       },
       {}, {Row(1), Row(4), Col(2), Col(7)}, {11, 16, 38, 43},
       Removals(5, {2, 20, 29, 47, 56, 65, 74, 7, 25, 34, 52, 61, 70, 79})},
      {"xy-wing",
       [](Board& b) {
         // If 40 is 1, 36 becomes 3; if it is 2, 4 becomes 3. Cell 0 sees both 36 and 4.
         b.SetCandidates(40, Digits({1, 2}));
         b.SetCandidates(36, Digits({1, 3}));
         b.SetCandidates(4, Digits({2, 3}));
       },
       {}, {Col(4), Row(4)}, {4, 36, 40}, Removals(3, {0})},
      {"xyz-wing",
       [](Board& b) {
         // The pivot can be 3 itself, so a removal must see all three cells, which leaves only 31
         // and 49.
         b.SetCandidates(40, Digits({1, 2, 3}));
         b.SetCandidates(41, Digits({1, 3}));
         b.SetCandidates(4, Digits({2, 3}));
       },
       {}, {Col(4), Box(4)}, {4, 40, 41}, Removals(3, {31, 49})},
      {"swordfish",
       [](Board& b) {
         // Each row uses just two of the three columns, and no two rows use the same pair, which
         // would be an x-wing.
         KeepDigitOnly(b, 5, Row(0), {1, 4});
         KeepDigitOnly(b, 5, Row(3), {31, 34});
         KeepDigitOnly(b, 5, Row(6), {55, 61});
       },
       {}, {Row(0), Row(3), Row(6), Col(1), Col(4), Col(7)}, {1, 4, 31, 34, 55, 61},
       Removals(5, {10, 19, 37, 46, 64, 73, 13, 22, 40, 49, 67, 76, 16, 25, 43, 52, 70, 79})},
      {"w-wing",
       [](Board& b) {
         // The 1 of row 4 is in 36 or 44, which forces a 2 into 0 or 80 respectively. Cells 8 and
         // 72 see both ends.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(80, Digits({1, 2}));
         KeepDigitOnly(b, 1, Row(4), {36, 44});
       },
       {}, {Row(4)}, {0, 36, 44, 80}, Removals(2, {8, 72})},
      // Conjugate 7s 2-74 (column 3), 74-80 (row 9), 80-17 (column 9): 2 and 17 differ in colour.
      {"simple-colouring",
       [](Board& b) {
         // Cells 8 and 11 also see both 2 and 17, but these lines already took their 7s, so they
         // are not among the removals.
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
         // If 0 is not 1 it is 2, so 4 is 3, 40 is 4 and 44 is 1. One end is therefore 1, and 8
         // and 36 see both.
         b.SetCandidates(0, Digits({1, 2}));
         b.SetCandidates(4, Digits({2, 3}));
         b.SetCandidates(40, Digits({3, 4}));
         b.SetCandidates(44, Digits({1, 4}));
       },
       {}, {}, {0, 4, 40, 44}, Removals(1, {8, 36})},
  };
}

}  // namespace sudoku::logic::testing
