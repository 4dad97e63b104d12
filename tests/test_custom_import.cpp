// A puzzle of the player's own: every text form, every refusal with what the player reads, the
// grades of puzzles the shipped sets never hold (17 givens, two solutions, guessing), and the
// shipped levels graded into their own sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/puzzle_import.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "screens/import_text.h"
#include "shipped_levels.h"

namespace {

using sudoku::logic::ImportFault;
using sudoku::logic::ImportPuzzle;

// The puzzle of Wikipedia's Sudoku article: 30 givens, singles only.
const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string Replace(std::string s, char from, char to) {
  for (char& c : s)
    if (c == from) c = to;
  return s;
}

// The line as nine lines of nine, with `between` after each cell.
std::string Grid(const std::string& line, const std::string& between = "") {
  std::string out;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) out += line.substr(r * 9 + c, 1) + between;
    out += "\n";
  }
  return out;
}

// 81 groups of digits, one of them longer than a digit: candidates, not givens.
std::string Groups() {
  std::string out;
  for (int i = 0; i < 81; ++i) out += (i == 3 ? "123" : "5") + std::string(" ");
  return out;
}

class CustomImport : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResourceLoader::Get().SetRoot(SUDOKU_DATA_DIR);
    plat::Localization::Get().Load("en");
  }
  void TearDown() override { plat::Localization::Get().Load("en"); }
  static std::string Says(const std::string& text) {
    bool nothing = text.find_first_not_of(" \t\r\n") == std::string::npos;
    return sudoku::RefusalText(ImportPuzzle(text), nothing, plat::Tr);
  }
};

TEST_F(CustomImport, EveryTextFormReadsTheSameGivens) {
  const auto want = ImportPuzzle(kLine);
  ASSERT_TRUE(want.ok());
  struct Case {
    const char* form;
    std::string text;
  };
  std::string mixed = kLine;
  const char blanks[] = {'0', '*', '_', 'x', 'X', '.'};
  for (size_t i = 0, k = 0; i < mixed.size(); ++i)
    if (mixed[i] == '.') mixed[i] = blanks[k++ % 6];
  const Case cases[] = {
      {"zeros", Replace(kLine, '.', '0')},
      {"every blank character", mixed},
      {"spaces and a trailing line break", " " + kLine.substr(0, 40) + "  " + kLine.substr(40) + "\n"},
      {"broken over three lines", kLine.substr(0, 27) + "\n" + kLine.substr(27, 27) + "\r\n" + kLine.substr(54)},
      {"nine lines", Grid(kLine)},
      {"nine lines, cells apart", Grid(kLine, " ")},
      {"SadMan .sdk with metadata", "#AA puzzle from the paper\n#B2026\n" + Grid(kLine) + "\n"},
      {"Windows line breaks", "# from a friend\r\n" + Replace(Grid(kLine), '\n', '\r') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    auto got = ImportPuzzle(c.text);
    ASSERT_TRUE(got.ok()) << Says(c.text);
    EXPECT_EQ(got.puzzle, want.puzzle);
    EXPECT_EQ(got.solution, want.solution);
  }
}

TEST_F(CustomImport, EachRefusalNamesTheFirstOffendingPlace) {
  std::string clashRow = kLine, clashColumn = kLine, clashBox = kLine;
  clashRow[26] = '9';     // row 3 holds a 9 already
  clashColumn[72] = '7';  // column 1 holds a 7 in row 6
  clashBox[10] = '8';     // box 1 holds an 8 at its bottom right, which comes later
  const std::string tooFew = "123456789" + std::string(72, '.');
  std::string wide = Grid(kLine);
  wide.replace(2 * 10 + 4, 1, "５");  // line 3, character 5
  std::string shortLine = Grid(kLine);
  shortLine.erase(3 * 10 + 8, 1);  // the fourth line loses its last cell

  struct Case {
    const char* what;
    std::string text;
    ImportFault fault;
    std::string says;
  };
  const Case cases[] = {
      {"nothing", " \n\t ", ImportFault::CellCount,
       "there is no puzzle to paste: copy a line of 81 characters or a 9-line grid first"},
      {"candidate lists", Groups(), ImportFault::DigitGroups,
       "lists of candidates (81 groups of digits) are not supported: paste the givens as 81 characters"},
      {"a letter", kLine.substr(0, 11) + "a" + kLine.substr(12), ImportFault::Character,
       "“a” (character 12) is neither a digit nor a blank"},
      {"a wide digit in a grid", wide, ImportFault::Character,
       "“５” (line 3, character 5) is neither a digit nor a blank"},
      {"a grid's short line", shortLine, ImportFault::LineLength, "line 4 has 8 cells, not 9"},
      {"80 cells", kLine.substr(1), ImportFault::CellCount, "the puzzle has 80 cells, not 81"},
      {"82 cells", kLine + ".", ImportFault::CellCount, "the puzzle has 82 cells, not 81"},
      {"two in a row", clashRow, ImportFault::Clash, "two 9s in row 3"},
      {"two in a column", clashColumn, ImportFault::Clash, "two 7s in column 1"},
      {"two in a box", clashBox, ImportFault::Clash, "two 8s in box 1"},
      {"too few givens", tooFew, ImportFault::TooFewGivens,
       "only 9 givens: a puzzle needs at least 17 to have one solution"},
      // 1 where the solution has 4, and no clash.
      {"no solution", "531" + kLine.substr(3), ImportFault::NoSolution, "this puzzle has no solution"},
      // Without its first two givens.
      {"two solutions", ".." + kLine.substr(2), ImportFault::ManySolutions, "this puzzle has more than one solution"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ImportPuzzle(c.text).fault, c.fault);
    EXPECT_EQ(Says(c.text), c.says);
  }
}

TEST_F(CustomImport, EveryRefusalReadsInChinese) {
  plat::Localization::Get().Load("zh");
  EXPECT_EQ(Says(".." + kLine.substr(2)), "这道题有不止一个解");
  std::string clash = kLine;
  clash[26] = '9';
  EXPECT_EQ(Says(clash), "第 3 行有两个 9");
  EXPECT_EQ(Says(kLine.substr(0, 11) + "a" + kLine.substr(12)), "第 12 个字符“a”既不是数字也不是空格");
  // No term falls through untranslated (the term itself would show).
  for (const std::string& text : {std::string(" "), Groups(), kLine + ".", std::string("123456789")})
    EXPECT_EQ(Says(text).find("import_"), std::string::npos) << Says(text);
}

TEST_F(CustomImport, PuzzlesTheShippedSetsNeverHoldAreGradedToo) {
  struct Case {
    const char* what;
    std::string text;
    const char* grade;
    const char* hardest;
    int givens;
  };
  const Case cases[] = {
      {"Wikipedia's", kLine, "Medium", "hidden-single-box", 30},
      // One of the known puzzles with 17 givens (the fewest a puzzle with one solution has).
      {"17 givens", "000000010400000000020000000000050407008000300001090000300400200050100000000806000", "Medium",
       "hidden-single-line", 17},
      // Arto Inkala's: no technique of the engine solves it.
      {"needs guessing", "800000000003600000070090200050007000000045700000100030001000068008500010090000400",
       "Guessing", "guessing", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto v = ImportPuzzle(c.text);
    ASSERT_TRUE(v.ok()) << Says(c.text);
    EXPECT_EQ(sudoku::logic::DifficultyName(sudoku::logic::DifficultyOf(v.grade)), c.grade);
    EXPECT_EQ(sudoku::logic::HardestKey(v.grade), c.hardest);
    EXPECT_EQ(v.grade.clues, c.givens);
    EXPECT_TRUE(sudoku::logic::IsSolvedGrid(v.solution));
  }
  EXPECT_EQ(sudoku::DifficultyText("Guessing", plat::Tr), "Needs guessing");
  EXPECT_EQ(sudoku::TechniqueText("x-wing", plat::Tr), "X-Wing");
}

TEST_F(CustomImport, EveryTechniqueHasANameInBothLanguages) {
  for (const char* lang : {"en", "zh"}) {
    plat::Localization::Get().Load(lang);
    for (int t = 0; t < sudoku::logic::kTechniqueCount; ++t) {
      std::string key = sudoku::logic::TechniqueKey(static_cast<sudoku::logic::Technique>(t));
      EXPECT_NE(sudoku::TechniqueText(key, plat::Tr), "technique_" + key) << lang;
    }
    EXPECT_NE(sudoku::TechniqueText("guessing", plat::Tr), "technique_guessing") << lang;
  }
}

// The same grading as the shipped levels': each level grades into the set it ships in. (The
// Medium and Hard sets cut a run of equal ratings at their border; a puzzle rated at it counts
// as Medium.)
TEST(CustomGrades, EveryShippedLevelGradesIntoItsOwnSet) {
  const char* sets[] = {"Easy", "Medium", "Hard", "Expert"};
  for (const char* set : sets) {
    int n = 0;
    for (sudoku::testing::ShippedLevel level; sudoku::testing::ReadShippedLevel(set, n, level); ++n) {
      auto v = ImportPuzzle(sudoku::logic::ToString(level.puzzle));
      ASSERT_TRUE(v.ok()) << set << " " << n;
      ASSERT_EQ(v.solution, level.solution) << set << " " << n;
      std::string_view grade = sudoku::logic::DifficultyName(sudoku::logic::DifficultyOf(v.grade));
      if (v.grade.tier == 2 && v.grade.score == sudoku::logic::kMediumPairsMaxScore) {
        EXPECT_TRUE((grade == "Medium" && std::string_view(set) == "Hard") || grade == set) << set << " " << n;
        continue;
      }
      ASSERT_EQ(grade, std::string_view(set)) << set << " " << n;
    }
    EXPECT_GE(n, 500) << set;
  }
}

}  // namespace
