#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "logic/grader.h"
#include "logic/grid.h"
#include "level_rules.h"

namespace sudoku::tools {

// How many puzzles of each kind the sets get. Medium mixes singles-only puzzles with few clues
// and the gentlest locked-candidate / pair puzzles; Hard gets the rest of those.
struct SetPlan {
  int easy = kMinLevels;
  int mediumSingles = kMinLevels / 2;
  int mediumPairs = kMinLevels / 2;
  int hard = kMinLevels;
  int expert = kMinLevels;
};

struct Level {
  Grid puzzle{};
  Grid solution{};
  Grade grade;
};

using LevelSets = std::array<std::vector<Level>, kDifficultyCount>;

struct GenStats {
  std::array<int, 4> tried{};  // candidates made per kind: easy, medium singles, pairs, expert
};

// Makes every set from the seed, each ordered from gentlest to hardest. The result depends on
// the seed and the plan only, never on the number of threads.
LevelSets MakeLevelSets(uint64_t seed, const SetPlan& plan, int threads, GenStats* stats = nullptr);

// Writes <dir>/<Difficulty>/level_N.json for every level, after removing the folder's old
// level files. Returns false and says why when a file cannot be written.
bool WriteLevelSets(const LevelSets& sets, const std::filesystem::path& dir, std::string* error);

}  // namespace sudoku::tools
