/*
 * Converts boards to and from saved records, answers questions about the digits on them, and
 * carries out moves. A move checks that it is allowed, captures the cells it touches in a State,
 * then writes to the board. The capture has to come before the write, or the step would hold the
 * new values. Undo writes such a State back and returns its opposite, so a redo is the same
 * operation. Nothing is kept here between calls.
 */
#include "model/board.h"

namespace sudoku {

DataBlock CellRecord(const Board& board, int i) {
  // The record says whether the cell can be edited, the opposite of `givens`, so the flag is
  // inverted here and again in SetCell.
  return DataBlock{board.digits[i], !board.givens[i], board.solution[i], board.notes[i]};
}

void SetCell(Board& board, int i, const DataBlock& record) {
  board.givens[i] = !record.canEdit;
  board.digits[i] = record.num;
  board.solution[i] = record.andNum;
  board.notes[i] = record.hintNum;
}

void ApplyGame(Board& board, const DataGame& game) {
  for (size_t k = 0; k < game.blocks.size() && k < 81; ++k) SetCell(board, static_cast<int>(k), game.blocks[k]);
}

Board BoardFrom(const DataGame& game) {
  Board board;
  ApplyGame(board, game);
  return board;
}

DataGame ToDataGame(const Board& board) {
  DataGame game;
  game.blocks.reserve(81);
  for (int i = 0; i < 81; ++i) game.blocks.push_back(CellRecord(board, i));
  return game;
}

bool IsWrong(const Board& board, int i) { return IsWrongEntry(board.digits[i], board.solution[i]); }
bool IsRight(const Board& board, int i) { return IsRightEntry(board.digits[i], board.solution[i]); }

bool IsComplete(const Board& board) {
  for (int i = 0; i < 81; ++i)
    if (!IsRight(board, i)) return false;
  return true;
}

std::array<int, 10> RightCounts(const Board& board) {
  std::array<int, 10> counts{};
  // IsRight only compares the digit with the solution, so the IsDigit test is what keeps the index
  // within the ten counters.
  for (int i = 0; i < 81; ++i)
    if (IsRight(board, i) && IsDigit(board.digits[i])) ++counts[board.digits[i]];
  return counts;
}

Unit UnitHolding(const Board& board, int i, int d) {
  // This order must match that of the lists from NeighbourLists, since a list's position picks the
  // unit reported.
  constexpr Unit kUnits[3] = {Unit::Row, Unit::Column, Unit::Box};
  auto lists = NeighbourLists(i);
  for (int u = 0; u < 3; ++u)
    for (int n : lists[u])
      if (board.digits[n] == d) return kUnits[u];
  return Unit::None;
}

Notes Candidates(const Board& board, int i) {
  Notes allowed;
  allowed.fill(true);
  for (const auto& list : NeighbourLists(i))
    for (int n : list)
      if (IsDigit(board.digits[n])) allowed[board.digits[n] - 1] = false;
  return allowed;
}

std::array<bool, 81> PlacesOf(const Board& board, int d) {
  std::array<bool, 81> places{};
  if (!IsDigit(d)) return places;
  for (int i = 0; i < 81; ++i)
    places[i] = board.digits[i] == 0 && !board.givens[i] && UnitHolding(board, i, d) == Unit::None;
  return places;
}

namespace {
// The undo step of a move on cell i: the cell as it is now.
State StepFor(const Board& board, int i) {
  State step;
  step.AddBlockState(i, board.digits[i], board.notes[i]);
  return step;
}

bool Editable(const Board& board, int i) { return IsCellIndex(i) && !board.givens[i]; }
}  // namespace

void RemoveNotesAround(Board& board, int i, int d, State& step) {
  if (!IsCellIndex(i) || !IsDigit(d)) return;
  for (const auto& list : NeighbourLists(i)) {
    for (int n : list) {
      // A neighbour in both the row and the box is met twice; its note is already off the second
      // time, so it enters the step once.
      if (!board.notes[n][d - 1]) continue;
      step.AddBlockState(n, board.digits[n], board.notes[n]);
      board.notes[n][d - 1] = false;
    }
  }
}

std::optional<State> Place(Board& board, int i, int d, bool removeNotesAround) {
  if (!Editable(board, i) || !IsDigit(d) || board.digits[i] == d) return std::nullopt;
  State step = StepFor(board, i);
  board.digits[i] = d;
  board.notes[i] = Notes{};
  if (removeNotesAround) RemoveNotesAround(board, i, d, step);
  return step;
}

std::optional<State> ToggleNote(Board& board, int i, int d) {
  if (!Editable(board, i) || !IsDigit(d) || UnitHolding(board, i, d) != Unit::None) return std::nullopt;
  State step = StepFor(board, i);
  board.digits[i] = 0;
  board.notes[i][d - 1] = !board.notes[i][d - 1];
  return step;
}

std::optional<State> Erase(Board& board, int i) {
  if (!Editable(board, i)) return std::nullopt;
  State step = StepFor(board, i);
  board.digits[i] = 0;
  board.notes[i] = Notes{};
  return step;
}

std::optional<State> FillNotes(Board& board, int acted) {
  // The new notes are built in a copy, so the old ones stay available for the comparison and for
  // the step until everything is recorded.
  std::array<Notes, 81> filled = board.notes;
  bool any = false;
  for (int i = 0; i < 81; ++i) {
    if (board.givens[i] || board.digits[i] != 0) continue;
    Notes allowed = Candidates(board, i);
    // Notes already present stay, even where a neighbour holds the digit; candidates are only
    // added.
    for (int d = 0; d < 9; ++d) filled[i][d] = filled[i][d] || allowed[d];
    any = any || filled[i] != board.notes[i];
  }
  if (!any) return std::nullopt;
  State step;
  if (IsCellIndex(acted)) step.AddBlockState(acted, board.digits[acted], board.notes[acted]);
  for (int i = 0; i < 81; ++i)
    if (i != acted && filled[i] != board.notes[i]) step.AddBlockState(i, board.digits[i], board.notes[i]);
  board.notes = filled;
  return step;
}

State Undo(Board& board, const State& step) {
  State forward;
  // A step should list a cell once: with two entries for one cell, the returned step would end on
  // the value between them, not on the one the cell started with.
  for (const BlockState& s : step.blockStates) {
    if (!IsCellIndex(s.index)) continue;
    forward.AddBlockState(s.index, board.digits[s.index], board.notes[s.index]);
    board.digits[s.index] = s.value;
    board.notes[s.index] = s.hintValue;
  }
  return forward;
}

}  // namespace sudoku
