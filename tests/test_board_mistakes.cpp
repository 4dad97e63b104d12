// Mistakes, the failure windows, the second chance; hints and the video offer.

#include "test_board_fixture.h"

using namespace board_test;

namespace {

class BoardMistakes : public BoardTest {
 protected:
  void ThreeMistakes() {
    Wrong(0);
    Wrong(1);
    Wrong(2);
  }
};

TEST_F(BoardMistakes, TheThirdMistakeWithTheLimitOnEndsTheGame) {
  struct Case {
    bool videoReady;
    const char* window;
  };
  for (Case c : {Case{true, "wrongPanel"}, Case{false, "wrongPanel_novideo"}}) {
    SCOPED_TRACE(c.window);
    StartEasy(0);
    host.videoReady = c.videoReady;
    plat::PrefsStore::Get().DeleteAll();
    GameManager::IsGamePause = false;
    GameManager::EasyTime = 42;
    std::vector<std::string> labels;
    Wrong(0);
    labels.push_back(manager->wrongText->text());
    Wrong(0);  // the same wrong digit again: not counted
    Wrong(1);
    labels.push_back(manager->wrongText->text());
    EXPECT_FALSE(GameManager::IsGamePause.Get());
    Wrong(2);
    labels.push_back(manager->wrongText->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(stack->Peek(), c.window);
    EXPECT_TRUE(root->Find(c.window)->activeSelf());
    EXPECT_TRUE(GameManager::IsGamePause.Get());
    EXPECT_TRUE(Cell(40)->upperBg->activeSelf());  // the board is covered
    EXPECT_TRUE(host.Sent("游戏_失败"));
    // A loss is counted as a loss of the day and of the level, not as a win.
    EXPECT_EQ(GameManager::DayFailGame.Get(), 1);
    EXPECT_EQ(plat::PrefsStore::Get().GetString("CurrentGameFail0", ""), "1");
    EXPECT_EQ(GameManager::DayWinGame.Get(), 0);
    EXPECT_FALSE(plat::PrefsStore::Get().HasKey("CurrentGameWin0"));
    EXPECT_FALSE(plat::PrefsStore::Get().HasKey("DayTimeGame" + DayStamp()));  // a win counter
    ExtentionMethods::Deactivate(root->Find(c.window));
  }
}

TEST_F(BoardMistakes, WithTheLimitOffMistakesAreOnlyCounted) {
  StartEasy(0);
  GameManager::MistakesLimit = false;
  std::vector<std::string> labels;
  for (int i : {0, 1, 2, 9}) {
    Wrong(i);
    labels.push_back(manager->wrongText->text());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(stack->Peek(), "");
  EXPECT_FALSE(GameManager::IsGamePause.Get());
}

TEST_F(BoardMistakes, ASecondChanceThroughTheVideoContinuesTheSameBoard) {
  StartEasy(0);
  GameManager::MediumWrongNumber = 2;
  host.videoReady = true;
  ThreeMistakes();
  ASSERT_EQ(stack->Peek(), "wrongPanel");
  manager->AddChance();
  EXPECT_EQ(host.LastArg("showVideoAds"), "chanceVideo");
  AdSdk::Instance->DoVideoCallBack("no");  // closed early: the window stays
  EXPECT_TRUE(host.Sent("游戏失败_激励视频中途关闭"));
  EXPECT_EQ(stack->Peek(), "wrongPanel");
  manager->AddChance();
  AdSdk::Instance->DoVideoCallBack("yes");
  EXPECT_FALSE(stack->wrongPanel->activeSelf());
  EXPECT_EQ(stack->Peek(), "");  // the back key no longer acts on the closed window
  EXPECT_EQ(GameManager::EasyWrongNumber.Get(), 0);
  EXPECT_EQ(GameManager::MediumWrongNumber.Get(), 2);
  EXPECT_EQ(manager->wrongText->text(), "0/3");
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  EXPECT_TRUE(Cell(2)->IsWoungInput());  // same board, same entries
  EXPECT_FALSE(Cell(40)->upperBg->activeSelf());
}

class BoardHints : public BoardTest {};

TEST_F(BoardHints, AHintWritesTheSolutionDigitIntoTheSelectedCellOnly) {
  StartEasy(0);
  GameManager::Hints = 3;
  struct Case {
    const char* what;
    int cell;  // -1: none selected
    bool uses;
  };
  Right(9);
  Wrong(1);
  const Case cases[] = {
      {"no cell selected", -1, false},
      {"a given cell", 3, false},
      {"a right entry", 9, false},
      {"a wrong entry", 1, true},
      {"an empty cell", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager->DeSelectAll();
    if (c.cell >= 0) Cell(c.cell)->selected = true;
    int before = GameManager::Hints;
    manager->GetHint();
    EXPECT_EQ(GameManager::Hints.Get(), before - (c.uses ? 1 : 0));
    if (c.uses) {
      EXPECT_EQ(Cell(c.cell)->num, Solution(c.cell));
    }
  }
  EXPECT_EQ(GameManager::EasyWrongNumber.Get(), 1);  // the replaced wrong digit stays counted
  EXPECT_EQ(manager->hintCount->text(), "1");
  // Undo restores the cell, not the hint.
  manager->OnUndoAction();
  EXPECT_EQ(Cell(2)->num, 0);
  EXPECT_EQ(GameManager::Hints.Get(), 1);
}

TEST_F(BoardHints, WithNoHintsLeftTheButtonOffersAVideo) {
  StartEasy(0);
  GameManager::Hints = 0;
  Select(0);
  manager->GetHint();  // no video seen ready yet: only the events
  EXPECT_EQ(host.Count("showVideoAds"), 0);
  EXPECT_TRUE(host.Sent("提示按钮_激励视频机会数"));
  host.videoReady = true;
  Seconds(20);  // the first check runs 20 s after the board started
  EXPECT_FALSE(manager->hintCountObj->activeSelf());
  EXPECT_TRUE(manager->hintAdIconObj->activeSelf());
  EXPECT_TRUE(manager->tempIsReady);
  host.videoReady = false;  // once seen ready, the button asks even if none is ready now
  manager->GetHint();
  EXPECT_EQ(host.LastArg("showVideoAds"), "video");
  AdSdk::Instance->DoVideoCallBack("no");
  EXPECT_EQ(GameManager::Hints.Get(), 0);
  manager->GetHint();
  AdSdk::Instance->DoVideoCallBack("done");
  EXPECT_EQ(GameManager::Hints.Get(), 1);
  EXPECT_TRUE(manager->hintCountObj->activeSelf());
  EXPECT_FALSE(manager->hintAdIconObj->activeSelf());
  EXPECT_EQ(manager->hintCount->text(), "1");
}

}  // namespace
