// ClickSendEvent: which event each button sends, the windows it opens and the markers it sets.

#include <gtest/gtest.h>

#include "host/analytics_events.h"
#include "host/click_send_event.h"
#include "platform/frame_loop.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "state/game_manager.h"
#include "test_host_fake.h"
#include "ui/stack_manager.h"

using namespace sudoku;

namespace {

// Builds a small widget tree with a window stack and the click component, calls the button
// handlers directly, and checks what they did. The fake host records the calls it gets, and Sent
// reads the logged events out of that record and empties it, so each check sees just the events
// since the one before. Game state lives in GameManager statics that outlast a single case, so the
// table tests set the values their handlers depend on before each call. Frames run only where a
// handler's effect comes later than the click.
class Clicks : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    plat::Scheduler::Get().Reset();
    plat::SetCurrentHost(&host);
    root = std::make_unique<plat::Widget>("Root");
    plat::FrameLoop::Get().SetRoot(root.get());
    stack = root->CreateChild("StackManager")->AddComponent<StackManager>();
    stack->SettingMenu = Window("SettingMenu");
    // Starts transparent, so a later alpha of 1 can only come from the handler's delayed step.
    stack->SettingMenu->AddCanvasGroup().alpha = 0;
    stack->DailyPrefab = Window("DailyPrefab");
    clicks = root->CreateChild("Clicks")->AddComponent<ClickSendEvent>();
    // The click component and the stack share one settings widget, so the checks on the stack's
    // window also cover what the handler does through its own pointer.
    clicks->settingGameObj = stack->SettingMenu;
  }
  void TearDown() override {
    // The loop holds a bare pointer to the root, so it is detached before the tree is freed.
    plat::FrameLoop::Get().SetRoot(nullptr);
    root.reset();
    plat::Widget::FlushGraveyard();
    // The host is a member of the fixture, so the global pointer to it must be cleared before the
    // fixture goes away.
    plat::SetCurrentHost(nullptr);
  }
  plat::Widget* Window(const char* name) {
    plat::Widget* w = root->CreateChild(name);
    // Windows start closed, so finding one active later shows that a handler opened it.
    w->SetActive(false);
    return w;
  }
  // The category of every event sent so far, then forgets them.
  std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (auto& c : host.calls)
      if (c.method == "logEvent") names.push_back(std::get<std::string>(c.args[0]));
    // Drops the calls of other methods too, not just the logged events.
    host.calls.clear();
    return names;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60);
  }
  FakeHost host;
  std::unique_ptr<plat::Widget> root;
  // Plain pointers into the tree under root; they dangle once TearDown resets it.
  StackManager* stack = nullptr;
  ClickSendEvent* clicks = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(Clicks, PlainButtonsSendTheirEvent) {
  struct Case {
    void (ClickSendEvent::*handler)();
    bool classic;
    Names sent;
  };
  // Handlers that depend on the mode appear once per mode: HomeClickBack sends its event when
  // classic is true and nothing when it is false. An empty list means that no event at all may be
  // sent.
  const Case cases[] = {
      {&ClickSendEvent::HomeClickBack, true, {ev::DailyClickBack}},
      {&ClickSendEvent::HomeClickBack, false, {}},
      {&ClickSendEvent::ClassicWinClick, true, {ev::ClassicWinClickNewGame}},
      {&ClickSendEvent::ClassicWinClick, false, {}},
      {&ClickSendEvent::WinGameNewGame, false, {ev::WinClickNewGame}},
      {&ClickSendEvent::PauseClick, true, {ev::PauseClickContinue}},
      {&ClickSendEvent::OnClickBlue, true, {ev::ThemeClickBlue}},
      {&ClickSendEvent::OnClickPink, true, {ev::ThemeClickPink}},
      {&ClickSendEvent::OnClickYellow, true, {ev::ThemeClickYellow}},
      {&ClickSendEvent::OnClickSmallblue, true, {ev::ThemeClickSmallblue}},
      {&ClickSendEvent::OnClickGreen, true, {ev::ThemeClickGreen}},
      {&ClickSendEvent::OnClickbigblue, true, {ev::ThemeClickBigblue}},
      {&ClickSendEvent::OnClickIdenticalNumbers, true, {ev::SettingClickIdenticalNumbers}},
      {&ClickSendEvent::OnClickDuplicate, true, {ev::SettingClickDuplicate}},
      {&ClickSendEvent::OnClickAutoRemoveNotes, true, {ev::SettingClickAutoRemoveNotes}},
      {&ClickSendEvent::MenuDaily, true, {}},
      {&ClickSendEvent::Canvasalpha, true, {}},
  };
  for (const Case& c : cases) {
    GameManager::IsClassic = c.classic;
    (clicks->*c.handler)();
    EXPECT_EQ(Sent(), c.sent) << (c.sent.empty() ? "(none)" : c.sent[0]);
  }
}

TEST_F(Clicks, MistakesLimitEventNamesTheSwitchOfItsCurrentState) {
  GameManager::MistakesLimit = true;
  clicks->OnClickLimit();
  GameManager::MistakesLimit = false;
  clicks->OnClickLimit();
  // The event names the change a click would make: with the limit on it is the closing one, with
  // it off the opening one.
  EXPECT_EQ(Sent(), (Names{ev::SettingCloseMistakesLimit, ev::SettingOpenMistakesLimit}));
  EXPECT_FALSE(GameManager::MistakesLimit);  // the handler leaves the setting alone
}

TEST_F(Clicks, SettingsOpenWithTheirMarkerAndTurnOpaqueATenthLater) {
  struct Case {
    void (ClickSendEvent::*handler)();
    bool classic;
    ScreenState before, after;
    const char* event;
  };
  // In classic mode a click from the running game gives the in-game marker and the other starting
  // screens listed give the outside one; outside classic mode the marker is DailySettings
  // whichever screen came before.
  const Case cases[] = {
      {&ClickSendEvent::HomeClickSetting, true, ScreenState::ClassicGame, ScreenState::ClassicSettingsInGame, ev::ClassicClickSetting},
      {&ClickSendEvent::HomeClickSetting, true, ScreenState::StartScreen, ScreenState::ClassicSettingsOutsideGame, ev::ClassicClickSetting},
      {&ClickSendEvent::HomeClickSetting, false, ScreenState::ClassicGame, ScreenState::DailySettings, ev::DailyClickSetting},
      {&ClickSendEvent::ErrorNumOnclick, true, ScreenState::ClassicGame, ScreenState::ClassicSettingsInGame, ev::ClassicClickHome3Errors},
      {&ClickSendEvent::ErrorNumOnclick, true, ScreenState::CalendarFromGame, ScreenState::ClassicSettingsOutsideGame, ev::ClassicClickHome3Errors},
      {&ClickSendEvent::ErrorNumOnclick, false, ScreenState::StartScreen, ScreenState::DailySettings, ev::DailyClickHome3Errors},
  };
  for (const Case& c : cases) {
    // Undoes the previous case: its alpha of 1 would fail the early check below, and its stack
    // entry would make the list longer than one name.
    stack->SettingMenu->SetActive(false);
    stack->SettingMenu->SetCanvasAlpha(0);
    stack->screenStack.clear();
    GameManager::IsClassic = c.classic;
    GameManager::TempScence = c.before;
    (clicks->*c.handler)();
    EXPECT_EQ(GameManager::TempScence.Get(), c.after);
    EXPECT_EQ(Sent(), Names{c.event});
    EXPECT_TRUE(stack->SettingMenu->activeSelf());
    EXPECT_EQ(stack->screenStack, Names{"SettingMenu"});
    // Three frames are 0.05 s, short of the tenth; six more make 0.15 s, safely past it.
    Frames(3);
    EXPECT_EQ(stack->SettingMenu->canvasGroup()->alpha, 0);
    Frames(6);
    EXPECT_EQ(stack->SettingMenu->canvasGroup()->alpha, 1);
  }
}

TEST_F(Clicks, DailyButtonOpensTheCalendarAndThemeOkClosesTheThemeWindow) {
  clicks->HomeClickDaily();
  EXPECT_TRUE(stack->DailyPrefab->activeSelf());
  EXPECT_EQ(GameManager::DailyNumber.Get(), CalendarEntry::FromGameScreen);
  EXPECT_EQ(Sent(), Names{ev::ClassicClickDaily});

  plat::Widget* themeWindow = root->CreateChild("ThemeManager");
  stack->ThemeManager = themeWindow;
  clicks->TheMeClickOk();
  // Clears only the stack's pointer; the widget still belongs to the root, so it can be checked
  // next, and the second click finds no window.
  stack->ThemeManager = nullptr;
  EXPECT_FALSE(themeWindow->activeSelf());
  EXPECT_EQ(Sent(), Names{ev::ThemeClickOk});
  clicks->TheMeClickOk();  // no theme window: the event only
  EXPECT_EQ(Sent(), Names{ev::ThemeClickOk});
}

}  // namespace
