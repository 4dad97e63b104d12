// The daily games in progress: kept per day, the running time and mistakes parked and taken up
// when another day is played, cleared one by one and all at a new month.

#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "state/game_manager.h"
#include "state/kept_daily_game.h"
#include "state/mistakes_limit.h"

using namespace sudoku;

namespace {

class KeptDaily : public ::testing::Test {
 protected:
  void SetUp() override { plat::PrefsStore::Get().OpenInMemory(); }
  static DataGame Board(int firstDigit) {
    DataGame g;
    g.blocks.resize(81);
    g.blocks[0].num = firstDigit;
    return g;
  }
};

TEST_F(KeptDaily, EachDayKeepsItsBoardTimeAndMistakes) {
  KeptDailyGame::TurnTo("2026_7_18");
  GameManager::GameTime = 40;
  GameManager::DailyWrong = 1;
  KeptDailyGame::Save("2026_7_18", Board(3));
  GameManager::GameTime = 55;  // played on after the last move

  // Another day: the 18th's running time is parked; a day never played keeps the running values
  // until its puzzle is loaded (which starts them at 0).
  KeptDailyGame::TurnTo("2026_7_17");
  GameManager::GameTime = 7;
  GameManager::DailyWrong = 2;
  KeptDailyGame::Save("2026_7_17", Board(5));

  KeptDailyGame::TurnTo("2026_7_18");
  EXPECT_EQ(GameManager::GameTime.Get(), 55);
  EXPECT_EQ(GameManager::DailyWrong.Get(), 1);
  DataGame board;
  ASSERT_TRUE(KeptDailyGame::Load("2026_7_18", board));
  EXPECT_EQ(board.blocks[0].num, 3);
  // The same day again leaves the running values alone (they are its own, newer than its keys).
  GameManager::GameTime = 60;
  KeptDailyGame::TurnTo("2026_7_18");
  EXPECT_EQ(GameManager::GameTime.Get(), 60);

  KeptDailyGame::TurnTo("2026_7_17");
  EXPECT_EQ(GameManager::GameTime.Get(), 7);
  EXPECT_EQ(GameManager::DailyWrong.Get(), 2);
  EXPECT_EQ(KeptDailyGame::Days(), (std::vector<std::string>{"2026_7_18", "2026_7_17"}));
  // The Classic games and the specified daily keys are not among the new keys.
  EXPECT_TRUE(plat::PrefsStore::Get().HasKey("KeptDailyGame2026_7_18"));
  EXPECT_FALSE(plat::PrefsStore::Get().HasKey("savedMediumGame"));
}

TEST_F(KeptDaily, AClearedDayIsGoneAndANewMonthClearsThemAll) {
  KeptDailyGame::Save("2026_7_18", Board(3));
  KeptDailyGame::Save("2026_6_5", Board(4));
  KeptDailyGame::Clear("2026_7_18");
  EXPECT_FALSE(KeptDailyGame::Has("2026_7_18"));
  EXPECT_FALSE(plat::PrefsStore::Get().HasKey("KeptDailyTime2026_7_18"));
  EXPECT_EQ(KeptDailyGame::Days(), std::vector<std::string>{"2026_6_5"});
  DataGame board;
  EXPECT_FALSE(KeptDailyGame::Load("2026_7_18", board));
  KeptDailyGame::ClearAll();
  EXPECT_FALSE(KeptDailyGame::Has("2026_6_5"));
  EXPECT_TRUE(KeptDailyGame::Days().empty());
  EXPECT_FALSE(KeptDailyGame::Has(""));
}

TEST_F(KeptDaily, AnUnreadableBoardIsNotContinued) {
  plat::PrefsStore::Get().SetString("KeptDailyGame2026_7_18", "{not a board");
  DataGame board;
  EXPECT_FALSE(KeptDailyGame::Load("2026_7_18", board));
}

}  // namespace

namespace {

// Switched on late, the limit leaves every game in progress at two mistakes at most.
TEST_F(KeptDaily, TheLimitSwitchedOnCountsFromTheNextMistakeInEveryGame) {
  GameManager::EasyWrongNumber = 4;
  GameManager::HardWrongNumber = 1;
  GameManager::DailyWrong = 3;
  KeptDailyGame::Save("2026_7_18", Board(3));  // kept with 3 mistakes
  GameManager::DailyWrong = 5;
  LimitFromNextMistake();
  EXPECT_EQ(GameManager::EasyWrongNumber.Get(), 2);
  EXPECT_EQ(GameManager::MediumWrongNumber.Get(), 0);
  EXPECT_EQ(GameManager::HardWrongNumber.Get(), 1);
  EXPECT_EQ(GameManager::DailyWrong.Get(), 2);
  EXPECT_EQ(plat::PrefsStore::Get().GetInt("KeptDailyWrong2026_7_18", -1), 2);
}

}  // namespace
