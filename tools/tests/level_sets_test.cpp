// Making the sets: the same seed gives the same files whatever the thread count, and what is
// made passes the checker (rules, order, no puzzle twice).
#include <gtest/gtest.h>

#include <filesystem>

#include "sudoku/level_check.h"
#include "sudoku/level_file.h"
#include "sudoku/level_sets.h"
#include "temp_folder.h"

namespace sudoku::tools {
namespace {

constexpr SetPlan kSmallPlan{.easy = 3, .mediumSingles = 2, .mediumPairs = 2, .hard = 3, .expert = 3};

TEST(LevelSets, FollowTheSeedOnlyAndPassTheChecker) {
  const LevelSets one = MakeLevelSets(11, kSmallPlan, 1);
  const LevelSets three = MakeLevelSets(11, kSmallPlan, 3);
  for (Difficulty d : kDifficulties) {
    SCOPED_TRACE(DifficultyName(d));
    ASSERT_EQ(one[int(d)].size(), three[int(d)].size());
    for (size_t i = 0; i < one[int(d)].size(); ++i) {
      EXPECT_EQ(LevelJson(one[int(d)][i].puzzle, one[int(d)][i].solution),
                LevelJson(three[int(d)][i].puzzle, three[int(d)][i].solution));
    }
  }
  EXPECT_NE(MakeLevelSets(12, kSmallPlan, 1)[0][0].puzzle, one[0][0].puzzle);

  // Hard starts where Medium ends.
  EXPECT_LE(one[int(Difficulty::Medium)].back().grade.score, one[int(Difficulty::Hard)].front().grade.score);

  const auto dir = test_support::TempPath("levelsets");
  std::string error;
  ASSERT_TRUE(WriteLevelSets(one, dir, &error)) << error;
  const CheckReport report = CheckLevelsDir(dir, {.minLevels = 3});
  std::string faults;
  for (const std::string& f : report.faults) faults += "\n  " + f;
  EXPECT_TRUE(report.faults.empty()) << faults;
  EXPECT_EQ(report.sets[int(Difficulty::Medium)].levels, 4);
  EXPECT_EQ(report.sets[int(Difficulty::Medium)].tiers[1], 2);
  EXPECT_EQ(report.sets[int(Difficulty::Expert)].tiers[kGuessTier], 0);

  // Writing again replaces the old files: a smaller set leaves no stale level behind.
  LevelSets fewer = one;
  fewer[int(Difficulty::Easy)].pop_back();
  ASSERT_TRUE(WriteLevelSets(fewer, dir, &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "Easy" / "level_2.json"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sudoku::tools
