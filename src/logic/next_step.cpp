/*
 * Finds the next step to show a player, without touching the caller's board. A position becomes a
 * candidate board through BoardOf, FindNextStep tries the rungs of kLadder in order on a scratch
 * copy, and the returned Step lists the changes for the caller to apply, as WalkSolutionPath does.
 * SingleFor answers the narrower question of why one digit belongs in one cell, and shares
 * SinglePattern with the search so both explain a single alike.
 */
#include "logic/next_step.h"

#include <algorithm>
#include <vector>

#include "logic/technique.h"

namespace sudoku::logic {
namespace {

using Finder = bool (*)(Board&, Step&);

// The finder is a plain function pointer, so a lambda in the table can fix a subset or fish size
// but cannot capture anything.
struct Rung {
  Technique technique;
  Finder find;
};

// A single of a line is told by its line.
constexpr std::string_view kRowSingleKey = "hidden-single-row";
constexpr std::string_view kColumnSingleKey = "hidden-single-column";

// Gives a line single its row key; StepKey and StepKeys deal with the column key themselves, as
// one rung stands for both.
std::string_view KeyOfRung(const Rung& rung) {
  return rung.technique == Technique::HiddenSingleLine ? kRowSingleKey : KeyOf(rung.technique);
}

// The order decides which step is offered when several apply, and it is also the order of
// StepKeys. A technique without a rung is never found here and has an empty key.
constexpr Rung kLadder[] = {
    {Technique::FullHouse, ApplyFullHouse},
    {Technique::HiddenSingleBox, ApplyHiddenSingleBox},
    {Technique::HiddenSingleLine, ApplyHiddenSingleLine},
    {Technique::NakedSingle, ApplyNakedSingle},
    {Technique::Pointing, ApplyPointing},
    {Technique::Claiming, ApplyClaiming},
    {Technique::NakedPair, [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 2); }},
    {Technique::HiddenPair, [](Board& b, Step& s) { return ApplyHiddenSubset(b, s, 2); }},
    {Technique::NakedTriple, [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 3); }},
    {Technique::HiddenTriple, [](Board& b, Step& s) { return ApplyHiddenSubset(b, s, 3); }},
    {Technique::XWing, [](Board& b, Step& s) { return ApplyFish(b, s, 2); }},
    {Technique::XYWing, ApplyXYWing},
    {Technique::XYZWing, ApplyXYZWing},
    {Technique::Swordfish, [](Board& b, Step& s) { return ApplyFish(b, s, 3); }},
    {Technique::WWing, ApplyWWing},
    {Technique::SimpleColouring, ApplySimpleColouring},
    {Technique::XChain, ApplyXChain},
    {Technique::XYChain, ApplyXYChain},
    {Technique::NakedQuad, [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 4); }},
    {Technique::HiddenQuad, [](Board& b, Step& s) { return ApplyHiddenSubset(b, s, 4); }},
    {Technique::Jellyfish, [](Board& b, Step& s) { return ApplyFish(b, s, 4); }},
};

// The first placed `digit` among the cell's peers, or -1 (the candidate went by other logic).
int PlacedPeer(const Board& b, int cell, int digit) {
  int found = -1;
  PeerSet(cell).ForEach([&](int peer) {
    // The test on `found` keeps the first match, as later peers may hold the same digit.
    if (found < 0 && b.Value(peer) == digit) found = peer;
  });
  return found;
}

// A single's pattern, from the board before it: for a hidden single the placed digits that keep
// the digit out of the house's other empty cells, for a naked single one placed peer of each
// other digit.
CellSet SinglePattern(const Board& before, const Step& step) {
  // The step must already hold its placement as the first change and, for a hidden single, its
  // house.
  const Change& placed = step.changes.front();
  CellSet pattern;
  if (step.technique == Technique::NakedSingle) {
    for (int d = 1; d <= 9; ++d) {
      const int peer = d == placed.digit ? -1 : PlacedPeer(before, placed.cell, d);
      if (peer >= 0) pattern.Add(peer);
    }
    return pattern;
  }
  for (uint8_t cell : UnitCells(*step.houses.begin())) {
    if (cell == placed.cell || before.Value(cell) != 0) continue;
    const int peer = PlacedPeer(before, cell, placed.digit);
    if (peer >= 0) pattern.Add(peer);
  }
  return pattern;
}

}  // namespace

Board BoardOf(const Position& position) {
  Board board(position.digits);
  if (position.notes) {
    for (int cell = 0; cell < kCells; ++cell) {
      // Notes can only narrow what the digits allow: candidates 1, 2, 5 (0x13) with notes 2, 5, 7
      // (0x52) leave 2 and 5 (0x12). An empty cell without notes is left with no candidates.
      if (board.Value(cell) == 0) board.SetCandidates(cell, board.Candidates(cell) & (*position.notes)[cell]);
    }
  }
  return board;
}

std::optional<Step> FindNextStep(const Board& board) {
  if (board.IsSolved() || board.HasContradiction()) return std::nullopt;
  Board scratch = board;  // a finder that finds nothing leaves it alone
  for (const Rung& rung : kLadder) {
    // Each rung starts with a fresh Step, so nothing carries over from a finder that failed.
    Step step;
    step.technique = rung.technique;
    if (!rung.find(scratch, step)) continue;
    if (rung.technique == Technique::HiddenSingleBox || rung.technique == Technique::HiddenSingleLine ||
        rung.technique == Technique::NakedSingle) {
      // The pattern is read from `board`, not `scratch`: there the digit is already placed, and
      // the new cell itself would show up as the reason its neighbours cannot hold it.
      step.pattern = SinglePattern(board, step);
    }
    return step;
  }
  return std::nullopt;
}

std::optional<Step> SingleFor(const Board& board, int cell, int digit) {
  if (cell < 0 || cell >= kCells || digit < 1 || digit > 9 || !board.Has(cell, digit)) return std::nullopt;
  Step step;
  // Set before any pattern is built, since SinglePattern reads the placement from here.
  step.changes = {{uint8_t(cell), uint8_t(digit), true}};
  const int units[3] = {RowOf(cell), 9 + ColOf(cell), 18 + BoxOf(cell)};
  for (int u : units) {
    const bool onlyEmpty = std::all_of(UnitCells(u).begin(), UnitCells(u).end(),
                                       [&](uint8_t c) { return c == cell || board.Value(c) != 0; });
    if (!onlyEmpty) continue;
    step.technique = Technique::FullHouse;
    step.houses.Add(u);
    step.pattern = UnitSet(u);
    step.pattern.Remove(cell);
    return step;
  }
  // Box first, then row, then column. The cell is known to have the digit as a candidate, so a
  // count of one can only mean this cell.
  for (int u : {units[2], units[0], units[1]}) {
    if (board.CellsWith(digit, u).Count() != 1) continue;
    step.technique = u >= 18 ? Technique::HiddenSingleBox : Technique::HiddenSingleLine;
    step.houses.Add(u);
    step.pattern = SinglePattern(board, step);
    return step;
  }
  if (board.CandidateCount(cell) != 1) return std::nullopt;
  step.technique = Technique::NakedSingle;
  for (int u : units) step.houses.Add(u);
  step.pattern = SinglePattern(board, step);
  return step;
}

std::optional<Step> FindNextStep(const Position& position) { return FindNextStep(BoardOf(position)); }

std::string_view StepKey(const Step& step) {
  // Line singles use units 0-17, so house 4 is a row and house 13 a column.
  if (step.technique == Technique::HiddenSingleLine && *step.houses.begin() >= 9) return kColumnSingleKey;
  for (const Rung& rung : kLadder) {
    if (rung.technique == step.technique) return KeyOfRung(rung);
  }
  return {};
}

// The list is built once and kept, so the returned span stays valid. The column key follows
// directly after the row key.
std::span<const std::string_view> StepKeys() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> out;
    for (const Rung& rung : kLadder) {
      out.push_back(KeyOfRung(rung));
      if (rung.technique == Technique::HiddenSingleLine) out.push_back(kColumnSingleKey);
    }
    return out;
  }();
  return keys;
}

std::string StepFault(const Step& step, const Grid& solution) {
  // Only the first faulty change is reported: a placement must match the solution, a removal must
  // not.
  for (const Change& c : step.changes) {
    const int right = solution[c.cell];
    const std::string cell = " cell " + std::to_string(c.cell);
    if (c.placed && right != c.digit) {
      return std::string(NameOf(step.technique)) + " placed " + std::to_string(c.digit) + " in" + cell +
             ", whose solution digit is " + std::to_string(right);
    }
    if (!c.placed && right == c.digit) {
      return std::string(NameOf(step.technique)) + " removed the solution digit " + std::to_string(c.digit) +
             " of" + cell;
    }
  }
  return {};
}

// The changes are applied after `visit` returns, so it sees the board as the step found it. If it
// stops the walk the result is false, even when that step would have filled the board.
bool WalkSolutionPath(const Grid& puzzle, const std::function<bool(const Board&, const Step&)>& visit) {
  Board board(puzzle);
  while (const std::optional<Step> step = FindNextStep(board)) {
    if (!visit(board, *step)) return false;
    for (const Change& c : step->changes) {
      if (c.placed) {
        board.Place(c.cell, c.digit);
      } else {
        board.Eliminate(c.cell, c.digit);
      }
    }
  }
  return board.IsSolved() && !board.HasContradiction();
}

}  // namespace sudoku::logic
