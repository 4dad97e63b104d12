// The theme window's controller: the stored index, a damaged one, and the element lists.

#include "design/themes.h"
#include "screens/theme_manager.h"
#include "test_screen_fixture.h"
#include "ui/extention_methods.h"

using namespace screen_test;

namespace {

TEST_F(ScreenTest, TheThemeWindowOpensOnTheStoredTheme) {
  GameManager::SelectedTheme = 3;
  Open();
  ThemeManager* themes = ThemeManager::intance;
  ASSERT_NE(themes, nullptr);
  EXPECT_EQ(themes->SelectedToggle(), 3);  // already before the window is first opened
  EXPECT_EQ(&CurrentTheme(), &themes->themes[3]);
  EXPECT_EQ(Find("Background")->color(), design::Themes()[3].MainBgColor);
  menu->openThemeManager();
  Seconds(0.05);
  EXPECT_EQ(stack->Peek(), "ThemeManager");
  EXPECT_FLOAT_EQ(themes->widget()->canvasGroup()->alpha, 0);  // "init", then the fade
  Seconds(0.7);
  EXPECT_FLOAT_EQ(themes->widget()->canvasGroup()->alpha, 1);
  EXPECT_TRUE(themes->themeToggles[3]->toggle()->isOn());
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::ThemePanel);
  // The back key: transparent at once, the game resumes, the window closes.
  GameManager::IsGamePause = true;
  stack->ProcessBackButton("ThemeManager");
  EXPECT_FLOAT_EQ(themes->widget()->canvasGroup()->alpha, 0);
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  EXPECT_TRUE(stack->screenStack.empty());
}

// Closed (back key or OK) before its fade-in began or while it runs: the window only fades
// out from there and goes.
TEST_F(ScreenTest, TheThemeWindowClosedEarlyDoesNotFadeBackIn) {
  Open();
  plat::Widget* window = ThemeManager::intance->widget();
  for (double openFor : {0.05, 0.3}) {
    for (bool backKey : {true, false}) {
      std::string what = std::string(backKey ? "back key" : "OK") + " after " + std::to_string(openFor) + " s, ";
      menu->openThemeManager();
      Seconds(openFor);
      if (backKey)
        stack->ProcessBackButton("ThemeManager");
      else
        ExtentionMethods::Deactivate(window);  // what the OK control does
      float last = window->canvasGroup()->alpha;
      for (int step = 0; step < 8; ++step) {
        Seconds(0.05);
        EXPECT_LE(window->canvasGroup()->alpha, last + 1e-4f) << what << step;
        last = window->canvasGroup()->alpha;
      }
      EXPECT_LE(last, 0.01f) << what;
      Seconds(0.5);
      EXPECT_FALSE(window->activeSelf()) << what;
    }
  }
}

// Still (nearly) transparent, it takes no tap: the second tap of a double tap on the settings'
// Themes entry lands on its OK control, which would close it unseen. Faded in, it takes taps.
TEST_F(ScreenTest, TheThemeWindowTakesTapsOnceFadedIn) {
  Open();
  plat::Widget* window = ThemeManager::intance->widget();
  auto tap = [this, window](const char* name) {
    Tap(window->FindDeep(name));
    Frames(1);
  };
  menu->openThemeManager();
  Seconds(0.15);
  tap("OkButton");
  tap("Theme4");
  EXPECT_EQ(stack->Peek(), "ThemeManager");
  EXPECT_EQ(GameManager::SelectedTheme.Get(), 0);
  Seconds(0.5);
  tap("Theme4");
  EXPECT_EQ(GameManager::SelectedTheme.Get(), 4);
  tap("OkButton");
  EXPECT_TRUE(stack->screenStack.empty());
}

TEST_F(ScreenTest, ADamagedThemeIndexPaintsTheFirstThemeAndKeepsTheStore) {
  GameManager::SelectedTheme = 9;
  Open();
  ThemeManager* themes = ThemeManager::intance;
  EXPECT_EQ(&CurrentTheme(), &themes->themes[0]);
  menu->openThemeManager();
  Seconds(0.7);
  EXPECT_TRUE(themes->themeToggles[0]->toggle()->isOn());
  EXPECT_EQ(GameManager::SelectedTheme.Get(), 9);
  EXPECT_EQ(themes->themeToggles[5]->toggle()->targetGraphic->color(), design::Themes()[5].darkColor);
}

TEST(ThemeManagerLists, NoToggleOnMeansTheFirstThemeAndEmptySlotsAreSkipped) {
  plat::PrefsStore::Get().OpenInMemory();
  plat::Widget root("Root");
  auto* themes = root.AddComponent<ThemeManager>();
  themes->links.RecolourMore = [](const Theme&) {};  // no screen around it
  for (int i = 0; i < 6; ++i) themes->themes[i].MainBgColor = plat::Color{i / 10.0f, 0, 0, 1};
  plat::Widget* swatches[2] = {root.CreateChild("A"), root.CreateChild("B")};
  for (plat::Widget* w : swatches) {
    w->AddToggle();
    themes->themeToggles.push_back(w);
  }
  EXPECT_EQ(themes->SelectedToggle(), 0);
  plat::Widget* bg = root.CreateChild("Bg");
  themes->MainBgElements = {nullptr, bg, nullptr};
  swatches[1]->toggle()->SetIsOnWithoutNotify(true);
  themes->UpdateTheme();
  EXPECT_EQ(bg->color(), themes->themes[1].MainBgColor);
  swatches[0]->toggle()->SetIsOnWithoutNotify(true);  // several on: the first counts
  EXPECT_EQ(themes->SelectedToggle(), 0);
}

}  // namespace
