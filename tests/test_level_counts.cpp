// The level counts of the screen design equal the shipped level files, so the Classic cycle
// never reads past the last file and never skips one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/level_counts.h"

namespace {

std::filesystem::path LevelsDir(const std::string& set) {
  return std::filesystem::path(SUDOKU_DATA_DIR) / "levels" / set;
}

// Files are level_0.json, level_1.json, ...: the count is the first number without a file.
int NumberedLevels(const std::string& set) {
  int n = 0;
  while (std::filesystem::exists(LevelsDir(set) / ("level_" + std::to_string(n) + ".json"))) ++n;
  return n;
}

int JsonFiles(const std::string& set) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LevelsDir(set))) {
    n += entry.path().extension() == ".json";
  }
  return n;
}

TEST(LevelCounts, DesignCountsEqualTheShippedFiles) {
  const struct {
    const char* set;
    int count;
  } rows[] = {
      {"Easy", design::kTotalEasyLevel},
      {"Medium", design::kTotalMediumLevel},
      {"Hard", design::kTotalHardLevel},
      {"Expert", design::kTotalExpertLevel},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.set);
    EXPECT_EQ(NumberedLevels(row.set), row.count);
    EXPECT_EQ(JsonFiles(row.set), row.count);  // no stray or out-of-range file either
  }
  // The daily challenge plays Medium levels 0-477.
  EXPECT_GE(design::kTotalMediumLevel, 478);
}

}  // namespace
