/*
 * Works out which cells form each row, column and box and which cells see each other, then checks
 * and converts grids with the help of those tables. The lookups read one Geometry, built on first
 * use and constant afterwards, so the references they return stay valid; their indexes are not
 * range-checked.
 */
#include "logic/grid.h"

namespace sudoku::logic {
namespace {

struct Geometry {
  std::array<std::array<uint8_t, 9>, kUnits> unitCells{};
  std::array<CellSet, kUnits> unitSets{};
  std::array<CellSet, kCells> peers{};

  // The steps depend on their order: the unit sets come first, and the cell lists and peers are
  // drawn from them. Cell 40 lies in row 4, column 4 and box 4, so it joins units 4, 13 and 22.
  Geometry() {
    for (int cell = 0; cell < kCells; ++cell) {
      const int units[3] = {RowOf(cell), 9 + ColOf(cell), 18 + BoxOf(cell)};
      for (int u : units) unitSets[u].Add(cell);
    }
    for (int u = 0; u < kUnits; ++u) {
      int k = 0;
      unitSets[u].ForEach([&](int cell) { unitCells[u][k++] = uint8_t(cell); });
    }
    for (int cell = 0; cell < kCells; ++cell) {
      CellSet p = unitSets[RowOf(cell)] | unitSets[9 + ColOf(cell)] | unitSets[18 + BoxOf(cell)];
      p.Remove(cell);
      peers[cell] = p;
    }
  }
};

const Geometry& Geo() {
  static const Geometry geometry;
  return geometry;
}

}  // namespace

const std::array<uint8_t, 9>& UnitCells(int unit) { return Geo().unitCells[unit]; }
const CellSet& UnitSet(int unit) { return Geo().unitSets[unit]; }
const CellSet& PeerSet(int cell) { return Geo().peers[cell]; }
bool Sees(int a, int b) { return Geo().peers[a].Has(b); }

CellSet CommonPeers(const CellSet& cells) {
  CellSet result;
  // Intersecting with the initially empty result would keep it empty, so the first cell's peers
  // are taken whole. An empty input gives an empty result.
  bool first = true;
  cells.ForEach([&](int cell) {
    result = first ? PeerSet(cell) : (result & PeerSet(cell));
    first = false;
  });
  return result.Without(cells);
}

int ClueCount(const Grid& grid) {
  int n = 0;
  for (uint8_t v : grid) n += v != 0;
  return n;
}

bool HasNoConflict(const Grid& grid) {
  for (int u = 0; u < kUnits; ++u) {
    uint16_t seen = 0;
    for (uint8_t cell : UnitCells(u)) {
      const int v = grid[cell];
      if (v == 0) continue;
      // The range test comes first, so DigitBit only sees digits 1-9.
      if (v < 0 || v > 9 || (seen & DigitBit(v)) != 0) return false;
      seen |= DigitBit(v);
    }
  }
  return true;
}

bool IsSolvedGrid(const Grid& grid) {
  for (uint8_t v : grid) {
    if (v < 1 || v > 9) return false;
  }
  return HasNoConflict(grid);
}

std::string ToString(const Grid& grid) {
  std::string s(kCells, '.');
  for (int i = 0; i < kCells; ++i) {
    if (grid[i] != 0) s[i] = char('0' + grid[i]);
  }
  return s;
}

std::optional<Grid> GridFromString(std::string_view text) {
  Grid grid{};
  int n = 0;
  for (char ch : text) {
    if (ch >= '1' && ch <= '9') {
      // An 82nd cell fails at once; too few cells are caught after the loop.
      if (n == kCells) return std::nullopt;
      grid[n++] = uint8_t(ch - '0');
    } else if (ch == '.' || ch == '0') {
      if (n == kCells) return std::nullopt;
      grid[n++] = 0;
    }
  }
  if (n != kCells) return std::nullopt;
  return grid;
}

}  // namespace sudoku::logic
