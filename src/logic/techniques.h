#pragma once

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

// One applied step: the technique, the chain length for chains, and what it changed.
struct Step {
  Technique technique{};
  int length = 0;
  std::vector<Change> changes;
};

// Each function looks for one instance of its technique that changes the board, applies it,
// records it in `step` and returns true; it returns false and leaves the board alone otherwise.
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
