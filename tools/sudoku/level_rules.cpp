/*
 * Names the sets and decides whether a grade fits one. RuleFault looks mainly at the tier, with
 * clue counts mattering only for puzzles solved by singles, and returns the reason for a refusal
 * or an empty string.
 */
#include "level_rules.h"

namespace sudoku::tools {

// The names must follow the enum order, and they double as the folder names of the sets.
std::string_view DifficultyName(Difficulty d) {
  static constexpr std::array<std::string_view, kDifficultyCount> kNames = {"Easy", "Medium", "Hard",
                                                                            "Expert"};
  return kNames[int(d)];
}

std::string RuleFault(Difficulty d, const Grade& g) {
  // When logic got stuck, hardest only holds what was applied before that, so it is not named.
  const std::string needs = g.tier == kGuessTier
                                ? std::string("needs guessing")
                                : "needs " + std::string(NameOf(g.hardest)) + " (tier " +
                                      std::to_string(g.tier) + ")";
  const std::string clues = std::to_string(g.clues) + " clues";
  switch (d) {
    case Difficulty::Easy:
      if (g.tier != 1) return needs + ", Easy allows singles only";
      if (g.clues < kEasyMinClues) return "gives " + clues + ", Easy gives at least 36";
      return {};
    case Difficulty::Medium:
      // The clue range binds tier 1 only; a tier 2 puzzle passes with any count.
      if (g.tier == 1 && (g.clues < kMediumSinglesMinClues || g.clues > kMediumSinglesMaxClues)) {
        return "needs singles only with " + clues + ", Medium singles puzzles give 28-32";
      }
      if (g.tier > 2) return needs + ", Medium allows at most locked candidates / pairs";
      return {};
    case Difficulty::Hard:
      if (g.tier == 1) return "needs singles only, Hard needs locked candidates / pairs";
      if (g.tier > 2) return needs + ", Hard allows at most locked candidates / pairs";
      return {};
    case Difficulty::Expert:
      // kGuessTier lies above 2, so puzzles that need guessing pass here.
      if (g.tier <= 2) return needs + ", Expert needs a technique beyond pairs";
      return {};
  }
  return {};
}

}  // namespace sudoku::tools
