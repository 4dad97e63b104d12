// The dialogs of the game screen: leave-game confirmation, three-mistakes explanation, the
// raise-difficulty offer, the guide and the rating window, as the design builds them.

#include "platform/localization.h"
#include "platform/text_metrics.h"
#include "screens/desktop_keys.h"
#include "screens/dialog_triggers.h"
#include "screens/five_hint_level.h"
#include "screens/five_star_high_praise.h"
#include "screens/quit_panel.h"
#include "test_screen_fixture.h"
#include "ui/extention_methods.h"

namespace screen_test {

namespace {
void Press(plat::Widget* w) {
  for (auto& fn : w->button()->onClick) fn();
}
bool Registered(StackManager* stack, const std::string& name) {
  return std::find(stack->screenStack.begin(), stack->screenStack.end(), name) != stack->screenStack.end();
}
}  // namespace

TEST_F(ScreenTest, LeaveGameConfirmationCancelResumesAndOkLeavesToTheStartPanelOrTheCalendar) {
  Open();
  int startPanel = 0, calendar = 0;
  menu->links.InitGameShow = [&] { ++startPanel; };
  menu->links.DailyJumpShow = [&] { ++calendar; };

  menu->BackToClassic();
  EXPECT_TRUE(GameManager::IsGamePause.Get());
  EXPECT_TRUE(Find("quitPanel")->FindDeep("ClassicText")->activeSelf());
  EXPECT_FALSE(Find("quitPanel")->FindDeep("DailyText")->activeSelf());
  QuitPanel::instance->OnClickCancel();
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  EXPECT_FALSE(Registered(stack, "quitPanel"));
  EXPECT_TRUE(Sent("返回弹窗_点击cancel"));

  menu->BackToClassic();
  QuitPanel::instance->OnClickOk();
  EXPECT_EQ(startPanel, 1);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::StartScreen);
  EXPECT_TRUE(GameManager::IsGamePause.Get());  // paused behind the start panel
  EXPECT_FALSE(Registered(stack, "quitPanel"));

  // A daily game: the calendar, and the mode is Classic again before any day is chosen.
  GameManager::IsClassic = false;
  menu->BackToClassic();
  EXPECT_TRUE(Find("quitPanel")->FindDeep("DailyText")->activeSelf());
  QuitPanel::instance->OnClickOk();
  EXPECT_EQ(calendar, 1);
  EXPECT_EQ(GameManager::TempScence.Get(), ScreenState::CalendarFromStart);
  EXPECT_TRUE(GameManager::IsClassic.Get());
  menu->links = {};
}

TEST_F(ScreenTest, TheBackKeyOnTheThreeMistakesExplanationStillEndsTheGame) {
  Open();
  board->links.ThirdMistake(3);
  EXPECT_EQ(stack->Peek(), "ErrorHintPanel");
  EXPECT_TRUE(Sent("3次错误提示弹窗弹出"));
  EXPECT_EQ(GameManager::ErrorHintShown.Get(), 1);
  stack->ProcessBackButton(stack->Peek());
  Seconds(0.6);
  EXPECT_TRUE(Sent("3次错误提示弹窗关闭"));
  EXPECT_TRUE(Registered(stack, "wrongPanel"));
  EXPECT_TRUE(GameManager::IsGamePause.Get());
  // Seen once: the next game over opens the failure window at once.
  ExtentionMethods::Deactivate(stack->wrongPanel);
  board->links.ThirdMistake(3);
  EXPECT_FALSE(Registered(stack, "ErrorHintPanel"));
  EXPECT_EQ(stack->Peek(), "wrongPanel");
}

TEST_F(ScreenTest, RaisingTheDifficultyAtExpertKeepsExpertAndStillStartsAGame) {
  Open();
  for (int from : {0, 3}) {
    SCOPED_TRACE(from);
    menu->StartEasyGame(false);
    GameMaster::SetPhaseNum(from);
    GameManager::GameMode = from;
    ExtentionMethods::Activate(stack->FiveHintLevel);
    FiveHintLevel::instance->OnClickOk();
    AdSdk::Instance->DoCallBack("true");
    Seconds(1);
    int want = from < 3 ? from + 1 : 3;
    EXPECT_EQ(GameMaster::PhaseNum(), want);
    EXPECT_EQ(GameManager::GameMode.Get(), want);  // the board and the saved game follow
    EXPECT_EQ(GameManager::LastLoadedOf(want)->Get(), 0);
    EXPECT_FALSE(Registered(stack, "FiveHintLevel"));
  }
}

// The guide's pictures keep their badges off the small boards, within the card.
TEST_F(ScreenTest, TheGuidesBadgesStayBesideTheirSmallBoards) {
  Open();
  ExtentionMethods::Activate(stack->NewbieGuidePanel);
  Seconds(0.6);
  root->ApplyLayout();
  plat::Rect card = Find("NewbieGuidePanel")->Find("Card")->ScreenRect();
  plat::Widget* page = Find("Page3");
  page->SetActive(true);
  root->ApplyLayout();
  plat::Rect board = page->FindDeep("Picture")->ScreenRect(), pencil = page->FindDeep("Pencil")->ScreenRect();
  bool apart = pencil.x >= board.x + board.w || pencil.x + pencil.w <= board.x || pencil.y >= board.y + board.h ||
               pencil.y + pencil.h <= board.y;
  EXPECT_TRUE(apart) << "the pencil covers the small board";
  EXPECT_LE(pencil.x + pencil.w, card.x + card.w);
}

TEST_F(ScreenTest, TheGuideAlwaysOpensOnItsFirstPage) {
  Open();
  ExtentionMethods::Activate(stack->NewbieGuidePanel);
  Press(Find("Page1")->FindDeep("NextButton"));
  Press(Find("Page2")->FindDeep("NextButton"));
  EXPECT_TRUE(Find("Page3")->activeSelf());
  stack->ProcessBackButton("NewbieGuidePanel");
  Seconds(0.6);
  EXPECT_FALSE(stack->NewbieGuidePanel->activeSelf());
  ExtentionMethods::Activate(stack->NewbieGuidePanel);
  int shown = 0;
  for (int n = 1; n <= 4; ++n)
    if (Find("Page" + std::to_string(n))->activeSelf()) shown = shown * 10 + n;
  EXPECT_EQ(shown, 1);
}

TEST_F(ScreenTest, RatingWindowStarsAndWhereEachAnswerLeads) {
  Open();
  auto* rating = stack->fiveStart->GetComponent<FiveStarHighPraise>();
  ASSERT_NE(rating, nullptr);
  auto icon = [&](int star) { return Find("fiveStart")->FindDeep("Star" + std::to_string(star))->Find("Icon")->graphic().icon; };
  auto show = [&] {
    ExtentionMethods::Activate(stack->fiveStart);
    Frames(1);
  };

  // No star chosen: submit (and the close control) leads to the mail link, percent-encoded.
  show();
  EXPECT_EQ(plat::PrefsStore::Get().GetInt("2026_3_9ShowFiveStart", 0), 1);
  rating->OnCloseButtonPressed();
  EXPECT_EQ(plat::AppShell::Get().lastOpenedURL(),
            "mailto:feedback@sudoku.example?subject=Feedback%20about%20sudoku&body=feedback%20here");
  Seconds(0.6);

  // Five stars: the store page and "isSubmit".
  show();
  rating->xingxing(3);
  rating->xingxing(5);
  EXPECT_EQ(icon(5), "star");
  rating->OnSubmitBtuuonPressed();
  EXPECT_EQ(plat::AppShell::Get().lastOpenedURL(), "https://play.google.com/store/apps/details?id=games.sudoku.classic");
  EXPECT_EQ(GameManager::IsSubmit.Get(), 1);
  Seconds(0.6);

  // Shown again: dark stars, but the earlier choice stands; an out-of-range score changes no star.
  show();
  EXPECT_EQ(icon(1), "star_outline");
  EXPECT_EQ(rating->SubmitScore, 5);
  rating->xingxing(7);
  EXPECT_EQ(icon(1), "star_outline");
  // The back key closes it and opens nothing.
  plat::AppShell::Get().OpenURL("none");
  stack->ProcessBackButton("fiveStart");
  EXPECT_EQ(plat::AppShell::Get().lastOpenedURL(), "none");
  EXPECT_FALSE(Registered(stack, "fiveStart"));
}

}  // namespace screen_test

namespace screen_test {

TEST_F(ScreenTest, SolvingTheLastShippedPuzzleSaysTheCycleStartsAgain) {
  Open();
  for (int last : {498, 499}) {
    SCOPED_TRACE(last);
    GameManager::LastEasyLoaded = last;
    DialogTriggers::instance->LeaveWinDialog();
    AdSdk::Instance->DoCallBack("true");
    Seconds(1);
    EXPECT_EQ(Registered(stack, "GameCompleted"), last == 499);
    EXPECT_EQ(GameManager::LastEasyLoaded.Get(), last == 499 ? 0 : 499);
    stack->ProcessBackButton("GameCompleted");
  }
}

TEST_F(ScreenTest, DecliningTheFreeHintsResumesAndCountsTheDeviatingEvent) {
  Open();
  menu->QuitThis();
  ExtentionMethods::Activate(stack->freeHint);
  Press(Find("freeHint")->FindDeep("NoButton"));
  EXPECT_FALSE(GameManager::IsGamePause.Get());
  EXPECT_FALSE(Registered(stack, "freeHint"));
  EXPECT_EQ(GameManager::Hints.Get(), 1);
  EXPECT_TRUE(Sent("回归游戏_点击NoThanks\xEF\xBB\xBF"));
}

}  // namespace screen_test

namespace screen_test {

namespace {
// The main buttons shown under `w`: the ones Enter and Space may press.
void ShownMainButtons(plat::Widget* w, std::vector<plat::Widget*>& out) {
  if (!w->activeSelf()) return;
  if (w->GetComponent<MainButton>()) out.push_back(w);
  for (int i = 0; i < w->childCount(); ++i) ShownMainButtons(w->child(i), out);
}
}  // namespace

// Enter and Space press the one main button the window in front shows, within a finger's
// reach; on a window of pages, the shown page's.
TEST_F(ScreenTest, EachDialogShowsOneMainButtonForEnterOnEveryPage) {
  Open();
  struct {
    const char* window;
    int pressesBefore;  // the shown main button pressed this often first (turning pages)
    const char* button;
  } cases[] = {{"quitPanel", 0, "OkButton"},        {"ErrorHintPanel", 0, "NextButton"},
               {"ErrorHintPanel", 1, "OkButton"},   {"FiveHintLevel", 0, "OkButton"},
               {"freeHint", 0, "WatchButton"},      {"GameCompleted", 0, "OkButton"},
               {"NewbieGuidePanel", 0, "NextButton"}, {"NewbieGuidePanel", 2, "NextButton"},
               {"NewbieGuidePanel", 3, "DoneButton"}, {"fiveStart", 0, "SubmitButton"}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " after " + std::to_string(c.pressesBefore));
    plat::Widget* window = Find(c.window);
    ASSERT_NE(window, nullptr);
    ExtentionMethods::Activate(window);
    Seconds(0.6);
    std::vector<plat::Widget*> shown;
    for (int i = 0; i <= c.pressesBefore; ++i) {
      shown.clear();
      ShownMainButtons(window, shown);
      ASSERT_EQ(shown.size(), 1u);
      if (i < c.pressesBefore) Press(shown[0]);
    }
    EXPECT_EQ(shown[0]->name(), c.button);
    EXPECT_TRUE(plat::Input::ReachAtCentre(root.get(), shown[0]).reachable);
    ExtentionMethods::Deactivate(window);
    Seconds(0.6);
  }
}

// Both answers of a dialog read on one line each, at one size, in English and in Chinese ("Same
// level" wrapped onto two lines beside a one-line "Level up").
TEST_F(ScreenTest, TheTwoAnswersOfADialogReadOnOneLineAtOneSize) {
  for (const char* lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    if (std::string(lang) == "zh") {
      TearDown();
      SetUp();
      plat::Localization::Get().Load("zh");
    }
    Open();
    for (auto [window, left, right] : {std::tuple{"FiveHintLevel", "CancelButton", "OkButton"},
                                       std::tuple{"freeHint", "NoButton", "WatchButton"},
                                       std::tuple{"quitPanel", "CancelButton", "OkButton"}}) {
      plat::Widget* a = Find(window)->FindDeep(left)->Find("Label");
      plat::Widget* b = Find(window)->FindDeep(right)->Find("Label");
      EXPECT_EQ(a->graphic().fontSize, b->graphic().fontSize) << window;
      for (plat::Widget* label : {a, b})
        EXPECT_LE(plat::TextWidth(label->text(), label->graphic().fontSize, true), label->size().x)
            << window << ": \"" << label->text() << "\" on one line";
    }
  }
}

// A closing window covers what lies under it until it has faded: a finger's tap there is taken
// and does nothing; the keyboard and scripts end the fade instead (they do not double-tap).
TEST_F(ScreenTest, AClosingWindowTakesTheTapsUntilItHasFaded) {
  Open();
  auto cancels = [&] { return std::count(host.events.begin(), host.events.end(), "返回弹窗_点击cancel"); };
  auto onStay = [&](plat::Widget* stay, plat::Vec2 at) {
    for (plat::Widget* w = plat::Input::HitTest(root.get(), at.x, at.y); w; w = w->parent())
      if (w == stay) return true;
    return false;
  };
  menu->BackToClassic();
  Seconds(0.5);
  plat::Widget* stay = Find("quitPanel")->FindDeep("CancelButton");
  plat::Rect r = stay->ScreenRect();
  plat::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  QuitPanel::instance->OnClickCancel();
  EXPECT_TRUE(plat::Input::InClosingWindow(stay));
  EXPECT_TRUE(onStay(stay, at)) << "still covering";
  auto before = cancels();
  Tap(stay);  // the second tap of a double tap
  Seconds(0.05);
  EXPECT_EQ(cancels(), before);
  Seconds(design::kCloseFadeSeconds);
  EXPECT_FALSE(plat::Input::InClosingWindow(stay));
  EXPECT_FALSE(onStay(stay, at)) << "faded: what lies below takes the taps";

  // The keyboard and scripts reach the board at once.
  menu->BackToClassic();
  Seconds(0.5);
  QuitPanel::instance->OnClickCancel();
  plat::Widget* cell = Find("40");
  EXPECT_FALSE(plat::Input::ReachAtCentre(root.get(), cell).reachable);
  EXPECT_TRUE(plat::Input::ReachPastClosing(root.get(), cell).reachable);
}

}  // namespace screen_test
