#include <array>

#include "logic/techniques.h"

namespace sudoku::logic {
namespace {

using detail::EliminateFrom;

// Cells of the digit that are the only other place for it in some unit with the cell.
std::array<CellSet, kCells> StrongLinks(const Board& b, int digit) {
  std::array<CellSet, kCells> links{};
  for (int u = 0; u < kUnits; ++u) {
    const CellSet cells = b.CellsWith(digit, u);
    if (cells.Count() != 2) continue;
    const int p = cells.First();
    CellSet rest = cells;
    rest.Remove(p);
    const int q = rest.First();
    links[p].Add(q);
    links[q].Add(p);
  }
  return links;
}

struct Best {
  int length = 1 << 30;
  int digit = 0;
  CellSet targets;
  CellSet chain;  // the cells the chain runs through, both ends included
};

// The cells on the way back from a search state to the start; parents hold the state a state
// was reached from (-1 at the start's neighbours), a state being cell * width + something.
template <class Parents>
CellSet ChainCells(const Parents& parent, int state, int width, int start) {
  CellSet cells;
  cells.Add(start);
  for (; state >= 0; state = parent[state]) cells.Add(state / width);
  return cells;
}

}  // namespace

namespace {

using Links = std::array<CellSet, kCells>;

// Two-colours the cluster of conjugate pairs around `start` into sides; false when the cluster
// is not two-coloured or holds fewer than three cells.
bool ColourCluster(const Links& links, int start, std::array<int8_t, kCells>& colour, CellSet sides[2]) {
  bool consistent = true;
  int queue[kCells];
  int head = 0, tail = 0;
  colour[start] = 0;
  sides[0].Add(start);
  queue[tail++] = start;
  while (head < tail) {
    const int cell = queue[head++];
    links[cell].ForEach([&](int next) {
      if (colour[next] < 0) {
        colour[next] = int8_t(1 - colour[cell]);
        sides[colour[next]].Add(next);
        queue[tail++] = next;
      } else if (colour[next] == colour[cell]) {
        consistent = false;
      }
    });
  }
  return consistent && tail >= 3;
}

// The eliminations of one coloured cluster: a colour wrap (two cells of one colour see each
// other, so that colour is false), else a colour trap (a cell outside the cluster that sees
// both colours).
bool ApplyColours(Board& b, Step& step, int d, const CellSet sides[2]) {
  for (int side = 0; side < 2; ++side) {
    bool clash = false;
    sides[side].ForEach([&](int cell) { clash |= !(PeerSet(cell) & sides[side]).Empty(); });
    if (clash && EliminateFrom(b, step, sides[side], d)) {
      step.pattern = sides[0] | sides[1];
      return true;
    }
  }
  CellSet seen[2];
  for (int side = 0; side < 2; ++side) sides[side].ForEach([&](int cell) { seen[side] = seen[side] | PeerSet(cell); });
  const CellSet targets = (seen[0] & seen[1] & b.CellsWith(d)).Without(sides[0] | sides[1]);
  if (!EliminateFrom(b, step, targets, d)) return false;
  step.pattern = sides[0] | sides[1];
  return true;
}

}  // namespace

bool ApplySimpleColouring(Board& b, Step& step) {
  for (int d = 1; d <= 9; ++d) {
    const auto links = StrongLinks(b, d);
    std::array<int8_t, kCells> colour;
    colour.fill(-1);
    for (int start = 0; start < kCells; ++start) {
      if (links[start].Empty() || colour[start] >= 0) continue;
      CellSet sides[2];
      if (ColourCluster(links, start, colour, sides) && ApplyColours(b, step, d, sides)) return true;
    }
  }
  return false;
}

namespace {

// The shortest X-chain of digit d from `start` to each end, into `best` when it is shorter and
// takes the digit from a cell that sees both ends.
void BestXChainFrom(const Links& strong, const CellSet& withDigit, int d, int start, Best& best) {
  // dist[1][c]: c is the digit whenever `start` is not (reached over a strong link);
  // dist[0][c]: c is not the digit whenever `start` is not (reached over a weak link).
  std::array<std::array<int16_t, kCells>, 2> dist;  // -1: not reached
  for (auto& row : dist) row.fill(-1);
  std::array<int16_t, size_t{2} * kCells> parent;  // by state 2 * cell + onStrong, set when reached
  int queue[2 * kCells];
  int head = 0, tail = 0;
  strong[start].ForEach([&](int c) {
    dist[1][c] = 1;
    parent[2 * c + 1] = -1;
    queue[tail++] = 2 * c + 1;
  });
  while (head < tail) {
    const int cell = queue[head] / 2;
    const int onStrong = queue[head] % 2;
    ++head;
    const int next = dist[onStrong][cell] + 1;
    if (next > kMaxXChainLinks) continue;
    const CellSet links = onStrong ? (PeerSet(cell) & withDigit) : strong[cell];
    links.ForEach([&](int c) {
      if (dist[1 - onStrong][c] >= 0) return;
      dist[1 - onStrong][c] = int16_t(next);
      parent[2 * c + (1 - onStrong)] = int16_t(2 * cell + onStrong);
      queue[tail++] = 2 * c + (1 - onStrong);
    });
  }
  for (int end = 0; end < kCells; ++end) {
    const int len = dist[1][end];
    if (end == start || len < 3 || len >= best.length) continue;
    CellSet targets = PeerSet(start) & PeerSet(end) & withDigit;
    targets.Remove(start);
    targets.Remove(end);
    if (!targets.Empty()) best = {len, d, targets, ChainCells(parent, 2 * end + 1, 2, start)};
  }
}

}  // namespace

bool ApplyXChain(Board& b, Step& step) {
  Best best;
  for (int d = 1; d <= 9; ++d) {
    const auto strong = StrongLinks(b, d);
    const CellSet withDigit = b.CellsWith(d);
    withDigit.ForEach([&](int start) {
      if (!strong[start].Empty()) BestXChainFrom(strong, withDigit, d, start, best);
    });
  }
  if (best.digit == 0) return false;
  step.length = best.length;
  step.pattern = best.chain;
  return EliminateFrom(b, step, best.targets, best.digit);
}

namespace {

// The shortest XY-chain from the bivalue `start` assumed not to be endDigit, to each end that
// is then endDigit, into `best` when it is shorter and takes endDigit from a cell that sees
// both ends.
void BestXYChainFrom(const Board& b, const CellSet& bivalue, int start, int endDigit, Best& best) {
  const int firstTrue = std::countr_zero(uint16_t(b.Candidates(start) & ~DigitBit(endDigit))) + 1;
  // dist[c][v]: number of cells in the chain when "start is not endDigit" forces c = v.
  std::array<std::array<int16_t, 10>, kCells> dist;  // -1: not reached
  for (auto& row : dist) row.fill(-1);
  std::array<int16_t, size_t{kCells} * 10> parent;  // by state cell * 10 + value, set when reached
  int queue[kCells * 10];
  int head = 0, tail = 0;
  dist[start][firstTrue] = 1;
  parent[start * 10 + firstTrue] = -1;
  queue[tail++] = start * 10 + firstTrue;
  while (head < tail) {
    const int cell = queue[head] / 10;
    const int value = queue[head] % 10;
    ++head;
    const int next = dist[cell][value] + 1;
    if (next > kMaxXYChainCells) continue;
    (PeerSet(cell) & bivalue).ForEach([&](int c) {
      if (!b.Has(c, value)) return;
      const int forced = std::countr_zero(uint16_t(b.Candidates(c) & ~DigitBit(value))) + 1;
      if (dist[c][forced] >= 0) return;
      dist[c][forced] = int16_t(next);
      parent[c * 10 + forced] = int16_t(cell * 10 + value);
      queue[tail++] = c * 10 + forced;
    });
  }
  const CellSet withDigit = b.CellsWith(endDigit);
  for (int end = 0; end < kCells; ++end) {
    const int len = dist[end][endDigit];
    if (end == start || len < 3 || len >= best.length) continue;
    CellSet targets = PeerSet(start) & PeerSet(end) & withDigit;
    targets.Remove(start);
    targets.Remove(end);
    if (!targets.Empty()) best = {len, endDigit, targets, ChainCells(parent, end * 10 + endDigit, 10, start)};
  }
}

}  // namespace

bool ApplyXYChain(Board& b, Step& step) {
  CellSet bivalue;
  for (int cell = 0; cell < kCells; ++cell) {
    if (b.Value(cell) == 0 && b.CandidateCount(cell) == 2) bivalue.Add(cell);
  }
  Best best;
  bivalue.ForEach([&](int start) {
    for (uint16_t m = b.Candidates(start); m != 0; m &= m - 1)
      BestXYChainFrom(b, bivalue, start, std::countr_zero(m) + 1, best);
  });
  if (best.digit == 0) return false;
  step.length = best.length;
  step.pattern = best.chain;
  return EliminateFrom(b, step, best.targets, best.digit);
}

}  // namespace sudoku::logic
