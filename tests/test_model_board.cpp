// The board's rules on the plain board value: digits, notes, the eraser, filling the notes,
// undo and redo, candidates, a digit's places and a finished board. No widgets.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/board.h"

using namespace sudoku;

namespace {

// A solved grid: row r is the digits shifted by 3r + r/3.
int Solution(int i) { return (RowOf(i) * 3 + RowOf(i) / 3 + ColOf(i)) % 9 + 1; }

// The solved grid with every cell given except `empty`.
Board Puzzle(const std::set<int>& empty) {
  Board b;
  for (int i = 0; i < 81; ++i) {
    b.solution[i] = Solution(i);
    b.givens[i] = empty.count(i) == 0;
    b.digits[i] = b.givens[i] ? Solution(i) : 0;
  }
  return b;
}

// An empty board (solution the grid above) with a few digits entered by the player.
Board Sparse(const std::vector<std::pair<int, int>>& entries) {
  Board b = Puzzle({});
  for (int i = 0; i < 81; ++i) {
    b.givens[i] = false;
    b.digits[i] = 0;
  }
  for (auto [i, d] : entries) b.digits[i] = d;
  return b;
}

std::vector<int> Cells(const State& step) {
  std::vector<int> out;
  for (const BlockState& s : step.blockStates) out.push_back(s.index);
  return out;
}

Notes NotesOf(std::initializer_list<int> digits) {
  Notes n{};
  for (int d : digits) n[d - 1] = true;
  return n;
}

const std::set<int> kOpen{0, 1, 2, 9, 10, 40, 80};

TEST(BoardRules, PlaceRecordsTheCellThenEachNeighbourWhoseNoteWent) {
  const int d = Solution(10);
  // 9 shares row and box with 10, 1 column and box, 0 only the box; 40 is unrelated.
  struct Case {
    const char* name;
    bool removeAround;
    std::vector<int> step;
    std::set<int> notesLeft;
  } cases[] = {
      {"with removal", true, {10, 9, 1, 0}, {40}},
      {"without removal", false, {10}, {0, 1, 9, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = Puzzle(kOpen);
    for (int i : {0, 1, 9, 40, 10}) b.notes[i][d - 1] = true;
    Board before = b;
    auto step = Place(b, 10, d, c.removeAround);
    ASSERT_TRUE(step);
    EXPECT_EQ(Cells(*step), c.step);
    EXPECT_EQ(b.digits[10], d);
    EXPECT_EQ(b.notes[10], Notes{});
    for (int i : {0, 1, 9, 40}) EXPECT_EQ(b.notes[i][d - 1], c.notesLeft.count(i) > 0) << i;
    // The step holds each cell as it was: undoing it gives the board back.
    EXPECT_EQ(step->blockStates[0].hintValue, before.notes[10]);
    Undo(b, *step);
    EXPECT_EQ(b, before);
  }
}

TEST(BoardRules, MovesThatChangeNothingRecordNothing) {
  const Board start = [] {
    Board b = Puzzle(kOpen);
    b.digits[1] = Solution(1);
    return b;
  }();
  struct Case {
    const char* name;
    std::optional<State> (*move)(Board&);
  } cases[] = {
      {"the digit the cell holds", [](Board& b) { return Place(b, 1, Solution(1), true); }},
      {"a digit on a given", [](Board& b) { return Place(b, 3, Solution(3) % 9 + 1, true); }},
      {"digit 0", [](Board& b) { return Place(b, 0, 0, true); }},
      {"digit 10", [](Board& b) { return Place(b, 0, 10, true); }},
      {"a cell off the board", [](Board& b) { return Place(b, 81, 1, true); }},
      {"a note on a given", [](Board& b) { return ToggleNote(b, 3, 1); }},
      {"a note placed in the row", [](Board& b) { return ToggleNote(b, 0, Solution(3)); }},
      {"erasing a given", [](Board& b) { return Erase(b, 3); }},
  };
  for (const Case& c : cases) {
    Board b = start;
    EXPECT_FALSE(c.move(b)) << c.name;
    EXPECT_EQ(b, start) << c.name;
  }
}

TEST(BoardRules, AWrongDigitIsPlacedLikeARightOne) {
  Board b = Puzzle(kOpen);
  const int wrong = Solution(0) % 9 + 1;
  b.notes[0] = NotesOf({1, 2});
  ASSERT_TRUE(Place(b, 0, wrong, true));
  EXPECT_TRUE(IsWrong(b, 0));
  EXPECT_FALSE(IsRight(b, 0));
  EXPECT_EQ(b.notes[0], Notes{});
  ASSERT_TRUE(Place(b, 0, Solution(0), true));  // a wrong digit replaced
  EXPECT_TRUE(IsRight(b, 0));
}

TEST(BoardRules, NotesToggleEmptyTheCellAndAreRefusedWhereANeighbourHoldsTheDigit) {
  Board b = Sparse({{4, 5}, {36, 7}, {20, 9}, {10, 5}, {30, 3}});
  b.digits[0] = 2;  // the player's own digit goes when a note is written
  auto step = ToggleNote(b, 0, 1);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->blockStates[0].value, 2);
  EXPECT_EQ(b.digits[0], 0);
  EXPECT_EQ(b.notes[0], NotesOf({1}));
  ASSERT_TRUE(ToggleNote(b, 0, 1));
  EXPECT_EQ(b.notes[0], Notes{});

  struct Case {
    int digit;
    Unit unit;
  } cases[] = {{5, Unit::Row}, {7, Unit::Column}, {9, Unit::Box}, {3, Unit::None}, {1, Unit::None}};
  // 5 is in the row (cell 4) and the box (cell 10): the row is named first.
  for (Case c : cases) {
    EXPECT_EQ(UnitHolding(b, 0, c.digit), c.unit) << c.digit;
    Board t = b;
    EXPECT_EQ(ToggleNote(t, 0, c.digit).has_value(), c.unit == Unit::None) << c.digit;
  }
  // A wrong digit refuses the note too: it is a placed digit.
  b.digits[8] = 3;
  EXPECT_EQ(UnitHolding(b, 0, 3), Unit::Row);
}

TEST(BoardRules, EraseRecordsAStepEvenOnAnEmptyCell) {
  Board b = Puzzle(kOpen);
  b.notes[9] = NotesOf({4});
  b.digits[2] = Solution(2);
  for (int i : {2, 9, 9}) {
    auto step = Erase(b, i);
    ASSERT_TRUE(step) << i;
    EXPECT_EQ(Cells(*step), std::vector<int>{i});
    EXPECT_EQ(b.digits[i], 0);
    EXPECT_EQ(b.notes[i], Notes{});
  }
}

TEST(BoardRules, UndoReturnsTheStepThatRedoesIt) {
  Board b = Puzzle(kOpen);
  const int d = Solution(10);
  for (int i : {0, 1, 9}) b.notes[i][d - 1] = true;
  const Board before = b;
  State step = *Place(b, 10, d, true);
  const Board after = b;
  State redo = Undo(b, step);
  EXPECT_EQ(b, before);
  EXPECT_EQ(Cells(redo), Cells(step));
  State undoAgain = Redo(b, redo);
  EXPECT_EQ(b, after);
  Undo(b, undoAgain);
  EXPECT_EQ(b, before);
  // An entry outside the board is skipped, in both directions.
  State odd;
  odd.AddBlockState(81, 5, {});
  odd.AddBlockState(0, 4, {});
  EXPECT_EQ(Cells(Undo(b, odd)), std::vector<int>{0});
  EXPECT_EQ(b.digits[0], 4);
}

TEST(BoardRules, CandidatesAndPlacesFollowThePlacedDigits) {
  Board b = Sparse({{4, 5}, {36, 7}, {20, 9}, {60, 8}});
  EXPECT_EQ(Candidates(b, 0), (NotesOf({1, 2, 3, 4, 6, 8})));  // 8 sits in another box, row, column
  EXPECT_EQ(Candidates(b, 80), (NotesOf({1, 2, 3, 4, 5, 6, 7, 9})));
  EXPECT_EQ(Candidates(b, 4), NotesOf({1, 2, 3, 4, 5, 6, 7, 8, 9}));  // its own digit counts not
  // 9 at 20 leaves box 0, row 2 and column 2; the filled cells are no places.
  auto places = PlacesOf(b, 9);
  for (int i = 0; i < 81; ++i) {
    bool blocked = BoxOf(i) == 0 || RowOf(i) == 2 || ColOf(i) == 2 || b.digits[i] != 0;
    EXPECT_EQ(places[i], !blocked) << i;
  }
  EXPECT_EQ(Candidates(b, 4), (NotesOf({1, 2, 3, 4, 5, 6, 7, 8, 9})));  // its own digit counts not
  // On the puzzle, a digit with its last three cells open has exactly those as places.
  Board p = Puzzle({0, 15, 21});
  ASSERT_TRUE(Solution(0) == 1 && Solution(15) == 1 && Solution(21) == 1);
  std::array<bool, 81> three{};
  three[0] = three[15] = three[21] = true;
  EXPECT_EQ(PlacesOf(p, 1), three);
  EXPECT_EQ(PlacesOf(p, 2), (std::array<bool, 81>{}));  // every 2 is placed
}

TEST(BoardRules, FillNotesAddsTheMissingCandidatesOnceAndUndoesAsOneStep) {
  Board b = Sparse({{4, 5}, {36, 7}, {20, 9}});
  b.notes[0] = NotesOf({5});  // a note the digits rule out stays: filling only adds
  b.givens[80] = true;        // a given cell gains nothing
  b.digits[80] = Solution(80);
  const Board before = b;
  auto step = FillNotes(b, 4);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->blockStates.front().index, 4);  // the selected cell first, though unchanged
  EXPECT_EQ(b.notes[4], Notes{});
  EXPECT_EQ(b.notes[0], (NotesOf({1, 2, 3, 4, 5, 6, 8})));
  for (int i = 0; i < 81; ++i) {
    if (b.digits[i] != 0) continue;
    Notes want = Candidates(b, i);
    for (int d = 0; d < 9; ++d) EXPECT_TRUE(!want[d] || b.notes[i][d]) << i << " lacks " << d + 1;
  }
  EXPECT_EQ(step->blockStates.size(), 1u + 81 - 4);  // every empty cell, and the selected one
  EXPECT_FALSE(FillNotes(b, 4));  // nothing left to add
  Undo(b, *step);
  EXPECT_EQ(b, before);
  auto noSelection = FillNotes(b, -1);
  ASSERT_TRUE(noSelection);
  EXPECT_EQ(noSelection->blockStates.front().index, 0);
}

TEST(BoardRules, ACompleteBoardAndTheRightCounts) {
  Board solved = Puzzle({});
  EXPECT_TRUE(IsComplete(solved));
  EXPECT_EQ(RightCounts(solved), (std::array<int, 10>{0, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  Board open = Puzzle({40});
  EXPECT_FALSE(IsComplete(open));
  Board wrong = open;
  wrong.digits[40] = Solution(40) % 9 + 1;
  EXPECT_FALSE(IsComplete(wrong));
  EXPECT_EQ(RightCounts(wrong)[Solution(40)], 8);
  EXPECT_EQ(RightCounts(wrong)[wrong.digits[40]], 9);  // the wrong 40 counts not
  EXPECT_FALSE(IsComplete(Board{}));
}

TEST(BoardRules, RecordsInAndOut) {
  Board b = Puzzle(kOpen);
  b.digits[1] = 4;
  b.notes[2] = NotesOf({1, 9});
  DataGame game = ToDataGame(b);
  ASSERT_EQ(game.blocks.size(), 81u);
  EXPECT_EQ(game.blocks[2], (DataBlock{0, true, Solution(2), NotesOf({1, 9})}));
  EXPECT_EQ(game.blocks[3], (DataBlock{Solution(3), false, Solution(3), {}}));
  EXPECT_EQ(BoardFrom(game), b);
  // A short record writes only its cells.
  DataGame one;
  one.blocks.push_back(DataBlock{7, true, 7, {}});
  Board over = b;
  ApplyGame(over, one);
  EXPECT_EQ(CellRecord(over, 0), one.blocks[0]);
  EXPECT_EQ(CellRecord(over, 2), CellRecord(b, 2));
  EXPECT_EQ(CellRecord(Board{}, 5), DataBlock{});  // a new board is all new records
}

}  // namespace
