#include "logic/techniques.h"

#include <bit>
#include <span>

namespace sudoku::logic {
namespace {

using detail::EliminateFrom;

// The line units (rows, then columns) that hold all of `cells`, at most two.
int LinesHolding(const CellSet& cells, int lines[2]) {
  int n = 0;
  for (int u = 0; u < 18; ++u) {
    if (cells.Without(UnitSet(u)).Empty()) lines[n++] = u;
  }
  return n;
}

int BoxHolding(const CellSet& cells) {
  for (int u = 18; u < 27; ++u) {
    if (cells.Without(UnitSet(u)).Empty()) return u;
  }
  return -1;
}

// Calls f(chosen) for every way of choosing k of n items (k from 1 to 4, the largest subset
// and fish the techniques look for), each a span of k indices in lexicographic order; stops
// when f returns true.
constexpr int kMaxChosen = 4;
template <class F>
bool ForEachCombination(int n, int k, F&& f) {
  if (k < 1 || k > kMaxChosen || k > n) return false;
  int idx[kMaxChosen];
  for (int i = 0; i < k; ++i) idx[i] = i;
  for (;;) {
    if (f(std::span<const int>(idx, static_cast<size_t>(k)))) return true;
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i) --i;
    if (i < 0) return false;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
}

}  // namespace

bool ApplyPointing(Board& b, Step& step) {
  for (int box = 18; box < 27; ++box) {
    for (int d = 1; d <= 9; ++d) {
      const CellSet cells = b.CellsWith(d, box);
      if (cells.Count() < 2) continue;
      int lines[2];
      const int n = LinesHolding(cells, lines);
      for (int i = 0; i < n; ++i) {
        if (EliminateFrom(b, step, UnitSet(lines[i]).Without(UnitSet(box)), d)) {
          step.houses.Add(box);
          step.houses.Add(lines[i]);
          step.pattern = cells;
          return true;
        }
      }
    }
  }
  return false;
}

bool ApplyClaiming(Board& b, Step& step) {
  for (int line = 0; line < 18; ++line) {
    for (int d = 1; d <= 9; ++d) {
      const CellSet cells = b.CellsWith(d, line);
      if (cells.Count() < 2) continue;
      const int box = BoxHolding(cells);
      if (box >= 0 && EliminateFrom(b, step, UnitSet(box).Without(UnitSet(line)), d)) {
        step.houses.Add(line);
        step.houses.Add(box);
        step.pattern = cells;
        return true;
      }
    }
  }
  return false;
}

namespace {

// The chosen cells of unit u, when they hold exactly `size` candidates: those leave the unit's
// other cells.
bool ApplyNakedOn(Board& b, Step& step, int u, int size, const int* cells, std::span<const int> chosen) {
  uint16_t digits = 0;
  CellSet subset;
  for (int c : chosen) {
    digits |= b.Candidates(cells[c]);
    subset.Add(cells[c]);
  }
  if (std::popcount(digits) != size) return false;
  bool any = false;
  const CellSet rest = UnitSet(u).Without(subset);
  for (uint16_t m = digits; m != 0; m &= m - 1) any |= EliminateFrom(b, step, rest, std::countr_zero(m) + 1);
  if (any) step.pattern = subset;
  return any;
}

// The chosen digits, when together they have exactly `size` places in the unit: every other
// candidate leaves those places.
bool ApplyHiddenOn(Board& b, Step& step, int size, const int* digits, const CellSet* where,
                   std::span<const int> chosen) {
  CellSet cells;
  uint16_t keep = 0;
  for (int c : chosen) {
    cells = cells | where[c];
    keep |= DigitBit(digits[c]);
  }
  if (cells.Count() != size) return false;
  bool any = false;
  for (int d = 1; d <= 9; ++d) {
    if ((keep & DigitBit(d)) == 0) any |= EliminateFrom(b, step, cells, d);
  }
  if (any) step.pattern = cells;
  return any;
}

}  // namespace

bool ApplyNakedSubset(Board& b, Step& step, int size) {
  for (int u = 0; u < kUnits; ++u) {
    int cells[9];
    int n = 0;
    int emptyCells = 0;
    for (uint8_t cell : UnitCells(u)) {
      if (b.Value(cell) != 0) continue;
      ++emptyCells;
      const int count = b.CandidateCount(cell);
      if (count >= 2 && count <= size) cells[n++] = cell;
    }
    if (emptyCells <= size) continue;  // nothing left outside the subset
    const bool found = ForEachCombination(
        n, size, [&](std::span<const int> chosen) { return ApplyNakedOn(b, step, u, size, cells, chosen); });
    if (found) {
      step.houses.Add(u);
      return true;
    }
  }
  return false;
}

bool ApplyHiddenSubset(Board& b, Step& step, int size) {
  for (int u = 0; u < kUnits; ++u) {
    int digits[9];
    CellSet where[9];
    int n = 0;
    int openDigits = 0;
    for (int d = 1; d <= 9; ++d) {
      if (b.Placed(d, u)) continue;
      ++openDigits;
      const CellSet cells = b.CellsWith(d, u);
      if (cells.Count() >= 2 && cells.Count() <= size) {
        digits[n] = d;
        where[n++] = cells;
      }
    }
    if (openDigits <= size) continue;
    const bool found = ForEachCombination(
        n, size, [&](std::span<const int> chosen) { return ApplyHiddenOn(b, step, size, digits, where, chosen); });
    if (found) {
      step.houses.Add(u);
      return true;
    }
  }
  return false;
}

namespace {

// A fish's base lines for one digit and orientation: the lines holding the digit in 2 to
// `size` cells, and for each the cross lines it spans (bit i: cross line i).
struct FishBases {
  int baseFirst, coverFirst;  // rows and columns, or columns and rows
  int lines[9];
  uint16_t spans[9];
  int n = 0;
};

FishBases FishBasesOf(const Board& b, int d, bool rows, int size) {
  FishBases f{rows ? 0 : 9, rows ? 9 : 0, {}, {}, 0};
  for (int i = 0; i < 9; ++i) {
    const CellSet cells = b.CellsWith(d, f.baseFirst + i);
    const int count = cells.Count();
    if (count < 2 || count > size) continue;
    uint16_t span = 0;
    cells.ForEach([&](int cell) { span |= uint16_t(1u << (rows ? ColOf(cell) : RowOf(cell))); });
    f.lines[f.n] = i;
    f.spans[f.n++] = span;
  }
  return f;
}

// The fish on the chosen base lines, when they span exactly `size` cross lines: the digit
// leaves those cross lines outside the bases.
bool ApplyFishOn(Board& b, Step& step, int d, int size, const FishBases& f, std::span<const int> chosen) {
  uint16_t cover = 0;
  CellSet baseCells;
  for (int c : chosen) {
    cover |= f.spans[c];
    baseCells = baseCells | UnitSet(f.baseFirst + f.lines[c]);
  }
  if (std::popcount(cover) != size) return false;
  bool any = false;
  for (uint16_t m = cover; m != 0; m &= m - 1)
    any |= EliminateFrom(b, step, UnitSet(f.coverFirst + std::countr_zero(m)).Without(baseCells), d);
  if (!any) return false;
  for (int c : chosen) step.houses.Add(f.baseFirst + f.lines[c]);
  for (uint16_t m = cover; m != 0; m &= m - 1) step.houses.Add(f.coverFirst + std::countr_zero(m));
  step.pattern = baseCells & b.CellsWith(d);
  return true;
}

}  // namespace

bool ApplyFish(Board& b, Step& step, int size) {
  for (int d = 1; d <= 9; ++d) {
    for (bool rows : {true, false}) {
      const FishBases f = FishBasesOf(b, d, rows, size);
      auto onChosen = [&](std::span<const int> chosen) { return ApplyFishOn(b, step, d, size, f, chosen); };
      if (ForEachCombination(f.n, size, onChosen)) return true;
    }
  }
  return false;
}

}  // namespace sudoku::logic
