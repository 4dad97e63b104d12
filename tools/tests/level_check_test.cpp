// The level checker: a sound file passes; every kind of fault is named; folder-level faults
// (names, gaps, counts, order, duplicates) are found. Also the written file form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "model/board_json.h"
#include "fixtures.h"
#include "sudoku/level_check.h"
#include "sudoku/level_file.h"
#include "temp_folder.h"

namespace sudoku::tools {
namespace {

using namespace testing;

// Makes the file text from the givens alone, with the andNum digits taken from SolutionOf.
std::string LevelText(const char* puzzle) {
  const Grid p = PuzzleOf(puzzle);
  return LevelJson(p, SolutionOf(p));
}

// EXPECT marks the test failed but lets it run on, so a caller that indexes the blocks of a
// doubtful text has to check their number itself.
DataGame Parsed(const std::string& text) {
  DataGame game;
  EXPECT_TRUE(ParseBoardJson(text, game, nullptr));
  return game;
}

// Gives -1 when there is no such cell. The edits below index with the result at once, so they need
// a board with both givens and editable cells.
int FirstCell(const DataGame& game, bool canEdit) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (game.blocks[cell].canEdit == canEdit) return cell;
  }
  return -1;
}

// Matches a part of the text, so a test can name the telling words and leave out cell numbers and
// ratings.
bool HasFault(const std::vector<std::string>& faults, const std::string& part) {
  for (const std::string& f : faults) {
    if (f.find(part) != std::string::npos) return true;
  }
  return false;
}

// Puts each fault on its own line for the failure message; no faults give an empty string.
std::string Faults(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

TEST(LevelFile, IsTheBoardTheGameWrites) {
  const Grid puzzle = PuzzleOf(kGentlePairsPuzzle);
  const Grid solution = SolutionOf(puzzle);
  const std::string text = LevelJson(puzzle, solution);
  // The puzzle string begins with 3, so cell 0 is a given: num and andNum are both 3 and it cannot
  // be edited.
  const std::string start = R"({"blocks":[{"num":3,"canEdit":false,"andNum":3,"hintNum":[false,)";
  EXPECT_EQ(text.substr(0, start.size()), start);
  // A closing brace as the last character rules out a trailing newline.
  EXPECT_EQ(text.back(), '}');
  const DataGame game = Parsed(text);
  // ASSERT ends the test on a wrong count, before the loop indexes 81 blocks.
  ASSERT_EQ(game.blocks.size(), 81u);
  for (int cell = 0; cell < kCells; ++cell) {
    const DataBlock& b = game.blocks[cell];
    EXPECT_EQ(b.andNum, solution[cell]);
    EXPECT_EQ(b.canEdit, puzzle[cell] == 0);
    EXPECT_EQ(b.num, puzzle[cell]);
    EXPECT_EQ(b.hintNum, Notes{});
  }
}

// Each faulty row makes one kind of change to a sound text, or puts a sound text in the wrong set,
// so the fault found can be traced to that change.
TEST(LevelCheck, NamesEveryFaultOfAFile) {
  const std::string hard = LevelText(kGentlePairsPuzzle);
  using Edit = std::function<std::string()>;
  // The returned function copies what it uses: f is a parameter and is gone by the time the row's
  // text is made.
  auto editBoard = [&](std::function<void(DataGame&)> f) {
    return [=] {
      DataGame game = Parsed(hard);
      f(game);
      return WriteBoardJson(game);
    };
  };
  struct Row {
    const char* name;
    Difficulty set;
    Edit text;
    const char* fault;  // nullptr: sound
  };
  const Row rows[] = {
      {"sound Hard level", Difficulty::Hard, [&] { return hard; }, nullptr},
      {"sound Easy level", Difficulty::Easy, [] { return LevelText(kSinglesPuzzle); }, nullptr},
      {"not JSON", Difficulty::Hard, [&] { return hard.substr(0, 500); }, "not JSON"},
      {"not a board", Difficulty::Hard, [] { return std::string(R"({"cells":[]})"); }, "no \"blocks\" array"},
      {"80 cells", Difficulty::Hard, editBoard([](DataGame& g) { g.blocks.pop_back(); }),
       "holds 80 cells, not 81"},
      {"given differs from its solution digit", Difficulty::Hard,
       editBoard([](DataGame& g) {
         DataBlock& b = g.blocks[FirstCell(g, false)];
         // Gives a different digit that is still 1-9: 3 becomes 4 and 9 becomes 1.
         b.num = b.andNum % 9 + 1;
       }),
       "differs from its solution digit"},
      {"editable cell filled in", Difficulty::Hard,
       editBoard([](DataGame& g) {
         DataBlock& b = g.blocks[FirstCell(g, true)];
         // The right digit is used on purpose: an editable cell must start empty whatever it
         // holds.
         b.num = b.andNum;
       }),
       "editable cell holds"},
      {"notes", Difficulty::Hard, editBoard([](DataGame& g) { g.blocks[40].hintNum[2] = true; }),
       "carries notes"},
      {"solution digit out of range", Difficulty::Hard,
       editBoard([](DataGame& g) { g.blocks[FirstCell(g, true)].andNum = 0; }), "is not 1-9"},
      {"andNum grid not solved", Difficulty::Hard,
       editBoard([](DataGame& g) {
         // The cell has to be editable. Under a given, a changed andNum would be reported as a
         // differing given, and the check would end before it looks at the whole grid.
         const int cell = FirstCell(g, true);
         g.blocks[cell].andNum = g.blocks[cell].andNum % 9 + 1;
       }),
       "do not form a solved grid"},
      {"second solution", Difficulty::Hard,
       editBoard([](DataGame& g) {
         // Open givens until the puzzle has two solutions.
         for (int cell = 0; cell < kCells; ++cell) {
           // Built anew on each turn, since the turn before may have opened a given. Testing
           // before opening stops the edit at the first point where a second solution exists.
           Grid puzzle{};
           for (int i = 0; i < kCells; ++i) puzzle[i] = g.blocks[i].canEdit ? 0 : uint8_t(g.blocks[i].num);
           if (CountSolutions(puzzle) > 1) return;
           // The andNum digit is kept, so the solution grid stays solved and the lost uniqueness
           // is what gets reported.
           if (!g.blocks[cell].canEdit) g.blocks[cell] = DataBlock{0, true, g.blocks[cell].andNum, {}};
         }
       }),
       "second solution"},
      {"white space", Difficulty::Hard, [&] { return "{ " + hard.substr(1); },
       "not in the form the game writes"},
      {"trailing newline", Difficulty::Hard, [&] { return hard + "\n"; },
       "not in the form the game writes"},
      {"pairs puzzle in Easy", Difficulty::Easy, [&] { return hard; }, "Easy allows singles only"},
      {"pairs puzzle in Expert", Difficulty::Expert, [&] { return hard; },
       "Expert needs a technique beyond pairs"},
      {"singles puzzle in Hard", Difficulty::Hard, [] { return LevelText(kSinglesPuzzle); },
       "Hard needs locked candidates / pairs"},
      {"singles puzzle with many clues in Medium", Difficulty::Medium,
       [] { return LevelText(kSinglesPuzzle); }, "Medium singles puzzles give 28-32"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The step walk is on by default, so the sound rows also prove that the next steps lead to a
    // full board.
    const LevelCheck check = CheckLevelText(row.text(), row.set);
    if (row.fault == nullptr) {
      EXPECT_TRUE(check.faults.empty()) << Faults(check.faults);
      EXPECT_TRUE(check.graded);
    } else {
      // Asks only that the named fault is among those found; others may stand beside it.
      EXPECT_TRUE(HasFault(check.faults, row.fault)) << Faults(check.faults);
    }
  }
}

// Gives each test its own folder with the four set folders in it, all empty, and removes it
// afterwards. Tests add just the files they need.
class LevelsDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::FreshTestFolder("levelcheck-");
    for (Difficulty d : kDifficulties) std::filesystem::create_directories(dir_ / std::string(DifficultyName(d)));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The path is relative to the test folder and includes the set. The temporary stream closes at
  // the end of the statement, so the text is on disk before the checker reads it.
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(dir_ / file, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
};

TEST_F(LevelsDir, ASoundFolderPassesWithItsSummary) {
  Write("Easy/level_0.json", LevelText(kSinglesPuzzle));
  // The gentler puzzle takes the lower number; swapped, the two would break the order rule, as the
  // next test shows.
  Write("Hard/level_0.json", LevelText(kGentlePairsPuzzle));
  Write("Hard/level_1.json", LevelText(kToughPairsPuzzle));
  // Medium and Expert stay empty here, so the minimum is set to 0 to keep their counts from being
  // faults.
  const CheckReport report = CheckLevelsDir(dir_, {.minLevels = 0});
  EXPECT_TRUE(report.faults.empty()) << Faults(report.faults);
  EXPECT_EQ(report.files, 3);
  const SetSummary& hard = report.sets[int(Difficulty::Hard)];
  EXPECT_EQ(hard.levels, 2);
  EXPECT_EQ(hard.tiers[2], 2);
  // The gentle puzzle has 24 clues and the tough one 23, so each clue count stands for a single
  // level.
  EXPECT_EQ(hard.clues.at(ClueCount(PuzzleOf(kGentlePairsPuzzle))), 1);
}

TEST_F(LevelsDir, NamesFolderFaults) {
  Write("Easy/level_0.json", LevelText(kSinglesPuzzle));
  Write("Easy/level_2.json", LevelText(kSinglesPuzzle));  // gap, and shipped twice
  Write("Easy/level_01.json", LevelText(kSinglesPuzzle));
  Write("Hard/level_0.json", LevelText(kToughPairsPuzzle));
  Write("Hard/level_1.json", LevelText(kGentlePairsPuzzle));  // gentler after harder
  // Valid JSON without a board: it fails before grading, so it takes no part in the order or
  // duplicate checks.
  Write("Hard/level_2.json", "{}");
  std::filesystem::remove_all(dir_ / "Expert");
  // With a minimum of 3, Easy falls short because level_01.json is not counted as a level, while
  // Hard has its three.
  const CheckReport report = CheckLevelsDir(dir_, {.minLevels = 3});
  for (const char* fault : {
           "Easy/level_1.json: missing",
           "Easy/level_01.json: not a level file name",
           "Easy/level_2.json: same puzzle as Easy/level_0.json",
           "Easy: 2 levels, at least 3 needed",
           "Medium: 0 levels, at least 3 needed",
           "Hard/level_1.json: rated",
           "Hard/level_2.json: no \"blocks\" array",
           "Expert: folder",
       }) {
    // Checks that each expected fault is present, not that the list holds nothing else.
    EXPECT_TRUE(HasFault(report.faults, fault)) << fault << Faults(report.faults);
  }
}

}  // namespace
}  // namespace sudoku::tools
