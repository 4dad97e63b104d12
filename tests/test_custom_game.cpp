// The player's own puzzles once accepted: the list of the last 20, a custom game under keys of
// its own beside the Classic and Daily ones, and the Custom line of the statistics.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "screens/custom_import.h"
#include "screens/statistics_data.h"
#include "state/custom_puzzles.h"
#include "state/mistakes_limit.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kOther = "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
const std::string kOtherLine = ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...";

CustomPuzzle Entry(int n, float best = -1, bool solved = false) {
  std::string line(81, '.');
  line[n % 81] = static_cast<char>('1' + n / 81 % 9);
  line[(n + 40) % 81] = '9';
  return {line, "Hard", "x-wing", best, solved, {}};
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
  EXPECT_EQ(read[0], (CustomPuzzle{Entry(1).puzzle, "Easy", "", -1, false, {}}));
  EXPECT_EQ(read[1].puzzle, Entry(3).puzzle);
  EXPECT_EQ(read[1].best, -1);
  EXPECT_TRUE(ParseCustomPuzzles("not json").empty());
  EXPECT_TRUE(ParseCustomPuzzles("{\"puzzle\":1}").empty());
}

// A game of `line` set aside: a digit in its first open cell, notes in the next, time, mistakes.
KeptProgress SetAsideOf(const std::string& line, float time, int mistakes) {
  logic::Import verdict = logic::ImportPuzzle(line);
  KeptProgress kept{FreshBoard(verdict.puzzle, verdict.solution), time, mistakes};
  auto open =
      std::find_if(kept.board.blocks.begin(), kept.board.blocks.end(), [](const DataBlock& b) { return b.canEdit; });
  open->num = open->andNum;
  (open + 1)->hintNum[2] = (open + 1)->hintNum[6] = true;
  return kept;
}

TEST(CustomList, KeepsEachGameSetAsideWithItsEntryAndDropsItWithIt) {
  CustomPuzzle a = {kLine, "Medium", "hidden-single-box", -1, false, SetAsideOf(kLine, 75.5f, 2)};
  std::vector<CustomPuzzle> list = {a, Entry(1, 300, true)};
  EXPECT_EQ(ParseCustomPuzzles(CustomPuzzlesJson(list)), list);
  // Imported again: to the front with its game; a win leaves no game of it.
  Remember(list, {kLine, "Medium", "hidden-single-box", -1, false, {}});
  EXPECT_EQ(list.front(), a);
  BookWin(list, kLine, 90);
  EXPECT_FALSE(list.front().progress);
  // The oldest of 21 leaves the list, and its game with it.
  list.front().progress = a.progress;
  for (int i = 2; i < 22; ++i) Remember(list, Entry(i));
  EXPECT_EQ(list.size(), kKeptCustomPuzzles);
  EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const CustomPuzzle& p) { return p.progress.has_value(); }));

  // What is not a whole game of the entry's own puzzle is no game to continue; odd numbers count
  // as 0. The fields as written: digits and solution lines, the notes as numbers.
  const std::string json = CustomPuzzlesJson({a});
  const std::string fields = json.substr(json.find(",\"digits\""), json.find(",\"time\"") - json.find(",\"digits\""));
  EXPECT_NE(fields.find("\"notes\":[0,0,0,68,0,"), std::string::npos) << fields;
  const std::string head = "[{\"puzzle\":\"" + kLine + "\"";
  auto read = [&](const std::string& entry) { return ParseCustomPuzzles(head + entry + "}]").at(0).progress; };
  auto with = [&](const std::string& from, const std::string& to) {
    std::string changed = fields;
    return changed.replace(changed.find(from), from.size(), to);
  };
  EXPECT_FALSE(read(with("\"notes\":[0,", "\"notes\":[")));          // 80 notes
  EXPECT_FALSE(read(with("\"notes\":[0,", "\"notes\":[512,")));      // not notes of a cell
  EXPECT_FALSE(read(with("\"digits\":\"53", "\"digits\":\"63")));    // another given
  EXPECT_FALSE(read(with("\"solution\":\"5", "\"solution\":\".")));  // no whole solution
  EXPECT_FALSE(read(",\"digits\":7"));
  EXPECT_FALSE(ParseCustomPuzzles("[{\"puzzle\":\"" + kOtherLine + "\"" + fields + "}]").at(0).progress);
  auto odd = read(fields + ",\"time\":-3,\"mistakes\":\"two\"");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->board, a.progress->board);
  EXPECT_EQ(odd->time, 0);
  EXPECT_EQ(odd->mistakes, 0);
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

TEST_F(CustomGame, EachKeptPuzzleContinuesItsOwnGame) {
  BeginCustomGame(logic::ImportPuzzle(kLine));
  Open();
  board->OnBlockClick(board->blocks[2]);
  board->SetNumber(4);
  board->OnBlockClick(board->blocks[3]);
  board->SetNumber(1);  // a mistake
  Seconds(3);
  const DataGame boardOfA = GameManager::SavedCustomGame;
  const float timeOfA = GameManager::CustomTime;
  ASSERT_GT(timeOfA, 2);
  ASSERT_EQ(GameManager::CustomWrongNumber.Get(), 1);

  // Another puzzle pasted over it: a fresh game of its own; both read "In progress".
  CustomImport* imports = CustomImport::intance;
  plat::Clipboard::Get().Paste(kOther);
  Frames(2);
  imports->PlayImported();
  Seconds(1.5);
  EXPECT_EQ(GivensLine(ToDataGame(board->board)), kOtherLine);
  EXPECT_EQ(Text("WrongLabel"), "0/3");
  board->OnBlockClick(board->blocks[0]);
  board->SetNumber(6);
  imports->OpenPuzzles();
  ASSERT_EQ(imports->kept().size(), 2u);
  EXPECT_EQ(Find("YourPuzzles")->FindDeep("Puzzle0")->FindDeep("State")->text(), "In progress");
  EXPECT_EQ(Find("YourPuzzles")->FindDeep("Puzzle1")->FindDeep("State")->text(), "In progress");

  // Back to the first: its board, time and mistakes as they were left.
  imports->PlayKept(1);
  Seconds(1.5);
  EXPECT_EQ(ToDataGame(board->board), boardOfA);
  EXPECT_GE(GameManager::CustomTime.Get(), timeOfA);
  EXPECT_LE(GameManager::CustomTime.Get(), timeOfA + 2);  // and the 1.5 s played since
  EXPECT_EQ(Text("WrongLabel"), "1/3");
  auto kept = StoredCustomPuzzles();
  EXPECT_EQ(kept[0].puzzle, kLine);
  EXPECT_FALSE(kept[0].progress);  // played from the keys now
  ASSERT_TRUE(kept[1].progress);
  EXPECT_EQ(kept[1].progress->board.blocks[0].num, 6);

  // Won: no game of it is kept, and the other one still is.
  logic::Import a = logic::ImportPuzzle(kLine);
  for (int i = 0; i < 81; ++i) {
    if (board->board.givens[i]) continue;
    board->OnBlockClick(board->blocks[i]);
    board->SetNumber(a.solution[i]);
  }
  ASSERT_TRUE(board->winBooked());
  imports->OpenPuzzles();
  EXPECT_EQ(Find("YourPuzzles")->FindDeep("Puzzle0")->FindDeep("State")->text(), "Best 00 : 06");
  EXPECT_EQ(Find("YourPuzzles")->FindDeep("Puzzle1")->FindDeep("State")->text(), "In progress");
  BeginCustomGame(kOtherLine);
  EXPECT_EQ(GameManager::SavedCustomGame.Get().blocks[0].num, 6);
  EXPECT_FALSE(StoredCustomPuzzles()[1].progress);  // the won one is not set aside
}

TEST_F(CustomGame, AStoreOfOneGameInProgressKeepsItWhenAnotherStarts) {
  // The keys as a store holds them with one custom game in progress and a list without games.
  const KeptProgress a = SetAsideOf(kLine, 42, 1);
  GameManager::SavedCustomGame = a.board;
  GameManager::CustomTime = 42;
  GameManager::CustomWrongNumber = 1;
  GameManager::CustomPuzzles =
      "[{\"puzzle\":\"" + kLine + "\",\"grade\":\"Medium\",\"hardest\":\"hidden-single-box\",\"solved\":false}]";
  ASSERT_TRUE(BeginCustomGame(kOtherLine));
  auto kept = StoredCustomPuzzles();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].progress, a);
  ASSERT_TRUE(BeginCustomGame(kLine));
  EXPECT_EQ(GameManager::SavedCustomGame.Get(), a.board);
  EXPECT_EQ(GameManager::CustomTime.Get(), 42);
  EXPECT_EQ(GameManager::CustomWrongNumber.Get(), 1);
  // Pasted again while in progress, a puzzle goes on where it is.
  ASSERT_TRUE(BeginCustomGame(kLine));
  EXPECT_EQ(GameManager::SavedCustomGame.Get(), a.board);

  // A damaged list: the game in the keys is kept all the same, in an entry made again.
  GameManager::CustomPuzzles = "not a list";
  ASSERT_TRUE(BeginCustomGame(kOtherLine));
  kept = StoredCustomPuzzles();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].puzzle, kLine);
  EXPECT_EQ(kept[1].grade, "Medium");
  EXPECT_EQ(kept[1].progress, a);

  // Without the mistakes limit a game goes on past three; the limit switched on leaves a game set
  // aside at two, as the one played.
  GameManager::MistakesLimit = false;
  ASSERT_TRUE(BeginCustomGame(kLine));
  GameManager::CustomWrongNumber = 5;
  ASSERT_TRUE(BeginCustomGame(kOtherLine));
  EXPECT_EQ(StoredCustomPuzzles()[1].progress->mistakes, 5);
  GameManager::MistakesLimit = true;
  LimitFromNextMistake();
  EXPECT_EQ(StoredCustomPuzzles()[1].progress->mistakes, 2);

  // A lost game is not kept: the next start of it is a fresh one.
  ASSERT_TRUE(BeginCustomGame(kLine));
  GameManager::CustomWrongNumber = 3;
  ASSERT_TRUE(BeginCustomGame(kOtherLine));
  EXPECT_FALSE(StoredCustomPuzzles()[1].progress);
  ASSERT_TRUE(BeginCustomGame(kLine));
  EXPECT_EQ(GameManager::CustomWrongNumber.Get(), 0);
  EXPECT_EQ(GameManager::SavedCustomGame.Get(),
            FreshBoard(logic::ImportPuzzle(kLine).puzzle, logic::ImportPuzzle(kLine).solution));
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
