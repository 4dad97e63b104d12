// The calendar window on the game screen: the award bar and its plates, the month rule with its
// year, the chosen day, and the back action that leads nowhere.

#include "contrast.h"
#include "daily/calendar.h"
#include "daily/daily_jump.h"
#include "design/themes.h"
#include "platform/sdl/draw_list.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

class CalendarTest : public ScreenTest {
 protected:
  // The game screen on 9 March 2026 with the calendar slid in.
  void OpenCalendar() {
    Open();
    DailyJump::intance->Show();
    Seconds(0.5);
    cal = Calendar::instance;
    ASSERT_TRUE(cal);
  }
  // "Day5/Trophy": a named node, then a direct path below it.
  plat::Widget* At(const std::string& path) const {
    auto slash = path.find('/');
    plat::Widget* w = Find(path.substr(0, slash));
    return w && slash != std::string::npos ? w->Find(path.substr(slash + 1)) : w;
  }
  bool Shown(const std::string& path) const { return At(path) && At(path)->activeInHierarchy(); }
  plat::Widget* Cell(int i) const { return Find("Day" + std::to_string(i)); }
  void TapDay(int i) const {
    auto handlers = Cell(i)->button()->onClick;  // the calendar's handler, then the chosen day's
    for (auto& f : handlers) f();
  }
  plat::sdl::DrawList Draw() const {
    plat::sdl::MaskCache masks;
    plat::sdl::DrawMemo memo;
    plat::sdl::DrawList list;
    root->ApplyLayout();  // the grids, as the frame loop lays them out before it draws
    plat::sdl::BuildDrawList(root.get(), plat::sdl::Viewport::Fit(720, 1280), masks, memo, 0, list);
    return list;
  }
  // Every text of the calendar as it is drawn, against the colour drawn under its middle: the
  // boxes painted there before it, blended in order over black.
  void ExpectDrawnTextsReadable(const std::string& what) const {
    const plat::Widget* window = Find("DailyPrefab");
    plat::sdl::DrawList list = Draw();
    int texts = 0;
    for (size_t i = 0; i < list.ops.size(); ++i) {
      const auto& op = list.ops[i];
      auto* w = static_cast<const plat::Widget*>(op.owner);
      if (w->graphic().kind != plat::GraphicKind::Text || !IsBelow(w, window)) continue;
      int x = op.bounds.x + op.bounds.w / 2, y = op.bounds.y + op.bounds.h / 2;
      plat::Color under{0, 0, 0, 1};
      for (size_t j = 0; j < i; ++j) {
        const auto& box = list.ops[j];
        const plat::sdl::IRect& b = box.bounds;
        if (static_cast<const plat::Widget*>(box.owner)->graphic().kind != plat::GraphicKind::Box || box.sub != 0 ||
            x < b.x || x >= b.Right() || y < b.y || y >= b.Bottom())
          continue;
        float a = box.color.a;
        under = {under.r * (1 - a) + box.color.r * a, under.g * (1 - a) + box.color.g * a,
                 under.b * (1 - a) + box.color.b * a, 1};
      }
      ++texts;
      EXPECT_GE(Contrast(op.color, under), 4.5) << what << ": " << w->name() << " \"" << w->text() << "\"";
    }
    EXPECT_GT(texts, 12) << what;  // the calendar was on screen
  }
  static bool IsBelow(const plat::Widget* w, const plat::Widget* ancestor) {
    for (; w; w = w->parent())
      if (w == ancestor) return true;
    return false;
  }
  // The page, the card and its texts in the theme's colours: on 9 March the 5th (position 4)
  // can be played, the 10th (position 9) not yet.
  void ExpectThemeInks(const sudoku::Theme& t, const std::string& what) const {
    EXPECT_EQ(At("DailyPrefab/Background")->color(), t.MainBgColor) << what;
    EXPECT_EQ(At("DailyPrefab/Card")->color(), t.boxNormalColor) << what;
    EXPECT_EQ(Find("Week0")->color(), t.hintNumColor) << what;
    EXPECT_EQ(At("Day4/Text")->color(), t.defultNumColor) << what;
    EXPECT_EQ(At("Day9/Text")->color(), design::LockedDayInk(t)) << what;
    EXPECT_EQ(At("Month0/Text")->color(), t.defultNumColor) << what;
  }
  Calendar* cal = nullptr;
};

TEST_F(CalendarTest, AwardBarAndPlatesFollowTheMonthlyWins) {
  OpenCalendar();
  struct Case {
    int wins, maxDay;
    float bar;
    bool fill, bronze, silver, gold;
  };
  const Case cases[] = {
      {0, 31, 0, false, false, false, false},     {9, 30, 0.297f, true, false, false, false},
      {10, 30, 0.33f, true, true, false, false},  {15, 30, 0.495f, true, true, false, false},
      {20, 30, 0.66f, true, true, true, false},   {29, 30, 0.957f, true, true, true, false},
      {30, 30, 1.0f, true, true, true, true},     {30, 31, 0.99f, true, true, true, false},
      {20, 31, 0.66f, true, true, true, false},   {29, 31, 0.957f, true, true, true, false},
  };
  for (const Case& c : cases) {
    cal->CleanData();  // only the monthly clean-up hides what the bar showed
    GameManager::DailyWin = c.wins;
    cal->MaxDay = c.maxDay;
    cal->PlateUpdate();
    EXPECT_FLOAT_EQ(cal->award_slider->slider()->value, c.bar) << c.wins << "/" << c.maxDay;
    EXPECT_EQ(cal->slider_fill->activeSelf(), c.fill) << c.wins;
    EXPECT_EQ(cal->plate_01->activeSelf(), c.bronze) << c.wins;
    EXPECT_EQ(cal->plate_02->activeSelf(), c.silver) << c.wins;
    EXPECT_EQ(cal->plate_03->activeSelf(), c.gold) << c.wins << "/" << c.maxDay;
  }
  // The bar only grows by itself: a lower count shows what was shown before.
  GameManager::DailyWin = 3;
  cal->PlateUpdate();
  EXPECT_TRUE(cal->plate_01->activeSelf());
}

TEST_F(CalendarTest, TrophiesOfTheMonthStayAlsoForAStoreThatKeptNoYear) {
  // A player upgrading mid-month: month 3 stored, no year yet.
  GameManager::IsNowMonth = 3;
  plat::PrefsStore::Get().SetInt("AllAward5", 5);
  GameManager::DailyWin = 4;
  OpenCalendar();
  EXPECT_TRUE(Shown("Day5/Trophy"));
  EXPECT_FALSE(Shown("Day6/Trophy"));
  EXPECT_EQ(GameManager::DailyWin.Get(), 4);
  EXPECT_EQ(GameManager::IsNowYear.Get(), 2026);
  EXPECT_FLOAT_EQ(cal->award_slider->slider()->value, 4 * 0.033f);
  EXPECT_EQ(Text("LastDayLabel"), "31");
}

TEST_F(CalendarTest, APositionNeverWonShowsNoTrophy) {
  // This month's store, without the trophy keys (written only at a win or a new month).
  GameManager::IsNowMonth = 3;
  GameManager::IsNowYear = 2026;
  plat::PrefsStore::Get().SetInt("AllAward7", 7);
  OpenCalendar();
  EXPECT_FALSE(Shown("Day0/Trophy"));
  EXPECT_FALSE(Shown("Day1/Trophy"));
  EXPECT_TRUE(Shown("Day7/Trophy"));
}

TEST_F(CalendarTest, TheSameMonthOfAnotherYearIsANewMonth) {
  GameManager::IsNowMonth = 3;
  GameManager::IsNowYear = 2025;
  plat::PrefsStore::Get().SetInt("AllAward5", 5);
  GameManager::DailyWin = 12;
  OpenCalendar();
  EXPECT_FALSE(Shown("Day5/Trophy"));
  EXPECT_EQ(plat::PrefsStore::Get().GetInt("AllAward5", 0), -1);
  EXPECT_EQ(plat::PrefsStore::Get().GetInt("AllAward41", 0), -1);
  EXPECT_EQ(GameManager::DailyWin.Get(), 0);
  EXPECT_FALSE(cal->plate_01->activeSelf());
  EXPECT_EQ(GameManager::IsNowYear.Get(), 2026);
}

TEST_F(CalendarTest, ChoosingADay) {
  OpenCalendar();
  // March 2026 starts on a Sunday: the 9th is position 8, chosen as today.
  EXPECT_EQ(GameManager::Index.Get(), 8);
  EXPECT_TRUE(Shown("Day8/Selected"));
  EXPECT_EQ(GameManager::SelectMonth.Get(), "Mar");
  TapDay(4);
  EXPECT_EQ(GameManager::Index.Get(), 4);
  EXPECT_EQ(GameManager::Seed.Get(), 5);
  EXPECT_EQ(GameManager::SelectDay.Get(), 5);
  EXPECT_TRUE(Shown("Day4/Selected"));
  EXPECT_FALSE(Shown("Day8/Selected"));
  EXPECT_TRUE(Shown("Day8/Today"));
  EXPECT_EQ(At("Day4/Text")->color(), cal->chosenColor);
  EXPECT_EQ(At("Day8/Text")->color(), cal->dayColor);
  // The chosen day again: the same marks, its day stored again.
  GameManager::Seed = 0;
  TapDay(4);
  EXPECT_EQ(GameManager::Index.Get(), 4);
  EXPECT_EQ(GameManager::Seed.Get(), 5);
  EXPECT_TRUE(Shown("Day4/Selected"));
  EXPECT_EQ(At("Day4/Text")->color(), cal->chosenColor);
  // Later days of this month are grey and locked.
  EXPECT_EQ(At("Day9/Text")->color(), cal->futureColor);
  EXPECT_FALSE(Cell(9)->button()->interactable);
}

TEST_F(CalendarTest, BackWithoutAnEntranceOnlyGuardsTheWinAndReports) {
  OpenCalendar();
  GameManager::DailyNumber = CalendarEntry::Unset;
  cal->OnClickBack();
  EXPECT_FALSE(GameManager::IsDailyWin);
  EXPECT_TRUE(Sent("每日挑战_点击返回"));
  Seconds(2.9);
  EXPECT_FALSE(GameManager::IsDailyWin);
  Seconds(0.2);
  EXPECT_TRUE(GameManager::IsDailyWin);
  EXPECT_TRUE(Shown("DailyPrefab"));
  EXPECT_TRUE(DailyJump::intance->shown());
}

TEST_F(CalendarTest, PlayStartsThePuzzleOfTheChosenDay) {
  OpenCalendar();
  auto handlers = Cell(4)->button()->onClick;  // the 5th of March
  for (auto& f : handlers) f();
  host.methods.clear();
  host.events.clear();
  DailyJump::intance->OnClick();
  EXPECT_EQ(GameManager::SeedNumber.Get(), 161);
  EXPECT_FALSE(GameManager::IsClassic);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::DailyGame);
  ASSERT_FALSE(host.methods.empty());
  EXPECT_EQ(host.methods.front(), "showFullScreenGameover");
  const std::vector<std::string> events = {"每日挑战_点击play", "游戏_总开局数", "游戏_每日挑战开局数"};
  EXPECT_EQ(host.events, events);
  AdSdk::Instance->DoCallBack("true");  // the host's answer
  Seconds(1.5);  // the slide out, the board after 0.1 s
  EXPECT_FALSE(Shown("DailyPrefab"));
  EXPECT_EQ(std::count(stack->screenStack.begin(), stack->screenStack.end(), "DailyPrefab"), 0);
  EXPECT_EQ(Text("ModeLabel"), "Mar 5");
  EXPECT_EQ(board->blocks[7]->num, 8);  // Medium level 161 begins 9 0 0 0 0 0 2 8 3
  EXPECT_EQ(board->blocks[8]->num, 3);
  EXPECT_EQ(GameManager::DailyWrong.Get(), 0);
  EXPECT_LE(GameManager::GameTime.Get(), 1.0f);
}

// Each slide starts where the last one ended, so a hide of a hidden panel or a show during a
// hide must not leave the panel off its two places.
TEST_F(CalendarTest, TheSlideAlwaysEndsOnOrAboveTheScreen) {
  OpenCalendar();
  plat::Widget* window = Find("DailyPrefab");
  EXPECT_FLOAT_EQ(window->localPosition().y, 0);
  DailyJump::intance->Hide();
  Seconds(0.5);
  EXPECT_FALSE(window->activeSelf());
  DailyJump::intance->Hide();  // already hidden: nothing
  Seconds(0.5);
  DailyJump::intance->Show();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(window->localPosition().y, 0);
  DailyJump::intance->Show();  // already shown: it stays
  Seconds(0.5);
  EXPECT_FLOAT_EQ(window->localPosition().y, 0);
  DailyJump::intance->Hide();
  Frames(5);
  DailyJump::intance->Show();  // back in the middle of the slide out
  Seconds(0.5);
  EXPECT_TRUE(window->activeSelf());
  EXPECT_FLOAT_EQ(window->localPosition().y, 0);
  EXPECT_EQ(stack->Peek(), "DailyPrefab");
  DailyJump::intance->Show();
  DailyJump::intance->Hide();  // out in the middle of the slide in
  Seconds(0.5);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_FLOAT_EQ(window->localPosition().y, plat::kDesignHeight);
  EXPECT_EQ(std::count(stack->screenStack.begin(), stack->screenStack.end(), "DailyPrefab"), 0);
}

TEST_F(CalendarTest, EveryThemeColoursTheCalendarAndItsTextsStayReadable) {
  for (int theme = 0; theme < 6; ++theme) {
    if (theme > 0) {  // a fresh screen and store for each theme
      TearDown();
      SetUp();
    }
    GameManager::SelectedTheme = theme;
    OpenCalendar();
    const plat::Color colours[] = {cal->theMe_00, cal->theMe_01, cal->theMe_02,
                                   cal->theMe_03, cal->theMe_04, cal->theMe_05};
    plat::Color themeColour = colours[theme];
    // The header, the chosen day's mark and the play button take the theme's colour, under
    // white texts: the title, the award labels, the chosen day, the play label.
    for (const char* name : {"DailyPrefab/Title", "DailyPrefab/PlayButton", "Day8/Selected"}) {
      plat::Widget* w = At(name);
      ASSERT_TRUE(w) << name;
      EXPECT_EQ(w->color(), themeColour) << name << " in theme " << theme;
    }
    for (const char* name : {"MonthLabel", "LastDayLabel", "Day8/Text"}) EXPECT_EQ(At(name)->color(), cal->chosenColor);
    EXPECT_GE(Contrast(cal->chosenColor, themeColour), 4.5) << theme;
    // The page, the card and its texts take the theme's own colours, and every text as drawn
    // reads on what is drawn under it: the days, then the month grid behind the title.
    const plat::Color card = At("DailyPrefab/Card")->color();
    EXPECT_GE(Contrast(cal->dayColor, card), 4.5);
    EXPECT_GE(Contrast(cal->futureColor, card), 4.5);
    // A later day, locked, is plainly told from one that can be played.
    EXPECT_GE(Contrast(cal->dayColor, cal->futureColor), 2.0) << theme;
    EXPECT_GE(Contrast(Find("Week0")->color(), card), 4.5);
    const std::string what = "theme " + std::to_string(theme);
    ExpectThemeInks(design::Themes()[theme], what);
    ExpectDrawnTextsReadable(what + ", days");
    cal->OnTimeButtonClick();
    ExpectDrawnTextsReadable(what + ", months");
  }
}

// A theme chosen while the calendar is built recolours it as it does the settings pages: the
// header stays in the colour it took when it first opened, the rest follows.
TEST_F(CalendarTest, TheCalendarFollowsAThemeChosenAfterItWasBuilt) {
  OpenCalendar();
  ForEachThemeSwitch([&](int from, int theme) {
    const std::string what = "from theme " + std::to_string(from) + " to " + std::to_string(theme);
    ExpectThemeInks(design::Themes()[theme], what);
    EXPECT_EQ(At("DailyPrefab/Title")->color(), cal->theMe_00) << what;
    EXPECT_EQ(At("Day8/Text")->color(), cal->chosenColor) << what;
    ExpectDrawnTextsReadable(what);
  });
  // The day chosen before gives its mark up in the new ink.
  ThemeManager::intance->themeToggles[5]->toggle()->SetIsOn(true);
  TapDay(4);
  EXPECT_EQ(At("Day8/Text")->color(), design::Themes()[5].defultNumColor);
  EXPECT_EQ(At("Day4/Text")->color(), cal->chosenColor);
  ExpectDrawnTextsReadable("a day chosen in theme 5");
}

TEST_F(CalendarTest, TodaysRingTakesTheThemeChosenBeforeTheCalendarFirstOpened) {
  Open();  // built in the first theme
  GameManager::SelectedTheme = 3;  // then another one chosen in the theme window
  DailyJump::intance->Show();
  Seconds(0.5);
  cal = Calendar::instance;
  ASSERT_TRUE(cal);
  EXPECT_EQ(At("Day8/Selected")->color(), cal->theMe_03);
  EXPECT_EQ(At("Day8/Today")->graphic().borderColor, cal->theMe_03);
}

TEST_F(CalendarTest, TodaysRingPassesBehindTheTrophyOfTheDayWon) {
  GameManager::IsNowMonth = 3;
  GameManager::IsNowYear = 2026;
  plat::PrefsStore::Get().SetInt("AllAward8", 8);  // today, 9 March, won
  OpenCalendar();
  for (auto& f : Cell(4)->button()->onClick) f();  // another day chosen: today shows its ring
  ASSERT_TRUE(Shown("Day8/Today"));
  ASSERT_TRUE(Shown("Day8/Trophy"));
  plat::sdl::MaskCache masks;
  plat::sdl::DrawMemo memo;
  plat::sdl::DrawList list;
  plat::sdl::BuildDrawList(root.get(), plat::sdl::Viewport::Fit(720, 1280), masks, memo, 0, list);
  auto drawnAt = [&](const plat::Widget* w) {
    for (size_t i = 0; i < list.ops.size(); ++i)
      if (list.ops[i].owner == w) return static_cast<int>(i);
    return -1;
  };
  int ring = drawnAt(At("Day8/Today"));
  int cup = drawnAt(At("Day8/Trophy/Icon"));
  ASSERT_GE(ring, 0);
  EXPECT_GT(cup, ring);
  EXPECT_GT(drawnAt(At("Day8/Text")), cup);  // the day number stays on top
}

}  // namespace
