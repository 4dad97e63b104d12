/*
 * Finds and applies the steps that place a single digit, and holds the helpers that change a board
 * and record the change in the Step together. Each finder scans in a fixed order, applies the
 * first match and returns true; otherwise it returns false with board and step unchanged.
 */
#include "logic/techniques.h"

namespace sudoku::logic {
namespace detail {

bool EliminateFrom(Board& b, Step& step, const CellSet& cells, int digit) {
  bool any = false;
  cells.ForEach([&](int cell) {
    // Only candidates really removed are recorded, so a true result means the step made progress.
    if (b.Eliminate(cell, digit)) {
      step.changes.push_back({uint8_t(cell), uint8_t(digit), false});
      any = true;
    }
  });
  return any;
}

void PlaceDigit(Board& b, Step& step, int cell, int digit) {
  b.Place(cell, digit);
  step.changes.push_back({uint8_t(cell), uint8_t(digit), true});
}

}  // namespace detail

namespace {

bool HiddenSingleIn(Board& b, Step& step, int firstUnit, int lastUnit) {
  for (int u = firstUnit; u <= lastUnit; ++u) {
    for (int d = 1; d <= 9; ++d) {
      const CellSet cells = b.CellsWith(d, u);
      // The Placed test keeps a digit already set in the unit from being taken for a new single.
      if (cells.Count() == 1 && !b.Placed(d, u)) {
        step.houses.Add(u);
        detail::PlaceDigit(b, step, cells.First(), d);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ApplyFullHouse(Board& b, Step& step) {
  for (int u = 0; u < kUnits; ++u) {
    int empty = -1;
    int count = 0;
    for (uint8_t cell : UnitCells(u)) {
      if (b.Value(cell) == 0) {
        empty = cell;
        ++count;
      }
    }
    if (count != 1) continue;
    int missing = 1;
    while (missing <= 9 && b.Placed(missing, u)) ++missing;
    // Skips the unit when no digit is missing or the empty cell cannot take the missing one.
    if (missing > 9 || !b.Has(empty, missing)) continue;
    step.houses.Add(u);
    step.pattern = UnitSet(u);
    step.pattern.Remove(empty);
    detail::PlaceDigit(b, step, empty, missing);
    return true;
  }
  return false;
}

bool ApplyHiddenSingleBox(Board& b, Step& step) { return HiddenSingleIn(b, step, 18, 26); }
bool ApplyHiddenSingleLine(Board& b, Step& step) { return HiddenSingleIn(b, step, 0, 17); }

bool ApplyNakedSingle(Board& b, Step& step) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (b.Value(cell) == 0 && b.CandidateCount(cell) == 1) {
      step.houses.Add(RowOf(cell));
      step.houses.Add(9 + ColOf(cell));
      step.houses.Add(18 + BoxOf(cell));
      // The lowest set bit gives the digit: mask 0x20 has five trailing zeros, so the digit is 6.
      detail::PlaceDigit(b, step, cell, std::countr_zero(b.Candidates(cell)) + 1);
      return true;
    }
  }
  return false;
}

}  // namespace sudoku::logic
