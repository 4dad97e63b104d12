#pragma once

#include <array>
#include <string_view>

namespace sudoku::logic {

// Human solving techniques, easiest first. The grader always applies the first one that
// makes progress, so the order is also the order in which a person would look for them.
enum class Technique {
  HiddenSingleBox,
  HiddenSingleLine,
  NakedSingle,
  Pointing,
  Claiming,
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  XWing,
  Swordfish,
  NakedQuad,
  HiddenQuad,
  Jellyfish,
  XYWing,
  XYZWing,
  WWing,
  SimpleColouring,
  XChain,
  XYChain,
  // The last empty cell of a house. The grader never looks for it (a hidden single finds the
  // same digit), so it comes after the grader's techniques and leaves the grades alone.
  FullHouse,
};

inline constexpr int kTechniqueCount = int(Technique::FullHouse) + 1;

// Tier 1 singles, 2 locked candidates and pairs, 3 triples, quads and fish, 4 wings and
// chains. Tier 5 (no technique) means the puzzle needs guessing.
inline constexpr int kGuessTier = 5;

int TierOf(Technique t);
std::string_view NameOf(Technique t);
// The technique's key: its name in lower case, words joined by "-" ("hidden-single-line").
std::string_view KeyOf(Technique t);
// Rating points for one application; chains add points per link.
int PointsOf(Technique t, int chainLength);
std::string_view TierName(int tier);

}  // namespace sudoku::logic
