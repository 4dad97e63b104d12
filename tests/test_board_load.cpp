// Board controller: the level cycle, saving and continuing, the clock values of a game, and
// boards that cannot be read.

#include "test_board_fixture.h"

using namespace board_test;

namespace {

class BoardLoad : public BoardTest {
 protected:
  // Throws the board away and builds a new one on the same store, as a restart would.
  void RestartBoard() {
    manager->widget()->Destroy();
    Frames(1);
    BuildBoard();
    Frames(2);
  }
  void Continue() {
    manager->LoadAtStart();
    Seconds(1.2);
  }
};

TEST_F(BoardLoad, NewGamesWalkTheLevelsInACycle) {
  GameManager::IsClassic = true;
  GameManager::GameMode = 0;
  GameMaster::SetPhaseNum(0);
  manager->LoadNewGame(false);  // never played: level 0
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0);
  manager->LoadNewGame(false);
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 1);
  EXPECT_EQ(manager->currentLevel, 1);
  EXPECT_EQ(GameManager::DayStartGame.Get(), 2);
  EXPECT_TRUE(host.Sent("游戏_Easy开局数"));
  // Level 2 has no file: logged, and the difficulty falls back to its level 0.
  manager->LoadNewGame(false);
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0);
  EXPECT_EQ(manager->currentLevel, 0);
  EXPECT_FALSE(errors.empty());
  EXPECT_EQ(Cell(3)->num, Solution(3));
  // With an advertisement the board comes when the host answers.
  manager->LoadNewGame(true);
  EXPECT_EQ(host.LastArg("showFullScreenGameover"), "游戏开局");
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0);
  AdSdk::Instance->DoCallBack("false");
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 1);
}

TEST_F(BoardLoad, ASavedGameContinuesWithBoardTimeAndMistakes) {
  StartEasy(0);
  EXPECT_EQ(GameManager::EasyTime.Get(), 0);  // reading a level resets the clock of the game
  Right(0);
  Wrong(1);
  manager->board.notes[2][5] = true;
  manager->SaveSudoku();
  GameManager::EasyTime = 95;
  DataGame before = SavedEasy();
  ASSERT_EQ(before.blocks.size(), 81u);

  RestartBoard();
  Continue();
  for (int i = 0; i < 81; ++i) EXPECT_EQ(Cell(i)->GetDataBlock(), before.blocks[i]) << i;
  EXPECT_TRUE(Cell(1)->IsWoungInput());
  EXPECT_TRUE(Cell(2)->hintNum[5]);
  EXPECT_EQ(manager->wrongText->text(), "1/3");
  EXPECT_EQ(GameManager::EasyTime.Get(), 95);
  EXPECT_TRUE(manager->stateList.empty());
  // Replaying the level reads it again: entries, clock and mistakes start over.
  manager->NewRestartGame();
  EXPECT_EQ(Cell(0)->num, 0);
  EXPECT_EQ(GameManager::EasyTime.Get(), 0);
  EXPECT_EQ(GameManager::EasyWrongNumber.Get(), 0);
}

TEST_F(BoardLoad, AContinuedGameKeepsItsLevelForThePerLevelRecords) {
  StartEasy(1);
  RestartBoard();
  Continue();
  EXPECT_EQ(manager->currentLevel, 1);
  Right(3);
  Right(4);
  Right(5);
  EXPECT_EQ(plat::PrefsStore::Get().GetString("CurrentGameWin1", ""), "1");
}

TEST_F(BoardLoad, TheNewBoardAnimationHoldsTheGameForAboutHalfASecond) {
  StartEasy(0);
  manager->LoadGame(0, 1);
  EXPECT_TRUE(GameManager::IsGamePause.Get());
  EXPECT_TRUE(Cell(0)->upperBg->activeSelf());
  Seconds(0.5);
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  Seconds(0.5);
  EXPECT_FALSE(Cell(0)->upperBg->activeSelf());
}

TEST_F(BoardLoad, DailyBoardsAreNeverSaved) {
  StartEasy(0);
  DataGame classic = SavedEasy();
  GameManager::IsClassic = false;
  GameManager::SeedNumber = 0;
  manager->TempStart();
  Seconds(1.2);
  EXPECT_EQ(Cell(0)->num, 0);
  EXPECT_EQ(Cell(1)->num, Solution(1));  // the Medium level 0 board
  Right(0);
  EXPECT_EQ(SavedEasy(), classic);
  EXPECT_EQ(GameManager::SavedMediumGame.Get().blocks.size(), 0u);
}

TEST_F(BoardLoad, AnUnreadableSavedGameStartsTheNextLevel) {
  struct Case {
    const char* what;
    std::string text;
  };
  DataGame short80 = Level(kEasy0Empty);
  short80.blocks.pop_back();
  DataGame solved = Level({});
  const Case cases[] = {
      {"malformed text", "{\"blocks\":[{\"num\":"},
      {"fewer than 81 cells", WriteBoardJson(short80)},
      {"an already solved board", WriteBoardJson(solved)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartEasy(0);
    int passed = GameManager::EasyPass;
    plat::PrefsStore::Get().SetString("savedEasyGame", c.text);
    RestartBoard();
    errors.clear();
    Continue();
    EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 1);
    EXPECT_EQ(Cell(3)->num, 0);  // level 1's first empty cell
    EXPECT_EQ(SavedEasy().blocks.size(), 81u);
    EXPECT_EQ(GameManager::EasyPass.Get(), passed);  // a solved save is not booked again
    EXPECT_EQ(errors.empty(), std::string(c.what) == "an already solved board");
  }
}

}  // namespace
