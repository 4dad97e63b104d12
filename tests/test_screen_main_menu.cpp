// The game screen controller: the rules the end-to-end games do not reach.

#include "screens/pause_panel.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

TEST_F(ScreenTest, EachStartOfTheClockCountsASecondAtOnce) {
  Open();
  float t = GameManager::EasyTime;
  menu->Temp();
  menu->Temp();
  EXPECT_EQ(GameManager::EasyTime.Get(), t + 2);
  EXPECT_EQ(Text("TimeLabel"), GameManager::GetTimeString(t + 2));
  // Paused, the clock and the label stand; afterwards they go on from the stored value.
  GameManager::IsGamePause = true;
  Seconds(5);
  EXPECT_EQ(GameManager::EasyTime.Get(), t + 2);
  GameManager::IsGamePause = false;
  Seconds(1);
  EXPECT_EQ(GameManager::EasyTime.Get(), t + 3);
  // Daily mode counts the daily time.
  GameManager::IsClassic = false;
  Seconds(2);
  EXPECT_EQ(GameManager::GameTime.Get(), 2);
  EXPECT_EQ(GameManager::EasyTime.Get(), t + 3);
}

TEST_F(ScreenTest, ModeDisplayOfBothModes) {
  Open();
  GameMaster::SetPhaseNum(7);  // no difficulty: the stored mode's name
  GameManager::GameMode = 2;
  menu->UpdateModeUI();
  EXPECT_EQ(Text("ModeLabel"), "Hard");

  GameManager::IsClassic = false;
  GameManager::SelectMonth = std::string("May");
  GameManager::SelectDay = 17;
  GameManager::DailyWrong = 2;
  menu->home_back = Find("HomeButton");
  menu->dailyIcon = Find("DailyButton");
  menu->Temp();
  EXPECT_EQ(Text("ModeLabel"), "May 17");
  EXPECT_EQ(Text("WrongLabel"), "2/3");
  EXPECT_FALSE(Find("HomeButton")->activeSelf());
  EXPECT_FALSE(Find("DailyButton")->activeSelf());
  EXPECT_TRUE(Find("DailyBackButton")->activeSelf());
  GameManager::IsClassic = true;
  GameMaster::SetPhaseNum(1);
  menu->Temp();
  EXPECT_EQ(Text("ModeLabel"), "Medium");
  EXPECT_EQ(GameManager::GameMode.Get(), 1);
  EXPECT_TRUE(Find("HomeButton")->activeSelf());
  EXPECT_FALSE(Find("DailyBackButton")->activeSelf());
}

TEST_F(ScreenTest, ALostGameClearsOnlyTheStreakOfItsDifficulty) {
  Open();
  for (int m = 0; m < 4; ++m) *GameManager::WinOf(m) = 5;
  GameMaster::SetPhaseNum(2);
  GameManager::IsGamePause = true;
  menu->FailClickNewGame();
  EXPECT_EQ(GameManager::HardWin.Get(), 0);
  EXPECT_EQ(GameManager::EasyWin.Get(), 5);
  EXPECT_EQ(GameManager::MediumWin.Get(), 5);
  EXPECT_EQ(GameManager::ExpertWin.Get(), 5);
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  EXPECT_EQ(GameManager::GameMode.Get(), 2);
  EXPECT_EQ(host.methods.back(), "showFullScreenGameover");  // the new game waits for its advertisement
  AdSdk::Instance->DoCallBack("true");
  EXPECT_EQ(GameManager::LastHardLoaded.Get(), 0);
}

TEST_F(ScreenTest, MenuAndBackOperationsThatDoNothing) {
  Open();
  plat::Widget* panel = Find("NewGameMenu");
  float closedY = panel->localPosition().y;
  menu->CloseNewMenu();  // already closed: no second slide
  EXPECT_FALSE(plat::Tweener::Get().IsTweening(panel));
  menu->OpenNewMenu();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(panel->localPosition().y, MainMenu::kMenuOpenY);
  EXPECT_TRUE(Sent("经典模式_点击新游戏"));
  menu->CloseNewMenu();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(panel->localPosition().y, closedY);

  GameManager::DailyNumber = CalendarEntry::Unset;
  GameManager::TempScence = ScreenState::ClassicGame;
  size_t calls = host.methods.size();
  menu->OnClickBack();
  EXPECT_EQ(host.methods.size(), calls);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::ClassicGame);
}

TEST_F(ScreenTest, OnlyTheFirstStartOpensTheGuide) {
  GameManager::IsFirstOpen = true;
  Open();  // the first start clears the flag, also without a guide window to show
  EXPECT_FALSE(GameManager::IsFirstOpen.Get());
  plat::Widget* guide = root->CreateChild("NewbieGuidePanel");
  guide->SetActive(false);
  stack->NewbieGuidePanel = guide;
  menu->Start();
  EXPECT_FALSE(guide->activeSelf());
  GameManager::IsFirstOpen = true;
  menu->Start();
  EXPECT_FALSE(GameManager::IsFirstOpen.Get());
  EXPECT_TRUE(guide->activeSelf());
  EXPECT_EQ(stack->Peek(), "NewbieGuidePanel");
  // However often it starts, a screen that is gone no longer answers the loss of focus.
  Find("GameScreen")->Destroy();
  plat::AppShell::Get().NotifyPause(true);
  EXPECT_FALSE(Sent("经典模式_点击暂停"));
}

TEST_F(ScreenTest, HoursSinceTheHeartbeat) {
  Open();
  double now = plat::Clock::Get().NowUtcSeconds();
  struct Case {
    std::string stored;
    int hours;
  } cases[] = {{std::to_string(static_cast<long long>(now) - 7200 - 5), 2},
               {std::to_string(static_cast<long long>(now) - 3599), 0},
               {"garbage", 0}};
  for (auto& c : cases) {
    GameManager::LongTime = c.stored;
    // The heartbeat rewrites LongTime every frame; read it before a frame passes.
    EXPECT_EQ(menu->ContTime(), c.hours) << c.stored;
  }
}

TEST_F(ScreenTest, PauseWindowFillsItsLabelsEachTimeItIsShown) {
  Open();
  auto* pause = stack->pausePanel->GetComponent<PausePanel>();
  GameManager::EasyWrongNumber = 2;
  GameManager::EasyTime = 65;
  menu->PauseGame();
  EXPECT_TRUE(stack->pausePanel->activeSelf());
  EXPECT_TRUE(GameManager::IsGamePause.Get());
  EXPECT_EQ(pause->levelModel->text(), "Easy");
  EXPECT_EQ(pause->wrongText->text(), "2/3");
  EXPECT_EQ(pause->timeLabel->text(), GameManager::GetTimeString(65));
  EXPECT_TRUE(board->blocks[0]->upperBg->activeSelf());  // the board is covered

  GameManager::MistakesLimit = false;  // the bare count
  pause->Fill();
  EXPECT_EQ(pause->wrongText->text(), "2");
  GameManager::IsClassic = false;
  GameManager::SelectMonth = std::string("Mar");
  GameManager::SelectDay = 9;
  GameManager::DailyWrong = 1;
  GameManager::GameTime = 30;
  pause->Fill();
  EXPECT_EQ(pause->levelModel->text(), "Mar 9");
  EXPECT_EQ(pause->wrongText->text(), "1");
  EXPECT_EQ(pause->timeLabel->text(), GameManager::GetTimeString(30));
  GameManager::IsClassic = true;
  GameMaster::SetPhaseNum(9);  // no difficulty: only the mode name changes
  pause->Fill();
  EXPECT_EQ(pause->levelModel->text(), "Easy");
  EXPECT_EQ(pause->wrongText->text(), "1");

  menu->ResumeGame();
  Seconds(0.6);
  EXPECT_FALSE(stack->pausePanel->activeSelf());
  EXPECT_FALSE(board->blocks[0]->upperBg->activeSelf());
}

TEST_F(ScreenTest, APauseWindowShownAgainWhileClosingFillsAnew) {
  Open();
  auto* pause = stack->pausePanel->GetComponent<PausePanel>();
  menu->PauseGame();
  menu->ResumeGame();  // the window fades out for a moment
  Seconds(0.1);
  GameManager::EasyWrongNumber = 2;
  GameManager::EasyTime = 90;
  menu->PauseGame();  // shown again before it went off
  Seconds(1);
  EXPECT_TRUE(stack->pausePanel->activeSelf());
  EXPECT_EQ(pause->wrongText->text(), "2/3");
  EXPECT_EQ(pause->timeLabel->text(), GameManager::GetTimeString(90));
}

TEST_F(ScreenTest, LosingFocusPausesLikeThePauseButton) {
  Open();
  plat::AppShell::Get().NotifyPause(true);
  EXPECT_TRUE(GameManager::IsGamePause.Get());
  EXPECT_TRUE(stack->pausePanel->activeSelf());
  EXPECT_EQ(stack->Peek(), "pausePanel");
  EXPECT_FALSE(Sent("经典模式_点击暂停"));  // the player did not press pause
  plat::AppShell::Get().NotifyPause(false);  // coming back keeps the pause window up
  EXPECT_TRUE(stack->pausePanel->activeSelf());

  // While a new board flashes in the game stands for a moment with no window open: it pauses
  // all the same and stays paused once the flash is over.
  menu->ResumeGame();
  Seconds(1);
  menu->RestartGame();
  Frames(3);
  ASSERT_TRUE(GameManager::IsGamePause.Get());
  plat::AppShell::Get().NotifyPause(true);
  Seconds(1);
  EXPECT_TRUE(stack->pausePanel->activeSelf());
  EXPECT_TRUE(GameManager::IsGamePause.Get());

  // Behind the game-over window the game is paused already: no pause window over it.
  menu->ResumeGame();
  Seconds(1);
  board->showWrongDialog();
  plat::AppShell::Get().NotifyPause(true);
  EXPECT_FALSE(stack->pausePanel->activeSelf());
}

TEST_F(ScreenTest, TheContinueAnswerAfterTheBackKeyLeavesTheNextPauseWindowUp) {
  // Continue asks for an advertisement; the back key closes the window before the host
  // answers, and the answer closes it again 0, 0.2 or 0.4 s later. Paused again after the
  // first close ended, the window stays: the second close belonged to the earlier showing.
  Open();
  for (int gapFrames : {0, 12, 24}) {
    menu->PauseGame();
    Seconds(0.6);
    menu->ResumeGameWithAd();
    plat::Input::Get().KeyDown("back");
    Frames(1 + gapFrames);
    AdSdk::Instance->DoCallBack("true");
    Frames(31 - gapFrames);
    ASSERT_FALSE(stack->pausePanel->activeSelf()) << gapFrames;
    menu->PauseGame();
    Seconds(1);
    EXPECT_TRUE(stack->pausePanel->activeSelf()) << gapFrames;
    EXPECT_TRUE(GameManager::IsGamePause.Get());
    menu->ResumeGame();
    Seconds(0.6);
  }
}

TEST_F(ScreenTest, TheMistakesLabelFollowsTheLimitSetting) {
  // "n/3" with the limit on, the bare count with it off: at the start, after a mistake, after a
  // restart, in daily mode, and at once when the setting is switched.
  GameManager::MistakesLimit = false;
  Open();
  EXPECT_EQ(Text("WrongLabel"), "0");
  Block* cell = nullptr;
  for (Block* b : board->blocks)
    if (b->canEdit && b->num == 0) cell = b;
  board->OnBlockClick(cell);
  board->SetNumber(cell->andNum % 9 + 1);
  EXPECT_EQ(Text("WrongLabel"), "1");
  menu->UpdateWrongUI();
  EXPECT_EQ(Text("WrongLabel"), "1");
  menu->RestartGame();
  EXPECT_EQ(Text("WrongLabel"), "0");
  plat::Widget* limit = root->CreateChild("MistakesLimit");  // as the settings window has it
  limit->AddToggle();
  menu->mistakeLimit = limit;
  menu->SetupToggles();
  limit->toggle()->SetIsOn(true);
  EXPECT_EQ(Text("WrongLabel"), "0/3");
  limit->toggle()->SetIsOn(false);
  EXPECT_EQ(Text("WrongLabel"), "0");
  GameManager::DailyWrong = 2;
  menu->UpdateDailyWrong();
  EXPECT_EQ(Text("WrongLabel"), "2");
}

TEST_F(ScreenTest, AStoredDifficultyOutOfRangePlaysEasy) {
  // A damaged store: the chosen difficulty is 7. The game says so once and plays Easy.
  std::vector<std::string> errors;
  int id = plat::AddLogListener([&](const std::string& t, const std::string&, plat::LogKind k) {
    if (k == plat::LogKind::Error && t.find("GameInitMode") != std::string::npos) errors.push_back(t);
  });
  GameManager::GameInitMode = 7;
  root->CreateChild("GameMaster")->AddComponent<GameMaster>();
  Open();
  plat::RemoveLogListener(id);
  EXPECT_EQ(GameMaster::PhaseNum(), 0);
  EXPECT_EQ(GameManager::GameInitMode.Get(), 0);
  EXPECT_EQ(Text("ModeLabel"), "Easy");
  EXPECT_EQ(Text("WrongLabel"), "0/3");
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0);
  EXPECT_TRUE(std::any_of(board->blocks.begin(), board->blocks.end(), [](Block* b) { return b->num != 0; }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find('7'), std::string::npos) << errors[0];
}

TEST_F(ScreenTest, ResumingWhenNotPausedLeavesTheNextPauseWindowUp) {
  Open();
  menu->ResumeGame();  // nothing shown: nothing to hide
  menu->PauseGame();
  Seconds(1);
  EXPECT_TRUE(stack->pausePanel->activeSelf());
}

}  // namespace
