// Completion and win: booking once, statistics and streaks, the celebration, the dialog.

#include "state/kept_daily_game.h"
#include "test_board_fixture.h"

using namespace board_test;

namespace {

class BoardWin : public BoardTest {
 protected:
  // Plays Easy level 1 (three empty cells) to the end; the last entry comes from a hint.
  void Win(float seconds) {
    StartEasy(1);
    GameManager::EasyTime = seconds;
    Right(3);
    Right(4);
    Select(5);
    GameManager::Hints = 1;
    manager->GetHint();
  }
};

TEST_F(BoardWin, ACompleteBoardIsBookedOnceAndCelebrated) {
  Win(120);
  EXPECT_TRUE(manager->IsGameCompleted());
  EXPECT_EQ(stack->Peek(), "NewGameCompleted");
  EXPECT_EQ(GameManager::EasyPass.Get(), 1);
  EXPECT_EQ(GameManager::EasyWin.Get(), 1);
  EXPECT_EQ(GameManager::EasyLastWin.Get(), 0);  // a streak of 1 is never the best streak
  EXPECT_EQ(GameManager::TotalEasyTime.Get(), 120);
  EXPECT_EQ(GameManager::DayWinGame.Get(), 1);
  EXPECT_EQ(plat::PrefsStore::Get().GetString("CurrentGameWin1", ""), "1");
  EXPECT_EQ(GameManager::DayTimeGame.Get(), 120);
  EXPECT_TRUE(host.Sent("游戏胜利"));
  // Pause, resume and the back-key rows repaint the finished board: nothing is booked again.
  for (int i = 0; i < 3; ++i) manager->UpdateAllBlockUI();
  EXPECT_EQ(GameManager::EasyPass.Get(), 1);
  EXPECT_EQ(GameManager::DayWinGame.Get(), 1);

  Seconds(1.9);
  EXPECT_EQ(host.Count("showFullScreenGameover"), 0);  // particles first
  Seconds(0.2);
  EXPECT_EQ(host.LastArg("showFullScreenGameover"), "胜利对话框");
  GameManager::EasyTime = 130;  // the host may take its time; the clock is not paused yet
  AdSdk::Instance->DoCallBack("true");
  EXPECT_TRUE(manager->HasShowWinAd);
  EXPECT_TRUE(GameManager::IsGamePause.Get());
  EXPECT_EQ(manager->CurrentSelected(), nullptr);
  Seconds(0.5);  // the ripple
  EXPECT_EQ(GameManager::EasyHighScoreTime.Get(), 130);
  Seconds(0.8);
  EXPECT_EQ(manager->bt_text->text(), "New Game");
  EXPECT_EQ(manager->modeLbl->text(), "Easy");
  EXPECT_EQ(manager->timeLbl->text(), GameManager::GetTimeString(130));
  EXPECT_EQ(manager->bestTimeLbl->text(), GameManager::GetTimeString(130));
  EXPECT_FLOAT_EQ(manager->gameCompletedDailog->canvasGroup()->alpha, 1);

  // Leaving the dialog: no second advertisement after the one just shown.
  manager->LoadNewGameFromWinDialog();
  EXPECT_EQ(stack->Peek(), "");
  EXPECT_FLOAT_EQ(manager->gameCompletedDailog->canvasGroup()->alpha, 0);
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0);  // level 2 is missing: back to 0
}

TEST_F(BoardWin, StreaksAndBestTimesOverConsecutiveWins) {
  struct Case {
    float time;
    int streak, bestStreak;
    float bestTime;
  };
  const Case cases[] = {{200, 1, 0, 200}, {150, 2, 2, 150}, {150, 3, 3, 150}, {180, 4, 4, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Win(c.time);
    Seconds(2.1);
    AdSdk::Instance->DoCallBack("false");
    Seconds(1.3);
    EXPECT_EQ(GameManager::EasyWin.Get(), c.streak);
    EXPECT_EQ(GameManager::EasyLastWin.Get(), c.bestStreak);
    EXPECT_EQ(GameManager::EasyHighScoreTime.Get(), c.bestTime);
    manager->LoadNewGameFromWinDialog();
    EXPECT_EQ(host.LastArg("showFullScreenGameover"), "游戏开局");
    AdSdk::Instance->DoCallBack("true");
  }
}

TEST_F(BoardWin, NoWinWhileTheCalendarHoldsItBack) {
  GameManager::IsDailyWin = false;
  Win(10);
  EXPECT_EQ(GameManager::EasyPass.Get(), 0);
  GameManager::IsDailyWin = true;
  manager->UpdateAllBlockUI();  // the next repaint sees the finished board
  EXPECT_EQ(GameManager::EasyPass.Get(), 1);
}

TEST_F(BoardWin, ADailyWinFillsTheAwardSideAndTheCupRule) {
  struct Case {
    int dailyWinBefore;
    bool cup;
  };
  for (Case c : {Case{9, true}, Case{10, false}, Case{19, true}}) {
    SCOPED_TRACE(c.dailyWinBefore);
    manager->plate = root->CreateChild("plate");
    manager->plate->SetActive(false);
    manager->plate_01 = "cup_bronze";
    manager->plate_02 = "cup_silver";
    GameManager::DailyWin = c.dailyWinBefore;
    GameManager::Index = 12;
    GameManager::IsClassic = false;
    GameManager::SeedNumber = 0;
    GameManager::SelectMonth = "Jul";
    GameManager::SelectDay = 18;
    KeptDailyGame::PlayDay = "2026_7_18";
    manager->LoadGame(1, 0);
    EXPECT_TRUE(KeptDailyGame::Has("2026_7_18"));  // kept from its first board on
    Seconds(1.2);
    Right(0);
    EXPECT_FALSE(KeptDailyGame::Has("2026_7_18"));  // a won day's game is not kept
    Seconds(2.1);
    AdSdk::Instance->DoCallBack("true");
    Seconds(1.3);
    EXPECT_EQ(GameManager::AllAward.Get(), 12);
    EXPECT_EQ(GameManager::DailyWin.Get(), c.dailyWinBefore + 1);
    EXPECT_EQ(manager->award_num->text(), std::to_string(c.dailyWinBefore + 1));
    EXPECT_EQ(manager->bt_text->text(), "Continue");
    EXPECT_EQ(manager->modeLbl->text(), "Jul 18");  // the day, as the bar names it
    EXPECT_EQ(manager->plate->activeSelf(), c.cup);
    if (c.cup) {
      EXPECT_EQ(manager->plate->graphic().icon, c.dailyWinBefore == 9 ? "cup_bronze" : "cup_silver");
    }
  }
}

}  // namespace
