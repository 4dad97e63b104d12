#include "logic/techniques.h"

namespace sudoku::logic {
namespace {

using detail::EliminateFrom;

CellSet Pair(int a, int b) {
  CellSet s;
  s.Add(a);
  s.Add(b);
  return s;
}

bool IsBivalue(const Board& b, int cell) { return b.Value(cell) == 0 && b.CandidateCount(cell) == 2; }
int Digit(uint16_t singleBit) { return std::countr_zero(singleBit) + 1; }

// The house two cells that see each other share: their box, else their row, else their column.
int SharedUnit(int a, int b) {
  if (BoxOf(a) == BoxOf(b)) return 18 + BoxOf(a);
  if (RowOf(a) == RowOf(b)) return RowOf(a);
  return 9 + ColOf(a);
}

// Records a wing around a pivot: its three cells and the houses that join the pivot to each wing.
void RecordWing(Step& step, int pivot, int a, int c) {
  step.pattern = Pair(a, c);
  step.pattern.Add(pivot);
  step.houses.Add(SharedUnit(pivot, a));
  step.houses.Add(SharedUnit(pivot, c));
}

}  // namespace

bool ApplyXYWing(Board& b, Step& step) {
  for (int pivot = 0; pivot < kCells; ++pivot) {
    if (!IsBivalue(b, pivot)) continue;
    const uint16_t pc = b.Candidates(pivot);
    bool found = false;
    PeerSet(pivot).ForEach([&](int a) {
      if (found || !IsBivalue(b, a)) return;
      const uint16_t shared = b.Candidates(a) & pc;
      if (std::popcount(shared) != 1) return;
      const uint16_t z = b.Candidates(a) & ~pc;
      const uint16_t wanted = uint16_t((pc & ~shared) | z);
      PeerSet(pivot).ForEach([&](int c) {
        if (found || c == a || !IsBivalue(b, c) || b.Candidates(c) != wanted) return;
        found = EliminateFrom(b, step, CommonPeers(Pair(a, c)), Digit(z));
        if (found) RecordWing(step, pivot, a, c);
      });
    });
    if (found) return true;
  }
  return false;
}

bool ApplyXYZWing(Board& b, Step& step) {
  for (int pivot = 0; pivot < kCells; ++pivot) {
    if (b.Value(pivot) != 0 || b.CandidateCount(pivot) != 3) continue;
    const uint16_t pc = b.Candidates(pivot);
    bool found = false;
    PeerSet(pivot).ForEach([&](int a) {
      if (found || !IsBivalue(b, a) || (b.Candidates(a) & ~pc) != 0) return;
      PeerSet(pivot).ForEach([&](int c) {
        if (found || c <= a || !IsBivalue(b, c) || (b.Candidates(c) & ~pc) != 0) return;
        if (b.Candidates(c) == b.Candidates(a)) return;
        const uint16_t z = b.Candidates(a) & b.Candidates(c);
        CellSet wing = Pair(a, c);
        wing.Add(pivot);
        found = EliminateFrom(b, step, CommonPeers(wing), Digit(z));
        if (found) RecordWing(step, pivot, a, c);
      });
    });
    if (found) return true;
  }
  return false;
}

namespace {

// A W-wing on the bivalue cells a and c (the same two candidates, not seeing each other): a
// unit whose only two places for one of the digits see a and c, one each, takes the other digit
// from every cell that sees both.
bool ApplyWWingOn(Board& b, Step& step, int a, int c) {
  const uint16_t digits = b.Candidates(a);
  for (uint16_t m = digits; m != 0; m &= m - 1) {
    const int link = std::countr_zero(m) + 1;
    const int other = Digit(uint16_t(digits & ~DigitBit(link)));
    for (int u = 0; u < kUnits; ++u) {
      const CellSet ends = b.CellsWith(link, u);
      if (ends.Count() != 2 || ends.Has(a) || ends.Has(c)) continue;
      const int p = ends.First();
      const int q = ends.Without(Pair(p, p)).First();
      const bool linked = (Sees(p, a) && Sees(q, c)) || (Sees(p, c) && Sees(q, a));
      if (linked && EliminateFrom(b, step, CommonPeers(Pair(a, c)), other)) {
        step.houses.Add(u);
        step.pattern = Pair(a, c) | ends;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool ApplyWWing(Board& b, Step& step) {
  for (int a = 0; a < kCells; ++a) {
    if (!IsBivalue(b, a)) continue;
    for (int c = a + 1; c < kCells; ++c) {
      if (!IsBivalue(b, c) || b.Candidates(c) != b.Candidates(a) || Sees(a, c)) continue;
      if (ApplyWWingOn(b, step, a, c)) return true;
    }
  }
  return false;
}

}  // namespace sudoku::logic
