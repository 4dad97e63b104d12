#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "logic/grid.h"

namespace sudoku::logic {

// Pencil-mark state of a board: placed digits and the candidates of the empty cells.
class Board {
 public:
  // Every cell empty with all nine candidates (used to lay out test positions).
  Board();
  // Candidates follow from the givens alone.
  explicit Board(const Grid& puzzle);

  int Value(int cell) const { return values_[cell]; }
  uint16_t Candidates(int cell) const { return cands_[cell]; }
  bool Has(int cell, int digit) const { return (cands_[cell] & DigitBit(digit)) != 0; }
  int CandidateCount(int cell) const { return std::popcount(cands_[cell]); }
  bool IsSolved() const { return empty_ == 0; }
  int EmptyCount() const { return empty_; }
  // A clash of givens, or an empty cell without candidates.
  bool HasContradiction() const;
  const Grid& Values() const { return values_; }

  // Empty cells that still have `digit` as a candidate.
  const CellSet& CellsWith(int digit) const { return digitCells_[digit]; }
  CellSet CellsWith(int digit, int unit) const { return digitCells_[digit] & UnitSet(unit); }
  // True when some cell of the unit holds the digit.
  bool Placed(int digit, int unit) const { return (placed_[unit] & DigitBit(digit)) != 0; }

  void Place(int cell, int digit);
  // Removes a candidate; true when it was there.
  bool Eliminate(int cell, int digit);
  // Sets the candidates of an empty cell directly (test positions).
  void SetCandidates(int cell, uint16_t mask);

 private:
  Grid values_{};
  std::array<uint16_t, kCells> cands_{};
  std::array<CellSet, 10> digitCells_{};  // index 1-9
  std::array<uint16_t, kUnits> placed_{};
  int empty_ = kCells;
  bool clash_ = false;
};

}  // namespace sudoku::logic
