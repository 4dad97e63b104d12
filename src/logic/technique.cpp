/*
 * Looks up a technique's tier, name, key and points in one constant table indexed by the enum
 * value. Only the points depend on more than the row, as chain length adds to them.
 */
#include "logic/technique.h"

namespace sudoku::logic {
namespace {

struct Info {
  std::string_view name;
  std::string_view key;  // stored with a player's puzzle and named in the texts: never changes
  int tier;
  int points;
};

// Row i belongs to the technique whose enum value is i, so a technique inserted in the enum needs
// its row at the same position. A missing row still compiles: the last entry is then zeroed, with
// empty texts and tier 0.
constexpr std::array<Info, kTechniqueCount> kInfo = {{
    {"hidden single (box)", "hidden-single-box", 1, 10},
    {"hidden single (line)", "hidden-single-line", 1, 15},
    {"naked single", "naked-single", 1, 20},
    {"pointing", "pointing", 2, 60},
    {"claiming", "claiming", 2, 70},
    {"naked pair", "naked-pair", 2, 80},
    {"hidden pair", "hidden-pair", 2, 100},
    {"naked triple", "naked-triple", 3, 140},
    {"hidden triple", "hidden-triple", 3, 160},
    {"x-wing", "x-wing", 3, 160},
    {"swordfish", "swordfish", 3, 220},
    {"naked quad", "naked-quad", 3, 240},
    {"hidden quad", "hidden-quad", 3, 280},
    {"jellyfish", "jellyfish", 3, 300},
    {"xy-wing", "xy-wing", 4, 280},
    {"xyz-wing", "xyz-wing", 4, 320},
    {"w-wing", "w-wing", 4, 340},
    {"simple colouring", "simple-colouring", 4, 360},
    {"x-chain", "x-chain", 4, 380},
    {"xy-chain", "xy-chain", 4, 420},
    {"full house", "full-house", 1, 5},
}};

}  // namespace

int TierOf(Technique t) { return kInfo[int(t)].tier; }
std::string_view NameOf(Technique t) { return kInfo[int(t)].name; }
std::string_view KeyOf(Technique t) { return kInfo[int(t)].key; }

int PointsOf(Technique t, int chainLength) {
  const int base = kInfo[int(t)].points;
  // An x-chain of length 5 scores 380 + 20 * 5 = 480; for other techniques the length is ignored.
  if (t == Technique::XChain || t == Technique::XYChain) return base + 20 * chainLength;
  return base;
}

std::string_view TierName(int tier) {
  switch (tier) {
    case 1: return "singles";
    case 2: return "locked candidates / pairs";
    case 3: return "triples, quads, fish";
    case 4: return "wings, chains";
    default: return "guessing";
  }
}

}  // namespace sudoku::logic
