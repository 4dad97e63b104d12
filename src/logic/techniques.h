#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "logic/board.h"
#include "logic/technique.h"

namespace sudoku::logic {

struct Change {
  uint8_t cell;
  uint8_t digit;
  bool placed;  // false: the digit was removed as a candidate
};

// Up to eight units (0-26) in the order added; kept inline, the grader makes steps by the million.
struct UnitList {
  std::array<uint8_t, 8> units{};
  int count = 0;

  void Add(int unit) { units[count++] = uint8_t(unit); }
  const uint8_t* begin() const { return units.data(); }
  const uint8_t* end() const { return units.data() + count; }
  bool operator==(const UnitList& o) const {
    return std::equal(begin(), end(), o.begin(), o.end());
  }
};

// One applied step: the technique, the chain length for chains, and what it changed; beside
// that, what a person is shown: the houses it works in (units 0-26, the deciding one first;
// none for colouring and chains) and the cells that make its pattern (singles leave it to the
// caller: their pattern is the placed digits that rule out the other cells).
struct Step {
  Technique technique{};
  int length = 0;
  std::vector<Change> changes;
  UnitList houses;
  CellSet pattern;
};

// Each function looks for one instance of its technique that changes the board, applies it,
// records it in `step` and returns true; it returns false and leaves the board alone otherwise.
bool ApplyFullHouse(Board& b, Step& step);
bool ApplyHiddenSingleBox(Board& b, Step& step);
bool ApplyHiddenSingleLine(Board& b, Step& step);
bool ApplyNakedSingle(Board& b, Step& step);
bool ApplyPointing(Board& b, Step& step);
bool ApplyClaiming(Board& b, Step& step);
bool ApplyNakedSubset(Board& b, Step& step, int size);
bool ApplyHiddenSubset(Board& b, Step& step, int size);
bool ApplyFish(Board& b, Step& step, int size);
bool ApplyXYWing(Board& b, Step& step);
bool ApplyXYZWing(Board& b, Step& step);
bool ApplyWWing(Board& b, Step& step);
bool ApplySimpleColouring(Board& b, Step& step);
bool ApplyXChain(Board& b, Step& step);
bool ApplyXYChain(Board& b, Step& step);

// Longest chains still searched: a person does not follow more links than this.
inline constexpr int kMaxXChainLinks = 11;
inline constexpr int kMaxXYChainCells = 10;

namespace detail {
// Removes `digit` from every listed cell that has it; true when anything was removed.
bool EliminateFrom(Board& b, Step& step, const CellSet& cells, int digit);
void PlaceDigit(Board& b, Step& step, int cell, int digit);
}  // namespace detail

}  // namespace sudoku::logic
