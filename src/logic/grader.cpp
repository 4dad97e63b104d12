/*
 * Rates a puzzle by solving it with the first technique in a fixed order that works at each turn.
 * GradePuzzle keeps one Board and passes it to NextStep repeatedly; NextStep walks kOrder, lets
 * the first finder that succeeds change the board, and returns the Step telling what was done. The
 * loop ends when the board is full, holds a contradiction, or no technique up to the tier limit
 * applies, and the tallies then become the tier and the score.
 */
#include "logic/grader.h"

#include <stdexcept>
#include <string>

#include "logic/next_step.h"

namespace sudoku::logic {
namespace {

using Finder = bool (*)(Board&, Step&);

struct Entry {
  Technique technique;
  Finder find;
};

constexpr Entry kOrder[] = {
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
    {Technique::Swordfish, [](Board& b, Step& s) { return ApplyFish(b, s, 3); }},
    {Technique::NakedQuad, [](Board& b, Step& s) { return ApplyNakedSubset(b, s, 4); }},
    {Technique::HiddenQuad, [](Board& b, Step& s) { return ApplyHiddenSubset(b, s, 4); }},
    {Technique::Jellyfish, [](Board& b, Step& s) { return ApplyFish(b, s, 4); }},
    {Technique::XYWing, ApplyXYWing},
    {Technique::XYZWing, ApplyXYZWing},
    {Technique::WWing, ApplyWWing},
    {Technique::SimpleColouring, ApplySimpleColouring},
    {Technique::XChain, ApplyXChain},
    {Technique::XYChain, ApplyXYChain},
};

void CheckAgainst(const Step& step, const Grid& solution) {
  const std::string fault = StepFault(step, solution);
  if (!fault.empty()) throw std::logic_error(fault);
}

}  // namespace

std::optional<Step> NextStep(Board& b, int maxTier) {
  for (const Entry& e : kOrder) {
    // Stopping at the first entry above maxTier relies on kOrder running in ascending tier; an
    // easier entry placed after a harder one would be cut off.
    if (TierOf(e.technique) > maxTier) break;
    Step step;
    step.technique = e.technique;
    if (e.find(b, step)) return step;
  }
  return std::nullopt;
}

Grade GradePuzzle(const Grid& puzzle, int maxTier, const Grid* solution) {
  Grade g;
  g.clues = ClueCount(puzzle);
  Board b(puzzle);
  int points = 0;
  if (!b.HasContradiction()) {
    while (!b.IsSolved()) {
      const std::optional<Step> step = NextStep(b, maxTier);
      if (!step) break;
      if (solution != nullptr) CheckAgainst(*step, *solution);
      ++g.uses[int(step->technique)];
      points += PointsOf(step->technique, step->length);
      // Techniques of the same tier are ranked by their enum value, so the enum's order matters
      // here too.
      if (TierOf(step->technique) > TierOf(g.hardest) ||
          (TierOf(step->technique) == TierOf(g.hardest) && step->technique > g.hardest)) {
        g.hardest = step->technique;
      }
      if (b.HasContradiction()) break;
    }
  }
  g.solved = b.IsSolved() && !b.HasContradiction();
  g.tier = g.solved ? TierOf(g.hardest) : kGuessTier;
  // Tier 2 with 750 points gives 1 * 10000 + 750 = 10750. The tier decides first only while the
  // points stay below 10000.
  g.score = (g.tier - 1) * 10000 + points;
  return g;
}

}  // namespace sudoku::logic
