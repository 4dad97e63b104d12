// The win window on the whole game screen: what focus loss, restarts, the back key and a second
// win in one run do to it.

#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

class WinWindow : public ScreenTest {
 protected:
  // Enters the solution digit in every editable cell still missing it; the last one completes
  // the board.
  void Solve() {
    for (Block* b : board->blocks)
      if (b->canEdit && b->num != b->andNum) {
        board->OnBlockClick(b);
        board->SetNumber(b->andNum);
      }
    ASSERT_TRUE(board->winBooked());
  }
  // Particles, the advertisement (answered), the ripple and the dialog.
  void Celebrate() {
    Seconds(2.1);
    AdSdk::Instance->DoCallBack("true");
    Seconds(1.5);
  }
  plat::Widget* window() const { return stack->NewGameCompleted; }
  // A finger pressing the centre of cell k touches that cell.
  bool CellTakesATap(int k) const {
    root->ApplyLayout();
    return plat::Input::ReachAtCentre(root.get(), board->blocks[k]->widget()).reachable;
  }
};

TEST_F(WinWindow, FocusLossFromTheCompleteBoardOnLeavesTheGameAsItIs) {
  Open();
  Solve();
  struct Moment {
    const char* name;
    double after;  // seconds further on
  } moments[] = {{"particles", 1}, {"advertisement break", 1.1}};
  for (const Moment& m : moments) {
    Seconds(m.after);
    plat::AppShell::Get().NotifyPause(true);
    plat::AppShell::Get().NotifyPause(false);
    Frames(2);
    EXPECT_FALSE(stack->pausePanel->activeSelf()) << m.name;
    EXPECT_EQ(stack->Peek(), "NewGameCompleted") << m.name;
  }
  AdSdk::Instance->DoCallBack("true");
  Seconds(1.5);
  plat::AppShell::Get().NotifyPause(true);
  EXPECT_FALSE(stack->pausePanel->activeSelf());
}

TEST_F(WinWindow, EveryRestartClosesTheWinWindow) {
  // During the celebration and with the dialog up: the replayed board takes taps again.
  Open();
  for (bool dialogShown : {false, true}) {
    Solve();
    if (dialogShown)
      Celebrate();
    else
      Seconds(1);
    menu->RestartGame();
    Seconds(1.5);
    EXPECT_FALSE(window()->activeSelf()) << dialogShown;
    EXPECT_EQ(stack->Peek(), "") << dialogShown;
    EXPECT_FALSE(board->IsGameCompleted());
    EXPECT_FALSE(GameManager::IsGamePause.Get()) << dialogShown;
    EXPECT_TRUE(CellTakesATap(2)) << dialogShown;
  }
}

TEST_F(WinWindow, ASecondWinInOneRunKeepsTheDialogButtonOutOfReachUntilItShows) {
  Open();
  Solve();
  Celebrate();
  EXPECT_TRUE(window()->Find("WinDialog")->canvasGroup()->blocksRaycasts);
  board->LoadNewGameFromWinDialog();
  Seconds(1.5);
  EXPECT_FALSE(board->gameCompletedDailog->canvasGroup()->blocksRaycasts);
  Solve();
  Seconds(1);
  root->ApplyLayout();
  auto reach = plat::Input::ReachAtCentre(root.get(), board->bt_text->parent());
  EXPECT_FALSE(reach.reachable);  // the invisible button takes no tap
}

TEST_F(WinWindow, TheBestTimeIsBookedWhateverEndsTheCelebrationEarly) {
  Open();
  GameManager::EasyHighScoreTime = 24;
  Solve();
  GameManager::EasyTime = 4;
  Seconds(1);
  stack->ProcessBackButton("NewGameCompleted");  // the back key during the particles
  EXPECT_EQ(GameManager::EasyHighScoreTime.Get(), 4);
  Seconds(0.1);
  AdSdk::Instance->DoCallBack("true");  // the new game's advertisement
  Seconds(1.5);
  EXPECT_EQ(GameManager::EasyHighScoreTime.Get(), 4);
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 1);
}

TEST_F(WinWindow, TheDialogButtonSpeaksThePlayersLanguage) {
  plat::Localization::Get().Load("zh");
  Open();
  EXPECT_EQ(board->bt_text->text(), "新游戏");
  Solve();
  Celebrate();
  EXPECT_EQ(board->bt_text->text(), "新游戏");
  plat::Localization::Get().Load("en");
}

}  // namespace
