// Every screen, built through the design as the game builds it, leaves none of its parts' links
// unset. A link added to a `Links` struct joins the lists below (the size check says so).

#include <functional>
#include <string>
#include <vector>

#include "board/theme.h"
#include "design/screens.h"
#include "screens/custom_import.h"
#include "screens/init_controller.h"
#include "test_screen_fixture.h"

namespace {

using namespace screen_test;

// The names of the links of one part that are not set.
class Unset {
 public:
  // Taking the link as a template parameter lets one call operator accept std::function members of
  // any signature, since the test for emptiness is all it needs from them.
  template <class L>
  Unset& operator()(const char* name, const L& link) {
    if (!link) names.emplace_back(name);
    // Returning the same object lets the lists below chain their name and link pairs in one
    // expression, all adding to one vector.
    return *this;
  }
  // Kept in the order of the calls. The chain yields a reference to a temporary, so each list
  // function returns a copy of this vector, made before the temporary is destroyed at the end of
  // the expression.
  std::vector<std::string> names;
};

// Every link struct holds std::function members only: its size counts them.
template <class Links>
constexpr size_t kLinkCount = sizeof(Links) / sizeof(std::function<void()>);

std::vector<std::string> UnsetLinks(const SudokuManager::Links& l) {
  // Checked at compile time: a fourteenth std::function in the struct makes the quotient 14 and
  // stops the build until the pair is added below and the number raised.
  static_assert(kLinkCount<SudokuManager::Links> == 13, "a new link of SudokuManager: list it here");
  return Unset()("JudgePhause", l.JudgePhause)("OnClickOk", l.OnClickOk)("UpdateModeUI", l.UpdateModeUI)(
             "UpdateTimeUI", l.UpdateTimeUI)("UpdateWrongUI", l.UpdateWrongUI)("UpdateDailyUI", l.UpdateDailyUI)(
             "DailyTimeUI", l.DailyTimeUI)("UpdateDailyWrong", l.UpdateDailyWrong)("QuitThis", l.QuitThis)(
             "ResumeGame", l.ResumeGame)("CalendarRefresh", l.CalendarRefresh)("ThirdMistake", l.ThirdMistake)(
             "LeaveCustom", l.LeaveCustom)
      .names;
}

std::vector<std::string> UnsetLinks(const StackManager::Links& l) {
  static_assert(kLinkCount<StackManager::Links> == 7, "a new link of StackManager: list it here");
  return Unset()("FailClickNewGame", l.FailClickNewGame)("ResumeGame", l.ResumeGame)("LoadNewGame", l.LoadNewGame)(
             "UpdateAllBlockUI", l.UpdateAllBlockUI)("DailyJumpShow", l.DailyJumpShow)(
             "CalendarOnClickBack", l.CalendarOnClickBack)("ShowWrongDialog", l.ShowWrongDialog)
      .names;
}

std::vector<std::string> UnsetLinks(const MainMenu::Links& l) {
  static_assert(kLinkCount<MainMenu::Links> == 3, "a new link of MainMenu: list it here");
  return Unset()("DailyJumpShow", l.DailyJumpShow)("DailyJumpHide", l.DailyJumpHide)("InitGameShow", l.InitGameShow)
      .names;
}

std::vector<std::string> UnsetLinks(const CustomImport::Links& l) {
  static_assert(kLinkCount<CustomImport::Links> == 3, "a new link of CustomImport: list it here");
  return Unset()("Play", l.Play)("Pastes", l.Pastes)("BoardPuzzle", l.BoardPuzzle).names;
}

std::vector<std::string> UnsetLinks(const InitController::Links& l) {
  static_assert(kLinkCount<InitController::Links> == 1, "a new link of InitController: list it here");
  return Unset()("WindowTakesBackKey", l.WindowTakesBackKey).names;
}

std::vector<std::string> UnsetLinks(const ThemeManager::Links& l) {
  static_assert(kLinkCount<ThemeManager::Links> == 1, "a new link of ThemeManager: list it here");
  return Unset()("RecolourMore", l.RecolourMore).names;
}

// The class-wide links, wired for every screen.
std::vector<std::string> UnsetClassWideLinks() {
  // Two structs share this list, so each has its own count and the names below carry their class
  // to tell them apart in a failure.
  static_assert(kLinkCount<GameManager::Links> == 2, "a new link of GameManager: list it here");
  static_assert(kLinkCount<ThemeSource::Links> == 1, "a new link of ThemeSource: list it here");
  const auto& g = GameManager::links;
  return Unset()("GameManager.CurrentLevel", g.CurrentLevel)("GameManager.InitialHit", g.InitialHit)(
             "ThemeSource.CurrentTheme", ThemeSource::links.CurrentTheme)
      .names;
}

using Names = std::vector<std::string>;

TEST_F(ScreenTest, EveryScreenTheDesignBuildsSetsEveryLinkOfItsParts) {
  for (int index : {design::kStartScreen, design::kClassicScreen, design::kDailyScreen}) {
    SCOPED_TRACE("screen " + std::to_string(index));
    // These links are static and outlive a screen. Without clearing both structs, links set for
    // one index would still be set for the next and hide that its screen left them unset.
    GameManager::links = {};
    ThemeSource::links = {};
    design::ReplaceScreen(index, root.get());
    // Comparing with an empty list, rather than testing a count, makes a failure print the names
    // of the unset links.
    EXPECT_EQ(UnsetClassWideLinks(), Names{});
    bool gameScreen = index != design::kStartScreen;
    // The check works both ways: the start screen must have no such part, the classic and daily
    // screens must have one. It is an ASSERT because the pointers are dereferenced further down,
    // where null would crash the test.
    ASSERT_EQ(SudokuManager::intance != nullptr, gameScreen);
    ASSERT_EQ(StackManager::Instance != nullptr, gameScreen);
    ASSERT_EQ(MainMenu::intance != nullptr, gameScreen);
    ASSERT_EQ(ThemeManager::intance != nullptr, gameScreen);
    ASSERT_NE(CustomImport::intance, nullptr);  // the player's own puzzles, on every screen
    EXPECT_EQ(UnsetLinks(CustomImport::intance->links), Names{});
    if (!gameScreen) {
      auto* start = root->FindDeep("Controllers")->GetComponent<InitController>();
      ASSERT_NE(start, nullptr);
      EXPECT_EQ(UnsetLinks(start->links), Names{});
      // The four game parts were just found to be null on this screen, so the checks below must
      // not run for it.
      continue;
    }
    EXPECT_EQ(UnsetLinks(SudokuManager::intance->links), Names{});
    EXPECT_EQ(UnsetLinks(StackManager::Instance->links), Names{});
    EXPECT_EQ(UnsetLinks(MainMenu::intance->links), Names{});
    EXPECT_EQ(UnsetLinks(ThemeManager::intance->links), Names{});
  }
}

}  // namespace
