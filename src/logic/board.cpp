/*
 * Holds the candidates twice, as a digit mask per cell and a cell set per digit, so a change must
 * reach both. A puzzle starts fully open and each given narrows its peers through Place.
 */
#include "logic/board.h"

namespace sudoku::logic {

Board::Board() {
  cands_.fill(kAllDigits);
  CellSet all;
  for (int cell = 0; cell < kCells; ++cell) all.Add(cell);
  for (int d = 1; d <= 9; ++d) digitCells_[d] = all;
}

Board::Board(const Grid& puzzle) : Board() {
  for (int cell = 0; cell < kCells; ++cell) {
    const int v = puzzle[cell];
    if (v == 0) continue;
    // Has is false once a peer holds the same digit, so the second of two 5s in a row stays empty
    // and only raises the clash flag.
    if (v > 9 || !Has(cell, v)) {
      clash_ = true;
      continue;
    }
    Place(cell, v);
  }
}

bool Board::HasContradiction() const {
  if (clash_) return true;
  for (int cell = 0; cell < kCells; ++cell) {
    if (values_[cell] == 0 && cands_[cell] == 0) return true;
  }
  return false;
}

void Board::SetCandidates(int cell, uint16_t mask) {
  cands_[cell] = mask;
  for (int d = 1; d <= 9; ++d) {
    if ((mask & DigitBit(d)) != 0) {
      digitCells_[d].Add(cell);
    } else {
      digitCells_[d].Remove(cell);
    }
  }
}

void Board::Place(int cell, int digit) {
  values_[cell] = uint8_t(digit);
  cands_[cell] = 0;
  // The cell must be empty beforehand, or it would be counted down twice.
  --empty_;
  const uint16_t bit = DigitBit(digit);
  for (int d = 1; d <= 9; ++d) digitCells_[d].Remove(cell);
  (digitCells_[digit] & PeerSet(cell)).ForEach([&](int peer) { cands_[peer] &= uint16_t(~bit); });
  // This comes after the peers' masks are cleared, because that step finds the peers through this
  // set.
  digitCells_[digit] = digitCells_[digit].Without(PeerSet(cell));
  placed_[RowOf(cell)] |= bit;
  placed_[9 + ColOf(cell)] |= bit;
  placed_[18 + BoxOf(cell)] |= bit;
}

bool Board::Eliminate(int cell, int digit) {
  const uint16_t bit = DigitBit(digit);
  if (values_[cell] != 0 || (cands_[cell] & bit) == 0) return false;
  cands_[cell] &= uint16_t(~bit);
  digitCells_[digit].Remove(cell);
  return true;
}

}  // namespace sudoku::logic
