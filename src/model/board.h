#pragma once

// The board as a plain value, and the rules of the game's moves as functions over it: what a
// digit, a note, the eraser, a hint, filling the notes, an undo and a redo do to the board, the
// candidates of a cell, where a digit can still go and when a board is finished. The board
// controller calls these and then repaints; the cells only show the value.

#include <array>
#include <optional>

#include "model/data_game.h"
#include "model/geometry.h"
#include "model/state_record.h"

namespace sudoku {

namespace board_detail {
constexpr std::array<int, 81> Filled(int v) {
  std::array<int, 81> a{};
  for (int& x : a) x = v;
  return a;
}
}  // namespace board_detail

struct Board {
  std::array<bool, 81> givens{};                         // a given digit of the puzzle
  std::array<int, 81> digits{};                          // digit now in the cell, 0 = empty
  std::array<int, 81> solution = board_detail::Filled(1);  // the cell's digit in the solution
  std::array<Notes, 81> notes{};                         // pencil notes, element d-1 = note d
  friend bool operator==(const Board&, const Board&) = default;
};

// ---- records in and out ----
DataBlock CellRecord(const Board& board, int i);
void SetCell(Board& board, int i, const DataBlock& record);
// Writes the first 81 entries of `game` into `board`; cells beyond a short game keep theirs.
void ApplyGame(Board& board, const DataGame& game);
Board BoardFrom(const DataGame& game);
DataGame ToDataGame(const Board& board);

// ---- what the board shows ----
constexpr bool IsWrongEntry(int digit, int solution) { return digit != 0 && digit != solution; }
constexpr bool IsRightEntry(int digit, int solution) { return digit != 0 && digit == solution; }
bool IsWrong(const Board& board, int i);
bool IsRight(const Board& board, int i);
// Every cell holds its solution digit.
bool IsComplete(const Board& board);
// Element d (1-9) counts the cells that hold d as a right entry; element 0 is unused.
std::array<int, 10> RightCounts(const Board& board);

// The first of cell i's row, column and box (looked at in that order) where another cell holds
// digit d; None when no neighbour holds it.
enum class Unit { None, Row, Column, Box };
Unit UnitHolding(const Board& board, int i, int d);
// The digits no neighbour of cell i holds: its candidates as the placed digits (right or wrong)
// leave them, whatever the cell holds itself.
Notes Candidates(const Board& board, int i);
// The empty cells where digit d can still go as the placed digits leave it.
std::array<bool, 81> PlacesOf(const Board& board, int d);

// ---- moves ----
// Each returns the undo step it recorded (the acted cell as it was before, then every other cell
// the move changed, as it was before), or nothing when the move changes nothing and records no
// step. A given cell never changes.

// Enters digit d into cell i: its notes go, and with `removeNotesAround` the note d of its
// neighbours (row, then column, then box). Nothing when the cell already holds d.
std::optional<State> Place(Board& board, int i, int d, bool removeNotesAround);
// Toggles note d of cell i and empties the cell; refused (nothing) when a neighbour holds d.
std::optional<State> ToggleNote(Board& board, int i, int d);
// Empties cell i and clears its notes; a step even when it was empty already.
std::optional<State> Erase(Board& board, int i);
// Adds to every empty cell the candidates it lacks among its notes. `acted` (the selected cell,
// or -1) comes first in the step even when it is not changed, so that undoing the step selects
// it again. Nothing when no cell gains a note.
std::optional<State> FillNotes(Board& board, int acted);
// Clears note d in the row, then the column, then the box of cell i, recording each changed
// neighbour in `step` (once, even when it is in two of the lists).
void RemoveNotesAround(Board& board, int i, int d, State& step);
// Writes each entry of `step` back into the board (entries outside the board are skipped) and
// returns the step that takes it forward again: the same cells as they were just before.
State Undo(Board& board, const State& step);
inline State Redo(Board& board, const State& step) { return Undo(board, step); }

}  // namespace sudoku
