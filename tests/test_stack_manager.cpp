// The window registry, the window operations and the back key with its table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_fixture.h"
#include "platform/animator.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"
#include "ui/extention_methods.h"
#include "ui/popup_animation.h"
#include "ui/stack_manager.h"
#include "unset_links.h"

using namespace sudoku;

namespace {

// A game screen with the seventeen windows, all inactive and without transitions, and hooks
// that write what they were asked into `calls` (closing windows shows up there too, through
// the log line of Deactivate).
class Stack : public FrameFixture {
 protected:
  // The base fixture is set up first because it provides the root that the manager and windows are
  // created under. The windows are children of the root, not of the manager's widget, so they
  // outlive it when a test destroys the manager.
  void SetUp() override {
    FrameFixture::SetUp();
    sm = root->CreateChild("StackManager")->AddComponent<StackManager>();
    // Pointers to members let one loop fill the manager's fields. Entry i belongs to entry i of
    // the names below, so the two lists must keep the same order and length; a mismatch would wire
    // a window to another window's field.
    plat::Widget* StackManager::*fields[] = {
        &StackManager::wrongPanel,      &StackManager::wrongPanel_novideo, &StackManager::pausePanel,
        &StackManager::ThemeManager,    &StackManager::GameCompleted,      &StackManager::SettingMenu,
        &StackManager::NewGameCompleted, &StackManager::quitPanel,         &StackManager::fiveStart,
        &StackManager::statisticsPanel, &StackManager::NewbieGuidePanel,   &StackManager::waringPanel,
        &StackManager::freeHint,        &StackManager::DailyPrefab,        &StackManager::ErrorHintPanel,
        &StackManager::FiveHintLevel,   &StackManager::exitPanel};
    // The registry works with widget names, and the back table test finds its windows by them, so
    // each must be spelled exactly like its table row.
    const char* names[] = {"wrongPanel",      "wrongPanel_novideo", "pausePanel",  "ThemeManager",
                           "GameCompleted",   "SettingMenu",        "NewGameCompleted", "quitPanel",
                           "fiveStart",       "statisticsPanel",    "NewbieGuidePanel", "waringPanel",
                           "freeHint",        "DailyPrefab",        "ErrorHintPanel",   "FiveHintLevel",
                           "exitPanel"};
    for (int i = 0; i < 17; ++i) {
      plat::Widget* w = root->CreateChild(names[i]);
      w->SetActive(false);
      sm->*fields[i] = w;
    }
    // The hooks only record, in the order they are called. Nothing they stand for really happens,
    // so a window that relies on its hook to close stays open here.
    auto& h = sm->links;
    h.FailClickNewGame = [this] { calls.push_back("FailClickNewGame"); };
    h.ResumeGame = [this] { calls.push_back("ResumeGame"); };
    // The argument goes into the recorded text, so that a table row can tell a call with true from
    // one with false.
    h.LoadNewGame = [this](bool ad) { calls.push_back(ad ? "LoadNewGame(true)" : "LoadNewGame(false)"); };
    h.UpdateAllBlockUI = [this] { calls.push_back("UpdateAllBlockUI"); };
    h.DailyJumpShow = [this] { calls.push_back("DailyJump.Show"); };
    h.CalendarOnClickBack = [this] { calls.push_back("Calendar.OnClickBack"); };
    h.ShowWrongDialog = [this] { calls.push_back("showWrongDialog"); };
    listener = plat::AddLogListener([this](const std::string& text, const std::string&, plat::LogKind) {
      log.push_back(text);
      // A plain close logs the window's name, a colon and a run of B: "pausePanel:BBBB..." has its
      // colon at 10, the four characters from 11 match, and "close pausePanel" is recorded. The
      // run of A logged for a window with a transition does not match, so that hide never appears
      // in the calls.
      auto colon = text.find(':');
      if (colon != std::string::npos && text.substr(colon + 1, 4) == "BBBB") calls.push_back("close " + text.substr(0, colon));
    });
  }
  void TearDown() override {
    // The listener captures this fixture. Left registered, it would write into destroyed vectors
    // at the next log line.
    plat::RemoveLogListener(listener);
    FrameFixture::TearDown();
  }
  // A frame follows the press so that it has been handled by the time the caller checks the
  // result.
  void Back() {
    plat::Input::Get().KeyDown("back");
    Frames(1);
  }
  // Oldest entry first; the last one is what Peek returns and what the back key acts on.
  std::vector<std::string> Names() const { return sm->screenStack; }
  // Compares whole lines, not parts of them. The log is never cleared within a test, so a check
  // that a line is absent has to come before the step that writes it.
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  StackManager* sm = nullptr;
  std::vector<std::string> calls, log;
  int listener = 0;
};

TEST_F(Stack, RegistryKeepsEachNameOnceInOrder) {
  EXPECT_EQ(StackManager::Instance, sm);
  EXPECT_EQ(sm->Peek(), "");
  sm->Pop("nothing");  // harmless
  // The second "a" adds nothing and does not move the first, which leaves a, b, c. Taking "b" out
  // of the middle then keeps the order of the others.
  for (const char* n : {"a", "b", "a", "c"}) sm->Push(n);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
  sm->Pop("b");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(sm->Peek(), "c");
}

TEST_F(Stack, SameWindowTwiceIsOneEntryBroughtToTheFront) {
  ExtentionMethods::Activate(sm->pausePanel);
  ExtentionMethods::Activate(sm->SettingMenu);
  ExtentionMethods::Activate(sm->pausePanel);
  // Activating a window again moves its widget to the last sibling but not its registry entry. The
  // pause panel is now in front, while SettingMenu is still the last name.
  EXPECT_EQ(Names(), (std::vector<std::string>{"pausePanel", "SettingMenu"}));
  EXPECT_EQ(sm->pausePanel->SiblingIndex(), root->childCount() - 1);
  ExtentionMethods::Deactivate(sm->pausePanel);
  EXPECT_EQ(Names(), (std::vector<std::string>{"SettingMenu"}));
  EXPECT_FALSE(sm->pausePanel->activeSelf());
  EXPECT_TRUE(Logged("pausePanel:" + std::string(40, 'B')));
  ExtentionMethods::Deactivate(sm->pausePanel);  // not registered: harmless
  EXPECT_EQ(Names(), (std::vector<std::string>{"SettingMenu"}));
}

TEST_F(Stack, ClosingAWindowBelowTheTopLeavesTheTopToTheBackKey) {
  ExtentionMethods::Activate(sm->statisticsPanel);
  ExtentionMethods::Activate(sm->waringPanel);
  ExtentionMethods::Activate(sm->pausePanel);
  // Removal goes by name, not by position: the middle entry goes and pausePanel stays last, so the
  // next back press closes that one window and no other.
  ExtentionMethods::Deactivate(sm->waringPanel);
  EXPECT_EQ(Names(), (std::vector<std::string>{"statisticsPanel", "pausePanel"}));
  Back();
  EXPECT_FALSE(sm->pausePanel->activeSelf());
  EXPECT_TRUE(sm->statisticsPanel->activeSelf());
  EXPECT_EQ(Names(), (std::vector<std::string>{"statisticsPanel"}));
  EXPECT_TRUE(Logged("android_  Escape 3"));
  EXPECT_TRUE(Logged("android_  ProcessBackButton:pausePanel"));
}

TEST_F(Stack, BackWithNothingRegisteredTogglesTheExitWindow) {
  // SetActive bypasses the registry. Back therefore finds it empty and opens the exit window
  // instead of closing this panel, which is still active at the end.
  sm->pausePanel->SetActive(true);  // shown directly: not reachable by the back key
  Back();
  EXPECT_TRUE(sm->exitPanel->activeSelf());
  EXPECT_EQ(Names(), (std::vector<std::string>{"exitPanel"}));
  Back();
  EXPECT_FALSE(sm->exitPanel->activeSelf());
  EXPECT_TRUE(Names().empty());
  Back();
  EXPECT_TRUE(sm->exitPanel->activeSelf());
  EXPECT_TRUE(sm->pausePanel->activeSelf());
  // Three presses open, close and open the exit window, so exactly one close is recorded.
  EXPECT_TRUE(calls == std::vector<std::string>{"close exitPanel"});
  Frames(5);  // no key, nothing happens
  EXPECT_TRUE(sm->exitPanel->activeSelf());
}

// The order within a row matters: pausePanel closes before ResumeGame is called, while
// ThemeManager and SettingMenu call it first.
TEST_F(Stack, BackTableRows) {
  struct Row {
    const char* name;
    std::vector<std::string> calls;
  } rows[] = {
      {"wrongPanel", {"FailClickNewGame", "close wrongPanel"}},
      {"wrongPanel_novideo", {"FailClickNewGame", "close wrongPanel_novideo"}},
      {"pausePanel", {"close pausePanel", "ResumeGame"}},
      {"ThemeManager", {"ResumeGame", "close ThemeManager"}},
      {"GameCompleted", {"close GameCompleted"}},
      {"SettingMenu", {"ResumeGame", "close SettingMenu"}},
      {"NewGameCompleted", {"LoadNewGame(true)", "close NewGameCompleted"}},
      {"quitPanel", {"DailyJump.Show", "close quitPanel"}},
      {"fiveStart", {"UpdateAllBlockUI", "close fiveStart"}},
      {"statisticsPanel", {"close statisticsPanel"}},
      {"NewbieGuidePanel", {"close NewbieGuidePanel"}},
      {"waringPanel", {"close waringPanel"}},
      {"freeHint", {"close freeHint"}},
      {"DailyPrefab", {"Calendar.OnClickBack"}},
      {"ErrorHintPanel", {"close ErrorHintPanel", "showWrongDialog"}},
      {"FiveHintLevel", {"LoadNewGame(true)", "close FiveHintLevel"}},
      {"exitPanel", {"close exitPanel"}},
  };
  for (auto& row : rows) {
    // Also drops the close recorded by the previous row's clean-up, which would otherwise show up
    // in this row.
    calls.clear();
    plat::Widget* w = root->Find(row.name);
    ExtentionMethods::Activate(w);
    Back();
    EXPECT_EQ(calls, row.calls) << row.name;
    // This row only calls its hook and leaves the closing to it. With a recording hook the window
    // stays active and registered.
    bool staysOpen = std::string(row.name) == "DailyPrefab";
    EXPECT_EQ(w->activeSelf(), staysOpen) << row.name;
    EXPECT_EQ(Names().empty(), !staysOpen) << row.name;
    // Empties the registry after the row that stays open; otherwise its name would remain below
    // the next row's window.
    ExtentionMethods::Deactivate(w);
  }
  // The alpha is not a hook call, so the recorded lists cannot show it.
  EXPECT_EQ(sm->ThemeManager->canvasGroup()->alpha, 0);
}

// A screen wired without a row's call still closes the window, and the missing call is reported.
TEST_F(Stack, RowsWithoutTheirHooksStillCloseAndReportTheMissingCall) {
  sm->links = {};
  UnsetLinkCatcher unset;
  // Three of these rows call their hook before closing and pausePanel calls it afterwards, so a
  // missing hook must not cut the handler short in either order.
  for (plat::Widget* w : {sm->wrongPanel, sm->pausePanel, sm->NewGameCompleted, sm->quitPanel}) {
    ExtentionMethods::Activate(w);
    Back();
    EXPECT_FALSE(w->activeSelf()) << w->name();
    auto reported = unset.Take();
    // Exactly one report in every pass also means that Take hands over the earlier ones and does
    // not return them again. The assertion stops the test before an empty list is indexed.
    ASSERT_EQ(reported.size(), 1u) << w->name();
    EXPECT_NE(reported[0].file.find("stack_manager.cpp"), std::string::npos) << reported[0].file;
  }
  EXPECT_TRUE(Names().empty());
}

// A registered name without a table row swallows the press: neither the pause panel below it nor
// the exit window reacts until that name is removed.
TEST_F(Stack, UnknownWindowOnTopBlocksTheBackKey) {
  plat::Widget* other = root->CreateChild("SomethingElse");
  other->SetActive(false);
  ExtentionMethods::Activate(sm->pausePanel);
  ExtentionMethods::Activate(other);
  Back();
  Back();
  EXPECT_TRUE(sm->pausePanel->activeSelf());
  EXPECT_TRUE(other->activeSelf());
  EXPECT_TRUE(calls.empty());
  ExtentionMethods::Deactivate(other);  // its own button
  Back();
  EXPECT_FALSE(sm->pausePanel->activeSelf());
}

// The name leaves the registry when the hide starts, but the widget stays active until the
// animation is over. A further back press during the hide would no longer meet this window.
TEST_F(Stack, WindowWithATransitionLeavesTheRegistryAtTheStartOfItsHide) {
  plat::Widget* w = sm->pausePanel;
  w->AddComponent<plat::TriggerAnimator>();
  w->AddComponent<PopupAnimation>(PopupAnimation::ANI_MODE::LEFT_2_RIGHT);
  ExtentionMethods::Activate(w);
  Back();
  EXPECT_TRUE(Logged("pausePanel:" + std::string(42, 'A')));
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(w->activeSelf());
  Frames(31);
  EXPECT_FALSE(w->activeSelf());
}

TEST_F(Stack, WindowOperationsThatLeaveTheRegistryAlone) {
  plat::Widget* w = sm->freeHint;
  EXPECT_FALSE(ExtentionMethods::OnWindowActivateLoad(w));
  EXPECT_FALSE(ExtentionMethods::OnWindowRemove(w));
  ExtentionMethods::ScaleActivate(w, 1);
  EXPECT_TRUE(w->activeSelf());
  // No frame has run yet, so this is the scale the window starts from.
  EXPECT_EQ(w->localScale(), plat::Vec3::All(0.8f));
  // The last argument decides whether the window is also made inactive: false leaves it active,
  // true switches it off at once.
  ExtentionMethods::ScaleDeactivate(w, 1, false);
  EXPECT_TRUE(w->activeSelf());
  ExtentionMethods::ScaleDeactivate(w, 1, true);
  EXPECT_FALSE(w->activeSelf());
  EXPECT_TRUE(Names().empty());
  ExtentionMethods::Activate(nullptr);  // an unset design reference
  ExtentionMethods::Deactivate(nullptr);
}

TEST_F(Stack, GamePlayScreenAndDelayedCalls) {
  sm->DeactivateGamePlay();
  EXPECT_TRUE(Logged("android_ 销毁GamePlay 1"));
  // Without a board only the first line is logged; the second needs a board to have been set.
  EXPECT_FALSE(Logged("android_ 销毁GamePlay 2"));
  plat::Widget* board = root->CreateChild("Board");
  sm->GamePlayScreen(board);
  EXPECT_EQ(sm->GamePlayScreen(), board);
  sm->DeactivateGamePlay();
  EXPECT_TRUE(Logged("android_ 销毁GamePlay 2"));
  EXPECT_TRUE(board->destroyed());
  // The manager also drops its pointer, so it does not keep referring to a destroyed board.
  EXPECT_EQ(sm->gamePlayScreen, nullptr);

  int ran = 0;
  sm->DelayDo([&] { ++ran; }, plat::WaitSeconds{0.5f});
  // An empty callback must be tolerated when its wait ends, which happens during the frames below.
  sm->DelayDo(nullptr, plat::NextFrame{});
  // With a step of 1/60 s, 29 frames make 0.483 s, short of the 0.5 s wait, and 31 make 0.517 s,
  // past it.
  Frames(29);
  EXPECT_EQ(ran, 0);
  Frames(2);
  EXPECT_EQ(ran, 1);

  // Fetched first, because the manager is not to be used once its widget is destroyed.
  plat::Widget* pause = sm->pausePanel;
  sm->widget()->Destroy();
  EXPECT_EQ(StackManager::Instance, nullptr);
  ExtentionMethods::Activate(pause);  // no registry: shown all the same
  EXPECT_TRUE(pause->activeSelf());
}

}  // namespace
