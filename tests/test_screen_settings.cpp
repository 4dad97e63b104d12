// The settings page's operations and the statistics window's texts and reset.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio.h"

#include "screens/statistics_data.h"
#include "ui/extention_methods.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

TEST_F(ScreenTest, SettingsBackControlSetsTheMarkerAndLeavesThePause) {
  Open();
  struct Case {
    bool classic;
    ScreenState before, after;
  };
  using S = ScreenState;
  const Case cases[] = {{true, S::ClassicSettingsInGame, S::ClassicGame},
                        {true, S::ClassicSettingsOutsideGame, S::CalendarFromGame},
                        {true, S::ClassicStatistics, S::CalendarFromGame},
                        {false, S::DailySettings, S::DailyGame},
                        {false, S::DailyStatistics, S::DailyGame}};
  for (const Case& c : cases) {
    GameManager::IsClassic = c.classic;
    GameManager::TempScence = c.before;
    GameManager::IsGamePause = true;
    sudoku::ExtentionMethods::Activate(stack->SettingMenu);
    menu->SettingBack();
    EXPECT_EQ(GameManager::TempScence.Get(), c.after) << c.classic << " " << static_cast<int>(c.before);
    EXPECT_TRUE(GameManager::IsGamePause.Get());
    EXPECT_TRUE(stack->screenStack.empty());
  }
  // The back key resumes the game instead.
  GameManager::IsClassic = true;
  sudoku::ExtentionMethods::Activate(stack->SettingMenu);
  stack->ProcessBackButton("SettingMenu");
  EXPECT_FALSE(GameManager::IsGamePause.Get());
}

TEST_F(ScreenTest, SwitchesWriteNothingUntilBoundToTheirSettings) {
  design::BuildGameScreen(root.get());
  menu = MainMenu::intance;
  Frames(1);
  GameManager::AutoRemoveNotes = false;
  plat::Toggle* t = menu->autoToggle->toggle();
  t->SetIsOn(!t->isOn());  // before SetupToggles: the designed state changes, the setting stays
  EXPECT_FALSE(GameManager::AutoRemoveNotes.Get());
  Seconds(1.2);
  EXPECT_FALSE(t->isOn());  // now bound: the switch shows the setting
  t->SetIsOn(true);
  EXPECT_TRUE(GameManager::AutoRemoveNotes.Get());
}

// Sounds the game plays, by clip name.
struct RecordingAudio : plat::AudioPlayer {
  std::vector<std::string> played;
  void PlayOneShot(const plat::AudioClip& clip) override { played.push_back(clip.name); }
};

TEST_F(ScreenTest, TheSoundSwitchGatesTheNextSoundEffect) {
  RecordingAudio audio;
  plat::SetAudio(&audio);
  Open();
  board->PencilClick();
  EXPECT_EQ(audio.played.size(), 1u);
  menu->soundToggle->toggle()->SetIsOn(false);  // as a tap on the switch does
  EXPECT_FALSE(GameManager::IsSound.Get());
  board->PencilClick();
  EXPECT_EQ(audio.played.size(), 1u);
  menu->soundToggle->toggle()->SetIsOn(true);
  board->PencilClick();
  EXPECT_EQ(audio.played.size(), 2u);
  plat::SetAudio(nullptr);
}

// A quick second tap (a double tap) lands on the page that has begun to slide in, not again on
// what opened it: one opening, one advertisement break, one event, the marker moved once.
TEST_F(ScreenTest, ADoubleTapOpensAPageOnce) {
  Open();
  auto doubleTap = [this](const char* name) {
    for (int i = 0; i < 2; ++i) {
      Tap(Find(name));
      Frames(4);  // a quick double tap: 67 ms apart
    }
    Seconds(0.6);
  };
  auto count = [this](const std::string& event) { return std::count(host.events.begin(), host.events.end(), event); };
  doubleTap("WrongLabel");
  EXPECT_EQ(count("经典模式_点击主页3次错误"), 1);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::ClassicSettingsInGame);
  doubleTap("StatisticsButton");
  EXPECT_EQ(count("设置界面_点击统计"), 1);
}

// A page sliding out still covers what lies under it: a quick second tap on its back control
// closes nothing more (neither the settings under the statistics nor the bar's home button
// under the settings' back). Once it has gone, taps reach what it uncovered.
TEST_F(ScreenTest, ADoubleTapOnAPagesBackControlGoesBackOnce) {
  Open();
  auto doubleTap = [this](plat::Widget* w) {
    plat::Rect r = w->ScreenRect();
    for (int i = 0; i < 2; ++i) {
      Tap(plat::Vec2{r.x + r.w / 2, r.y + r.h / 2});  // the same spot twice, 0.1 s apart
      Frames(6);
    }
    Seconds(0.8);
  };
  Tap(Find("SettingsButton"));
  Seconds(0.6);
  menu->OnClickStatis();
  Seconds(0.6);
  doubleTap(stack->statisticsPanel->FindDeep("BackButton"));
  EXPECT_EQ(stack->Peek(), "SettingMenu");
  doubleTap(stack->SettingMenu->FindDeep("BackButton"));
  EXPECT_TRUE(stack->screenStack.empty());
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  // Gone: the home button under it answers again.
  Tap(Find("HomeButton"));
  Frames(2);
  EXPECT_EQ(stack->Peek(), "quitPanel");
}

TEST_F(ScreenTest, StatisticsTexts) {
  Open();
  struct Case {
    const char* what;
    int completed;
    float total, best;
    int longest;
    StatisticsData::Texts texts;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"fresh", 0, 0, GameManager::kNoBestTime, 0, {"0", "00 : 00", "00 : 00", "0"}},
      {"one win of 125.4 s", 1, 125.4f, 125.4f, 0, {"1", "02 : 05", "02 : 05", "0"}},
      {"two wins of 100 and 200 s", 2, 300, 100, 2, {"2", "01 : 40", "02 : 30", "2"}},
      {"an hour", 3, 3 * 3725.0f, 3600, 3, {"3", "01 : 00 : 00", "01 : 02 : 05", "3"}},
      {"damaged counts", -4, 50, 20, -2, {"0", "00 : 20", "00 : 00", "0"}},
      {"damaged times", 2, nan, inf, 1, {"2", "00 : 00", "00 : 00", "1"}},
      {"negative times", 2, -80, -3, 1, {"2", "00 : 00", "00 : 00", "1"}},
  };
  for (const Case& c : cases) {
    GameManager::HardPass = c.completed;
    GameManager::TotalHardTime = c.total;
    GameManager::HardHighScoreTime = c.best;
    GameManager::HardLastWin = c.longest;
    menu->tempStatis->UpdateUI();
    EXPECT_EQ(Text("Complete2"), c.texts.complete) << c.what;
    EXPECT_EQ(Text("Best2"), c.texts.best) << c.what;
    EXPECT_EQ(Text("Average2"), c.texts.average) << c.what;
    EXPECT_EQ(Text("LongWin2"), c.texts.longWin) << c.what;
    EXPECT_EQ(GameManager::HardPass.Get(), c.completed) << c.what;  // shown, never rewritten
  }
  EXPECT_EQ(GameManager::TotalHardTime.Get(), -80);  // kept until a reset
}

// The reset labels stay readable on a small phone: 14 pixels at 360x640, half the design's size.
TEST_F(ScreenTest, TheResetLabelsAreReadableOnASmallPhone) {
  Open();
  for (int i = 1; i <= 4; ++i) {
    plat::Widget* label = Find("Reset" + std::to_string(i))->Find("Label");
    EXPECT_GE(label->graphic().fontSize * 360 / plat::kDesignWidth, 14) << i;
  }
}

TEST_F(ScreenTest, ResettingOneDifficultyLeavesTheOthers) {
  Open();
  for (int m = 0; m < 4; ++m) {
    *GameManager::PassOf(m) = 5;
    *GameManager::TotalTimeOf(m) = 500;
    *GameManager::HighScoreTimeOf(m) = 60;
    *GameManager::WinOf(m) = 2;
    *GameManager::LastWinOf(m) = 4;
  }
  StatisticsData* stats = menu->tempStatis;
  stats->OnClickOK();  // nothing asked yet: nothing cleared
  EXPECT_EQ(GameManager::EasyPass.Get(), 5);
  stats->OnClickReset(3);
  EXPECT_EQ(stack->Peek(), "waringPanel");
  stats->OnClickCancel();
  EXPECT_EQ(GameManager::HardPass.Get(), 5);
  stats->OnClickReset(3);
  stats->OnClickOK();
  EXPECT_EQ(Text("Complete2"), "0");
  EXPECT_EQ(Text("Best2"), "00 : 00");
  EXPECT_EQ(GameManager::HardHighScoreTime.Get(), GameManager::kNoBestTime);
  EXPECT_EQ(GameManager::HardWin.Get(), 0);
  EXPECT_EQ(GameManager::HardLastWin.Get(), 0);
  EXPECT_EQ(GameManager::TotalHardTime.Get(), 0);
  for (int m : {0, 1, 3}) {
    EXPECT_EQ(GameManager::PassOf(m)->Get(), 5);
    EXPECT_EQ(GameManager::WinOf(m)->Get(), 2);
    EXPECT_EQ(GameManager::HighScoreTimeOf(m)->Get(), 60);
  }
  EXPECT_EQ(Text("Complete1"), "5");
  stats->OnClickReset(9);  // no difficulty: the confirmation clears nothing
  stats->OnClickOK();
  EXPECT_EQ(GameManager::EasyPass.Get(), 5);
}

}  // namespace
