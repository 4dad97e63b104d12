#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "logic/grader.h"
#include "logic/grid.h"
#include "level_rules.h"

namespace sudoku::tools {

// What one level file holds once it reads as a sound board.
struct LevelInfo {
  Grid puzzle{};
  Grid solution{};
  Grade grade;
};

// Checks the text of one level file of the set: the saved board form, 81 cells, givens and
// empty editable cells, a single solution equal to the andNum grid, the set's grading rule, and
// (with `walkSteps`) that every next step from the givens to the end is sound.
// Returns the faults found (empty: the level is sound); `info` is filled when the board is sound
// enough to be graded (`graded` tells).
struct LevelCheck {
  std::vector<std::string> faults;
  bool graded = false;
  LevelInfo info;
};
LevelCheck CheckLevelText(std::string_view text, Difficulty d, bool walkSteps = true);

struct SetSummary {
  int levels = 0;
  std::map<int, int> clues;           // clue count -> levels
  std::array<int, kGuessTier + 1> tiers{};  // index 1-5
  std::array<int, kTechniqueCount> hardest{};
  int minScore = 0;
  int maxScore = 0;
};

struct CheckReport {
  std::vector<std::string> faults;  // "Easy/level_3.json: <fault>" or "Easy: <fault>"
  std::array<SetSummary, kDifficultyCount> sets;
  int files = 0;
};

struct CheckOptions {
  int minLevels = kMinLevels;
  int stepSample = 1;  // walk the next steps of every N-th level of each set (0: none)
};

// Checks a levels folder holding Easy/, Medium/, Hard/ and Expert/: every file as above, the
// names level_0.json ... without gaps, the counts, the order gentlest to hardest within each set,
// and that no puzzle is shipped twice.
CheckReport CheckLevelsDir(const std::filesystem::path& dir, const CheckOptions& options = {});

void PrintSummary(const CheckReport& report, std::ostream& out);

}  // namespace sudoku::tools
