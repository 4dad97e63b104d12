#include "logic/techniques.h"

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

// Calls f(indices) for every way of choosing k of n items, in lexicographic order; stops
// when f returns true.
template <class F>
bool ForEachCombination(int n, int k, F&& f) {
  if (k > n) return false;
  int idx[4];
  for (int i = 0; i < k; ++i) idx[i] = i;
  for (;;) {
    if (f(idx)) return true;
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
    const bool found = ForEachCombination(n, size, [&](const int* idx) {
      uint16_t digits = 0;
      CellSet subset;
      for (int i = 0; i < size; ++i) {
        digits |= b.Candidates(cells[idx[i]]);
        subset.Add(cells[idx[i]]);
      }
      if (std::popcount(digits) != size) return false;
      bool any = false;
      const CellSet rest = UnitSet(u).Without(subset);
      for (uint16_t m = digits; m != 0; m &= m - 1) {
        any |= EliminateFrom(b, step, rest, std::countr_zero(m) + 1);
      }
      if (any) step.pattern = subset;
      return any;
    });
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
    const bool found = ForEachCombination(n, size, [&](const int* idx) {
      CellSet cells;
      uint16_t keep = 0;
      for (int i = 0; i < size; ++i) {
        cells = cells | where[idx[i]];
        keep |= DigitBit(digits[idx[i]]);
      }
      if (cells.Count() != size) return false;
      bool any = false;
      for (int d = 1; d <= 9; ++d) {
        if ((keep & DigitBit(d)) == 0) any |= EliminateFrom(b, step, cells, d);
      }
      if (any) step.pattern = cells;
      return any;
    });
    if (found) {
      step.houses.Add(u);
      return true;
    }
  }
  return false;
}

bool ApplyFish(Board& b, Step& step, int size) {
  for (int d = 1; d <= 9; ++d) {
    for (int orientation = 0; orientation < 2; ++orientation) {
      const int baseFirst = orientation == 0 ? 0 : 9;   // rows, or columns
      const int coverFirst = orientation == 0 ? 9 : 0;  // columns, or rows
      int bases[9];
      uint16_t spans[9];
      int n = 0;
      for (int i = 0; i < 9; ++i) {
        const CellSet cells = b.CellsWith(d, baseFirst + i);
        const int count = cells.Count();
        if (count < 2 || count > size) continue;
        uint16_t span = 0;
        cells.ForEach([&](int cell) { span |= uint16_t(1u << (orientation == 0 ? ColOf(cell) : RowOf(cell))); });
        bases[n] = i;
        spans[n++] = span;
      }
      const bool found = ForEachCombination(n, size, [&](const int* idx) {
        uint16_t cover = 0;
        CellSet baseCells;
        for (int i = 0; i < size; ++i) {
          cover |= spans[idx[i]];
          baseCells = baseCells | UnitSet(baseFirst + bases[idx[i]]);
        }
        if (std::popcount(cover) != size) return false;
        bool any = false;
        for (uint16_t m = cover; m != 0; m &= m - 1) {
          const int coverUnit = coverFirst + std::countr_zero(m);
          any |= EliminateFrom(b, step, UnitSet(coverUnit).Without(baseCells), d);
        }
        if (any) {
          for (int i = 0; i < size; ++i) step.houses.Add(baseFirst + bases[idx[i]]);
          for (uint16_t m = cover; m != 0; m &= m - 1) step.houses.Add(coverFirst + std::countr_zero(m));
          step.pattern = baseCells & b.CellsWith(d);
        }
        return any;
      });
      if (found) return true;
    }
  }
  return false;
}

}  // namespace sudoku::logic
