/*
 * Counts or generates sudoku solutions by backtracking. The Search constructor loads the givens
 * into the used-digit masks and lists the empty cells; Solve then fills one listed cell per depth
 * and undoes each trial on the way back. Random filling stops at one solution and shuffles the
 * digits it tries.
 */
#include "logic/brute_solver.h"

#include <bit>

namespace sudoku::logic {
namespace {

// Depth-first search over bitmasks of the digits used per row, column and box, always
// branching on the empty cell with the fewest candidates.
class Search {
 public:
  explicit Search(const Grid& puzzle) : grid_(puzzle) {
    for (int cell = 0; cell < kCells; ++cell) {
      const int v = grid_[cell];
      if (v == 0) {
        empties_[emptyCount_++] = uint8_t(cell);
        continue;
      }
      // Stopping here leaves the masks half loaded, so Count and FillRandom test valid_ before
      // they search.
      if (v > 9 || (Used(cell) & DigitBit(v)) != 0) {
        valid_ = false;
        return;
      }
      Set(cell, DigitBit(v));
    }
  }

  bool valid() const { return valid_; }

  int Count(int limit, Grid* first) {
    limit_ = limit;
    first_ = first;
    count_ = 0;
    if (valid_) Solve(0);
    return count_;
  }

  bool FillRandom(Rng& rng, Grid* out) {
    rng_ = &rng;
    limit_ = 1;
    count_ = 0;
    first_ = out;
    if (valid_) Solve(0);
    return count_ == 1;
  }

 private:
  uint16_t Used(int cell) const { return rows_[RowOf(cell)] | cols_[ColOf(cell)] | boxes_[BoxOf(cell)]; }
  void Set(int cell, uint16_t bit) {
    rows_[RowOf(cell)] |= bit;
    cols_[ColOf(cell)] |= bit;
    boxes_[BoxOf(cell)] |= bit;
  }
  void Clear(int cell, uint16_t bit) {
    rows_[RowOf(cell)] &= ~bit;
    cols_[ColOf(cell)] &= ~bit;
    boxes_[BoxOf(cell)] &= ~bit;
  }

  // Returns true when the search should stop (the limit is reached).
  bool Solve(int depth) {
    if (depth == emptyCount_) {
      // Copied now because the cells are cleared again as the recursion unwinds.
      if (count_ == 0 && first_ != nullptr) *first_ = grid_;
      return ++count_ >= limit_;
    }
    int best = depth;
    uint16_t bestMask = 0;
    int bestCount = 10;
    for (int k = depth; k < emptyCount_; ++k) {
      const uint16_t mask = uint16_t(~Used(empties_[k]) & kAllDigits);
      const int n = std::popcount(mask);
      if (n < bestCount) {
        best = k;
        bestMask = mask;
        bestCount = n;
        // Zero ends this branch and one leaves nothing to choose, so the scan stops early; a dead
        // cell further on is still met at a deeper level.
        if (n <= 1) break;
      }
    }
    if (bestCount == 0) return false;
    std::swap(empties_[depth], empties_[best]);
    const int cell = empties_[depth];

    int digits[9];
    int n = 0;
    // Lowest bit first: a mask with bits 1 and 4 set gives the digits 2 and 5.
    for (uint16_t m = bestMask; m != 0; m &= m - 1) digits[n++] = std::countr_zero(m) + 1;
    if (rng_ != nullptr) rng_->Shuffle(digits, n);

    bool stop = false;
    for (int i = 0; i < n && !stop; ++i) {
      const uint16_t bit = DigitBit(digits[i]);
      grid_[cell] = uint8_t(digits[i]);
      Set(cell, bit);
      stop = Solve(depth + 1);
      // The digit was free in this row, column and box before Set, so clearing its bit cannot undo
      // another cell's use of it.
      Clear(cell, bit);
    }
    grid_[cell] = 0;
    std::swap(empties_[depth], empties_[best]);
    return stop;
  }

  Grid grid_;
  uint16_t rows_[9]{}, cols_[9]{}, boxes_[9]{};
  uint8_t empties_[kCells]{};
  int emptyCount_ = 0;
  bool valid_ = true;
  int limit_ = 2;
  int count_ = 0;
  Grid* first_ = nullptr;
  Rng* rng_ = nullptr;
};

}  // namespace

int CountSolutions(const Grid& puzzle, int limit, Grid* first) {
  for (uint8_t v : puzzle) {
    if (v > 9) return 0;
  }
  Search search(puzzle);
  return search.Count(limit, first);
}

Grid RandomSolvedGrid(Rng& rng) {
  Grid out{};
  Search search(Grid{});
  // The result needs no test, since an empty grid can always be completed and the search tries
  // every free digit.
  search.FillRandom(rng, &out);
  return out;
}

}  // namespace sudoku::logic
