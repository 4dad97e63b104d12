// The board model: JSON form, geometry, level files, the undo record.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/board_json.h"
#include "model/data_game.h"
#include "platform/log.h"
#include "platform/resources.h"

using namespace sudoku;
namespace fs = std::filesystem;

namespace {

// Each row and column of andNum holds 1 to 9 once, but the boxes repeat digits: the first has 1,
// 8, 6 / 2, 9, 7 / 3, 1, 8. It serves for storage tests, not as a solved puzzle. Every third cell
// is given, the rest are empty.
DataGame Sample() {
  DataGame g;
  for (int i = 0; i < 81; ++i) {
    DataBlock b;
    b.andNum = (i * 7 + i / 9) % 9 + 1;
    b.canEdit = i % 3 != 0;
    b.num = b.canEdit ? 0 : b.andNum;
    g.blocks.push_back(b);
  }
  // Block 1 has andNum 7 % 9 + 1 = 8, so 4 is wrong.
  g.blocks[1].num = 4;  // a wrong entry
  g.blocks[2].hintNum[0] = g.blocks[2].hintNum[8] = true;
  return g;
}

TEST(BoardJson, ExactFormAndRoundTrip) {
  DataGame g = Sample();
  std::string text = WriteBoardJson(g);
  // rfind with position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(text.rfind("{\"blocks\":[{\"num\":", 0), 0u);
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_NE(text.find("{\"num\":0,\"canEdit\":true,\"andNum\":" + std::to_string(g.blocks[2].andNum) +
                      ",\"hintNum\":[true,false,false,false,false,false,false,false,true]}"),
            std::string::npos);
  DataGame back;
  ASSERT_TRUE(ParseBoardJson(text, back, nullptr));
  EXPECT_EQ(back, g);
  EXPECT_EQ(WriteBoardJson(back), text);
}

TEST(BoardJson, ReaderIsTolerantButRejectsNonBoards) {
  DataGame g;
  // Spaces and unknown keys are passed over, and missing fields take their defaults. A board of
  // one block is accepted here; the count is checked when a level file is read.
  ASSERT_TRUE(ParseBoardJson(" { \"blocks\" : [ { \"andNum\":3, \"extra\":1 } ] } ", g, nullptr));
  ASSERT_EQ(g.blocks.size(), 1u);
  EXPECT_EQ(g.blocks[0].andNum, 3);
  EXPECT_EQ(g.blocks[0].num, 0);
  EXPECT_TRUE(g.blocks[0].canEdit);

  for (const char* bad : {"", "[]", "{\"blocks\":3}", "{\"blocks\":[1]}", "{\"blocks\":[{\"num\":\"x\"}]}",
                          "{\"blocks\":[{\"hintNum\":[true]}]}", "{\"blocks\":["}) {
    std::string error;
    // The target starts out filled, to show that a failed read empties it and leaves no old blocks
    // behind.
    DataGame out = Sample();
    EXPECT_FALSE(ParseBoardJson(bad, out, &error)) << bad;
    EXPECT_TRUE(out.blocks.empty()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// Cell 40 is row 4, column 4, counted from 0. Its box starts at row 3, column 3, which is 3 * 9 +
// 3 = 30. The lists are ascending and leave out the cell itself.
TEST(BoardGeometry, NeighboursOfTheCentre) {
  EXPECT_EQ(BoxOf(40), 4);
  EXPECT_EQ(BoxStartOf(40), 30);
  EXPECT_EQ(BoxNeighbours(40), (std::array<int, 8>{30, 31, 32, 39, 41, 48, 49, 50}));
  EXPECT_EQ(RowNeighbours(40), (std::array<int, 8>{36, 37, 38, 39, 41, 42, 43, 44}));
  EXPECT_EQ(ColNeighbours(40), (std::array<int, 8>{4, 13, 22, 31, 49, 58, 67, 76}));
  for (int i = 0; i < 81; ++i)
    for (int n : BoxNeighbours(i)) EXPECT_EQ(BoxOf(n), BoxOf(i));
}

TEST(LevelFiles, Cycle) {
  // The next level is last + 1 wrapped into 0 to count - 1, also for negatives: -7 gives -6, which
  // wraps to 4. The largest int must not overflow: 2147483648 % 500 is 148. A count of 0 gives 0
  // without a division.
  struct {
    int last, count, next;
  } cases[] = {{-1, 10, 0}, {0, 10, 1}, {9, 10, 0}, {12, 10, 3}, {-7, 10, 4}, {2147483647, 500, 148}, {3, 0, 0}};
  for (auto& c : cases) EXPECT_EQ(NextLevel(c.last, c.count), c.next) << c.last << " of " << c.count;
}

TEST(LevelFiles, PathsAndFaults) {
  EXPECT_EQ(LevelResourcePath(0, 0), "Easy/level_0");
  EXPECT_EQ(LevelResourcePath(3, 499), "Expert/level_499");

  fs::path root = fs::temp_directory_path() / "sudoku-levels-test";
  fs::remove_all(root);
  fs::create_directories(root / "levels/Easy");
  { std::ofstream(root / "levels/Easy/level_0.json") << WriteBoardJson(Sample()); }
  DataGame short_ = Sample();
  short_.blocks.resize(80);
  { std::ofstream(root / "levels/Easy/level_1.json") << WriteBoardJson(short_); }
  { std::ofstream(root / "levels/Easy/level_2.json") << "not json"; }
  plat::ResourceLoader::Get().SetRoot(root.string());

  DataGame g;
  EXPECT_TRUE(ReadLevelFile("Easy/level_0", g));
  EXPECT_EQ(g, Sample());
  plat::SetErrorsToStderr(false);
  // In order: 80 blocks instead of 81, text that is not JSON, no such file, and a path that climbs
  // out of the levels directory. The last one leads to the good file, so it is the path itself
  // that is refused.
  for (const char* bad : {"Easy/level_1", "Easy/level_2", "Easy/level_9", "../levels/Easy/level_0"}) {
    std::string error;
    EXPECT_FALSE(ReadLevelFile(bad, g, &error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
  plat::SetErrorsToStderr(true);
  fs::remove_all(root);
}

}  // namespace
