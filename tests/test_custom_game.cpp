// The player's own puzzles once accepted: the list of the last 20, a custom game under keys of
// its own beside the Classic and Daily ones, and the Custom line of the statistics.

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "screens/custom_import.h"
#include "screens/statistics_data.h"
#include "state/custom_puzzles.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

CustomPuzzle Entry(int n, float best = -1, bool solved = false) {
  std::string line(81, '.');
  line[n % 81] = static_cast<char>('1' + n / 81 % 9);
  line[(n + 40) % 81] = '9';
  return {line, "Hard", "x-wing", best, solved};
}

TEST(CustomList, KeepsTheLastTwentyNewestFirstWithTheirRecords) {
  std::vector<CustomPuzzle> list;
  for (int i = 0; i < 25; ++i) Remember(list, Entry(i));
  ASSERT_EQ(list.size(), kKeptCustomPuzzles);
  EXPECT_EQ(list.front(), Entry(24));
  EXPECT_EQ(list.back(), Entry(5));  // the five oldest went

  BookWin(list, Entry(10).puzzle, 300);
  BookWin(list, Entry(10).puzzle, 400);  // slower: the best stays
  // Imported again: to the front, its best time and solved mark kept.
  Remember(list, Entry(10));
  EXPECT_EQ(list.front(), Entry(10, 300, true));
  EXPECT_EQ(list.size(), kKeptCustomPuzzles);
  BookWin(list, Entry(10).puzzle, 250);
  EXPECT_EQ(list.front().best, 250);
  BookWin(list, "not kept", 1);  // nothing to book
  EXPECT_EQ(list.size(), kKeptCustomPuzzles);
}

TEST(CustomList, ReadsBackWhatItWroteAndSkipsWhatIsDamaged) {
  std::vector<CustomPuzzle> list = {Entry(1, 312.5f, true), Entry(2)};
  EXPECT_EQ(ParseCustomPuzzles(CustomPuzzlesJson(list)), list);
  const std::string damaged = "[{\"puzzle\":\"" + Entry(1).puzzle +
                              "\",\"grade\":\"Easy\",\"best\":\"fast\",\"solved\":1},"  // odd fields
                              "{\"puzzle\":\"12\"},"                                    // not a line
                              "{\"grade\":\"Hard\"}, 7, null,"                          // no puzzle
                              "{\"puzzle\":\"" +
                              Entry(1).puzzle +
                              "\"},"  // twice
                              "{\"puzzle\":\"" +
                              Entry(3).puzzle + "\",\"best\":-5}]";
  auto read = ParseCustomPuzzles(damaged);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0], (CustomPuzzle{Entry(1).puzzle, "Easy", "", -1, false}));
  EXPECT_EQ(read[1].puzzle, Entry(3).puzzle);
  EXPECT_EQ(read[1].best, -1);
  EXPECT_TRUE(ParseCustomPuzzles("not json").empty());
  EXPECT_TRUE(ParseCustomPuzzles("{\"puzzle\":1}").empty());
}

class CustomGame : public ScreenTest {
 protected:
  void TearDown() override {
    plat::Clipboard::Get().Reset();
    ScreenTest::TearDown();
  }
};

TEST_F(CustomGame, PlaysUnderItsOwnKeysAndLeavesTheClassicOnesAlone) {
  logic::Import verdict = logic::ImportPuzzle(kLine);
  ASSERT_TRUE(verdict.ok());
  BeginCustomGame(verdict);
  Open();
  ASSERT_TRUE(GameManager::InCustom());
  EXPECT_EQ(GivensLine(ToDataGame(board->board)), kLine);
  EXPECT_EQ(Text("ModeLabelCaption"), "Custom");
  EXPECT_EQ(Text("ModeLabel"), "Medium");
  EXPECT_TRUE(Find("ShareButton")->activeSelf());

  // A wrong digit and then every right one: the custom keys count, the Classic ones stay unwritten.
  board->OnBlockClick(board->blocks[2]);
  board->SetNumber(1);
  EXPECT_EQ(GameManager::CustomWrongNumber.Get(), 1);
  EXPECT_EQ(Text("WrongLabel"), "1/3");
  for (int i = 0; i < 81; ++i) {
    if (board->board.givens[i]) continue;
    board->OnBlockClick(board->blocks[i]);
    board->SetNumber(verdict.solution[i]);
  }
  EXPECT_TRUE(board->winBooked());
  EXPECT_EQ(GameManager::CustomPass.Get(), 1);
  EXPECT_EQ(GameManager::CustomWin.Get(), 1);
  for (const char* classic : {"savedEasyGame", "EasyTime", "EasyWrongNumber", "EasyPass", "EasyWin", "LastLoadedEasy",
                              "DayWinGame2026_3_9", "CurrentGameWin0"})
    EXPECT_FALSE(plat::PrefsStore::Get().DebugValue(classic).has_value()) << classic;
  auto kept = StoredCustomPuzzles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].solved);
  EXPECT_EQ(kept[0].grade, "Medium");
}

TEST_F(CustomGame, ARefusedPasteChangesNothing) {
  GameManager::CustomMode = 1;
  BeginCustomGame(logic::ImportPuzzle(kLine));
  Open();
  board->OnBlockClick(board->blocks[2]);
  board->SetNumber(4);
  const std::string saved = *plat::PrefsStore::Get().DebugValue("savedCustomGame");
  plat::Clipboard::Get().Paste(".." + kLine.substr(2));
  Frames(2);
  EXPECT_EQ(stack->Peek(), "ImportRefused");
  EXPECT_EQ(Find("ImportRefused")->FindDeep("Message")->text(), "this puzzle has more than one solution");
  EXPECT_EQ(*plat::PrefsStore::Get().DebugValue("savedCustomGame"), saved);
  EXPECT_EQ(StoredCustomPuzzles().size(), 1u);
  // In a Classic game a paste is not taken at all.
  stack->ProcessBackButton("ImportRefused");
  GameManager::CustomMode = 0;
  plat::Clipboard::Get().Paste(kLine);
  Frames(2);
  EXPECT_TRUE(stack->screenStack.empty());
}

TEST_F(CustomGame, TheStatisticsKeepACustomLineApart) {
  Open();
  for (int m = 0; m < 4; ++m) *GameManager::PassOf(m) = 5;
  GameManager::CustomPass = 2;
  GameManager::TotalCustomTime = 300;
  GameManager::CustomHighScoreTime = 100;
  GameManager::CustomLastWin = 2;
  StatisticsData* stats = menu->tempStatis;
  stats->UpdateUI();
  EXPECT_EQ(Text("Complete4"), "2");
  EXPECT_EQ(Text("Best4"), "01 : 40");
  EXPECT_EQ(Text("Average4"), "02 : 30");
  EXPECT_EQ(Text("LongWin4"), "2");
  stats->OnClickReset(5);
  stats->OnClickOK();
  EXPECT_EQ(Text("Complete4"), "0");
  EXPECT_EQ(GameManager::CustomHighScoreTime.Get(), GameManager::kNoBestTime);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(GameManager::PassOf(m)->Get(), 5);
}

}  // namespace
