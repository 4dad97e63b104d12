// The start screen, the fade between screens and the start panel of the game screen.

#include "design/screens.h"
#include "design/themes.h"
#include "screens/c_utils.h"
#include "screens/difficulty_item.h"
#include "screens/init_controller.h"
#include "screens/init_game.h"
#include "screens/screen_fader.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

// The screen layer and the layer that outlives screen changes, with the shell loading screens
// into the first, as the application does.
class StartTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen = root->CreateChild("Screen");
    persistent = root->CreateChild("Persistent");
    auto& shell = plat::AppShell::Get();
    shell.SetScreenParent(screen);
    shell.SetPersistentParent(persistent);
    shell.SetScreenLoader([this](int index) {
      ++loads;
      design::ReplaceScreen(index, screen);
    });
    shell.ClearQuit();
  }
  void TearDown() override {
    auto& shell = plat::AppShell::Get();
    shell.SetScreenLoader(nullptr);
    shell.SetScreenParent(nullptr);
    shell.SetPersistentParent(nullptr);
    shell.ClearQuit();
    ScreenTest::TearDown();
  }
  void Load(int index) {
    plat::AppShell::Get().LoadScreen(index);
    Frames(1);
  }
  size_t Count(const std::string& event) const { return std::count(host.events.begin(), host.events.end(), event); }

  plat::Widget* screen = nullptr;
  plat::Widget* persistent = nullptr;
  int loads = 0;
};

TEST_F(StartTest, TheFaderCoversTheChangeAndLoadsOnce) {
  Load(design::kStartScreen);
  ScreenFader* fader = ScreenFader::instance;
  ASSERT_NE(fader, nullptr);
  EXPECT_EQ(fader->widget()->parent(), persistent);
  plat::Widget* plane = fader->plane;
  EXPECT_FALSE(plane->activeSelf());

  CUtils::LoadScene(1, true);
  CUtils::LoadScene(2, true);  // a second change while the fade runs is ignored
  EXPECT_TRUE(plane->activeSelf());
  EXPECT_TRUE(fader->image->activeSelf());
  Seconds(0.3);
  EXPECT_EQ(loads, 1);  // still the start screen
  Seconds(0.1);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(plat::AppShell::Get().currentScreen(), 1);
  EXPECT_NE(Find("GameScreen"), nullptr);
  EXPECT_EQ(Find("StartScreen"), nullptr);
  EXPECT_EQ(fader->widget()->GetComponent<plat::TriggerAnimator>()->CurrentStateName(), "ScreenFader_In");
  EXPECT_TRUE(plane->activeSelf());
  Seconds(0.4);
  EXPECT_FALSE(plane->activeSelf());
  EXPECT_FALSE(fader->image->activeSelf());
  EXPECT_EQ(ScreenFader::instance, fader);  // one fader for the whole run
  Seconds(1);
  EXPECT_EQ(loads, 2);

  // A later change fades again.
  CUtils::LoadScene(0, true);
  Seconds(0.4);
  EXPECT_EQ(loads, 3);
  EXPECT_NE(Find("StartScreen"), nullptr);
}

TEST_F(StartTest, AFaderWithoutItsAnimationStillLoadsAndComesBack) {
  Load(design::kStartScreen);
  ScreenFader* fader = ScreenFader::instance;
  fader->widget()->GetComponent<plat::TriggerAnimator>()->set_enabled(false);
  CUtils::LoadScene(1, true);
  Seconds(0.4);
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(fader->plane->activeSelf());
  EXPECT_FALSE(fader->fading());
  CUtils::LoadScene(0, true);
  Seconds(0.4);
  EXPECT_EQ(loads, 3);
}

TEST_F(StartTest, NothingOfTheOldScreenRunsAfterTheChange) {
  Load(design::kClassicScreen);
  Seconds(1.5);
  GameMaster* master = GameMaster::instance;
  ASSERT_NE(master, nullptr);
  plat::Widget* menuPanel = Find("NewGameMenu");
  MainMenu::intance->OpenNewMenu();  // a slide still running when the screen goes
  float time = GameManager::EasyTime;
  CUtils::LoadScene(0, false);
  EXPECT_EQ(MainMenu::intance, nullptr);
  EXPECT_EQ(StackManager::Instance, nullptr);
  EXPECT_EQ(SudokuManager::intance, nullptr);
  EXPECT_FALSE(plat::Tweener::Get().IsTweening(menuPanel));
  Seconds(3);
  EXPECT_EQ(GameManager::EasyTime.Get(), time);  // the old clock routine is gone
  EXPECT_EQ(GameMaster::instance, master);       // the long-lived object stays, alone
  Load(design::kClassicScreen);
  EXPECT_EQ(GameMaster::instance, master);
  EXPECT_EQ(root->FindDeep("GameMaster"), master->widget());
}

TEST_F(StartTest, ClassicAndDifficultyChoices) {
  Load(design::kStartScreen);
  EXPECT_TRUE(Find("StartScreen")->FindDeep("DailyButton")->activeSelf());  // the calendar exists
  GameMaster::SetPhaseNum(1);
  Find("StartScreen")->FindDeep("ClassicButton")->button()->onClick.front()();
  EXPECT_TRUE(GameManager::IsClassic.Get());
  EXPECT_TRUE(Sent("首页_点击经典"));
  Seconds(1.5);
  EXPECT_EQ(plat::AppShell::Get().currentScreen(), 1);
  EXPECT_EQ(Text("ModeLabel"), "Medium");  // Classic goes on with the chosen difficulty

  CUtils::LoadScene(0, false);
  Frames(1);
  host.events.clear();
  Find("Difficulties")->FindDeep("Expert")->button()->onClick.back()();
  EXPECT_EQ(GameMaster::PhaseNum(), 3);
  const std::vector<std::string> events = {"难度界面_点击Expert", "游戏_总开局数", "游戏_普通模式开局数",
                                           "游戏_Expert开局数"};
  EXPECT_EQ(host.events, events);
  Seconds(1.5);
  EXPECT_EQ(Text("ModeLabel"), "Expert");
}

TEST_F(StartTest, ADifficultyButtonBeyondExpertOnlyLoadsTheGame) {
  Load(design::kStartScreen);
  plat::Widget* list = Find("Difficulties");
  plat::Widget* fifth = list->CreateChild("Fifth");
  fifth->AddButton();
  fifth->AddComponent<DifficultyItem>();
  Frames(1);
  GameMaster::SetPhaseNum(2);
  host.events.clear();
  fifth->button()->onClick.back()();
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(GameMaster::PhaseNum(), 2);
  Seconds(0.4);
  EXPECT_EQ(plat::AppShell::Get().currentScreen(), 1);
}

TEST_F(StartTest, TheBackKeyQuitsAtOnce) {
  Load(design::kStartScreen);
  plat::Input::Get().KeyDown("back");
  Frames(1);
  EXPECT_TRUE(plat::AppShell::Get().quitRequested());
  EXPECT_EQ(Find("exitPanel"), nullptr);
}

// The title follows the first three themes by InitController and all six by ChangeTheMe, which
// starts after it and so decides; the buttons follow ChangeTheMe. A damaged index leaves both
// as designed.
TEST_F(StartTest, TitleAndButtonsTakeTheThemeColour) {
  for (int theme : {0, 2, 4, 5, 9, -1}) {
    GameManager::SelectedTheme = theme;
    Load(design::kStartScreen);
    const sudoku::Theme& painted = design::Themes()[theme >= 0 && theme < 6 ? theme : 0];
    plat::Color c = painted.darkColor;
    EXPECT_EQ(Find("TitleMark")->color(), c) << theme;
    for (const char* b : {"Easy", "Medium", "Hard", "Expert"}) EXPECT_EQ(Find(b)->color(), c) << theme << b;
    EXPECT_EQ(Find("Background")->color(), painted.MainBgColor) << theme;
  }
}

TEST(InitControllerTitle, OnlyTheFirstThreeThemesColourIt) {
  plat::PrefsStore::Get().OpenInMemory();
  for (int theme : {0, 1, 2, 3, 5}) {
    plat::Widget root("Root");
    plat::Widget* title = root.CreateChild("Title");
    title->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    auto* init = root.AddComponent<InitController>();
    init->theMe_00 = {1, 0, 0, 0.5f};
    init->theMe_01 = {0, 1, 0, 0.5f};
    init->theMe_02 = {0, 0, 1, 0.5f};
    init->title_image = title;
    GameManager::SelectedTheme = theme;
    init->Start();
    const plat::Color expected[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.1f, 0.2f, 0.3f, 0.4f}};
    EXPECT_EQ(title->color(), expected[std::min(theme, 3)]) << theme;
  }
}

TEST_F(StartTest, TheStartPanelSlidesAndHandsOver) {
  Load(design::kClassicScreen);
  EXPECT_EQ(Count("GameOpen"), 2);  // "GameOpen" / "GameOpen" beside the second route's "GameOpen" / "all"
  Seconds(1.5);
  InitGame* panel = InitGame::intance;
  ASSERT_NE(panel, nullptr);
  plat::Widget* w = Find("StartPanel");
  EXPECT_FLOAT_EQ(w->localPosition().x, -720);
  EXPECT_TRUE(w->FindDeep("DailyButton")->activeSelf());  // the daily choice has its calendar
  // Waiting beside the screen, its buttons are out of a finger's (and the keyboard's) reach.
  plat::Widget* classic = w->FindDeep("ClassicButton");
  EXPECT_FALSE(plat::Input::ReachAtCentre(root.get(), classic).reachable);
  MainMenu::intance->links.InitGameShow();
  panel->Show();  // ignored: the slide is still running
  Frames(14);
  EXPECT_FLOAT_EQ(w->localPosition().x, 0);
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_TRUE(plat::Input::ReachAtCentre(root.get(), classic).reachable);

  GameManager::TempScence = ScreenState::StartScreen;
  GameManager::DailyNumber = CalendarEntry::FromStartScreen;
  panel->OnClick(7);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::StartScreen);
  host.events.clear();
  panel->OnClick(2);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::ClassicGame);
  EXPECT_EQ(GameManager::DailyNumber.Get(), CalendarEntry::FromGameScreen);
  EXPECT_TRUE(GameManager::IsClassic.Get());
  const std::vector<std::string> events = {"首页_点击经典", "游戏_总开局数", "游戏_普通模式开局数"};
  EXPECT_EQ(host.events, events);
  Frames(14);
  EXPECT_FLOAT_EQ(w->localPosition().x, -720);

  // Daily: back from the calendar will return to the start panel.
  panel->Show();
  Frames(14);
  panel->OnClick(1);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::CalendarFromStart);
  EXPECT_EQ(GameManager::DailyNumber.Get(), CalendarEntry::FromStartScreen);
  EXPECT_FALSE(GameManager::IsClassic.Get());
  EXPECT_TRUE(Sent("首页_点击每日挑战"));
  Frames(14);
  EXPECT_FLOAT_EQ(w->localPosition().x, -720);
}

// A choice pressed while the panel still slides (the second tap of a double tap on the
// leave-game question's OK lands on it) does nothing: its own slide away would be ignored, and
// the panel would stay one slide out of place for the rest of the run.
TEST_F(StartTest, TheStartPanelTakesNoChoiceWhileItSlides) {
  Load(design::kClassicScreen);
  Seconds(1.5);
  InitGame* panel = InitGame::intance;
  plat::Widget* w = Find("StartPanel");
  for (int choice : {1, 2}) {
    GameManager::TempScence = ScreenState::StartScreen;
    host.events.clear();
    panel->Show();
    Frames(4);
    panel->OnClick(choice);
    EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::StartScreen) << choice;
    EXPECT_TRUE(host.events.empty()) << choice;
    Frames(14);
    EXPECT_FLOAT_EQ(w->localPosition().x, 0) << choice;
    panel->OnClick(choice);  // now it hands over and slides away
    Frames(14);
    EXPECT_FLOAT_EQ(w->localPosition().x, -720) << choice;
  }
}

}  // namespace
