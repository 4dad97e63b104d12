// The keyboard taps the control a key stands for, never one hidden behind a window.

#include <gtest/gtest.h>

#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "screens/desktop_keys.h"

using sudoku::DesktopKeys;

namespace {

TEST(DesktopKeys, ArrowsStayOnTheBoard) {
  struct {
    int from;
    const char* key;
    int to;
  } cases[] = {{-1, "up", 40}, {40, "up", 31}, {40, "down", 49}, {40, "left", 39}, {40, "right", 41},
               {0, "up", 0},   {0, "left", 0}, {80, "down", 80}, {80, "right", 80}, {8, "right", 8}};
  for (auto& c : cases) EXPECT_EQ(DesktopKeys::CellAfterArrow(c.from, c.key), c.to) << c.from << " " << c.key;
  EXPECT_EQ(DesktopKeys::ControlsFor("7"), std::vector<std::string>{"NumberPad/Num7"});
  EXPECT_EQ(DesktopKeys::ControlsFor("ctrl+z"), std::vector<std::string>{"UndoButton"});
  EXPECT_TRUE(DesktopKeys::ControlsFor("q").empty());
}

TEST(DesktopKeys, TapsLikeAFingerAndNotThroughAWindow) {
  plat::PrefsStore::Get().OpenInMemory();
  plat::Scheduler::Get().Reset();
  plat::Input::Get().Reset();
  plat::Widget root("Root");
  root.SetSize(720, 1280);
  plat::FrameLoop::Get().SetRoot(&root);
  root.CreateChild("Keys")->AddComponent<DesktopKeys>();
  auto* pencil = plat::MakeBox(&root, "PencilButton", {120, 120}, {1, 1, 1, 1});
  int clicks = 0;
  pencil->AddButton().AddListener([&] { ++clicks; });
  auto frames = [](int n) {
    for (int i = 0; i < n; ++i) plat::FrameLoop::Get().RunFrame(1 / 60.0, 1 / 60.0);
  };
  plat::Input::Get().KeyDown("n");
  frames(2);
  EXPECT_EQ(clicks, 1);

  auto* window = plat::MakeBox(&root, "pausePanel", {720, 1280}, {0, 0, 0, 0.5f});
  plat::Input::Get().KeyDown("n");
  frames(2);
  EXPECT_EQ(clicks, 1);
  window->SetActive(false);
  plat::Input::Get().KeyDown("n");
  frames(2);
  EXPECT_EQ(clicks, 2);
  plat::FrameLoop::Get().SetRoot(nullptr);
  plat::Scheduler::Get().Reset();
}

TEST(DesktopKeys, AKeyActsInItsOwnFrameAndEnterPressesTheFrontWindowsMainButton) {
  plat::PrefsStore::Get().OpenInMemory();
  plat::Scheduler::Get().Reset();
  plat::Input::Get().Reset();
  plat::Widget root("Root");
  root.SetSize(720, 1280);
  plat::FrameLoop::Get().SetRoot(&root);
  root.CreateChild("Keys")->AddComponent<DesktopKeys>();
  int pencil = 0, ok = 0, behind = 0;
  plat::MakeBox(&root, "PencilButton", {120, 120}, {1, 1, 1, 1})->AddButton().AddListener([&] { ++pencil; });
  auto frame = [] { plat::FrameLoop::Get().RunFrame(1 / 60.0, 1 / 60.0); };
  plat::Input::Get().KeyDown("n");
  frame();
  EXPECT_EQ(pencil, 1) << "painted in the frame the key arrives in, as a click is";

  // A main button under a window in front is out of reach; the front window's is pressed.
  auto* lower = plat::MakeBox(&root, "lowerWindow", {720, 1280}, {0, 0, 0, 0.5f});
  auto* lowerOk = plat::MakeBox(lower, "OkButton", {200, 80}, {1, 1, 1, 1});
  lowerOk->AddButton().AddListener([&] { ++behind; });
  lowerOk->AddComponent<sudoku::MainButton>();
  auto* front = plat::MakeBox(&root, "frontWindow", {720, 1280}, {0, 0, 0, 0.5f});
  auto* frontOk = plat::MakeBox(front, "OkButton", {200, 80}, {1, 1, 1, 1});
  frontOk->AddButton().AddListener([&] { ++ok; });
  frontOk->AddComponent<sudoku::MainButton>();
  for (const char* key : {"enter", "space"}) {
    plat::Input::Get().KeyDown(key);
    frame();
  }
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(behind, 0);
  front->SetActive(false);
  lower->SetActive(false);
  plat::Input::Get().KeyDown("enter");
  frame();
  EXPECT_EQ(ok + behind + pencil, 3) << "no window: Enter presses nothing";
  plat::FrameLoop::Get().SetRoot(nullptr);
  plat::Scheduler::Get().Reset();
}

TEST(DesktopKeys, TabMovesAFocusRingOverTheFrontWindowsButtonsAndEnterPressesIt) {
  plat::PrefsStore::Get().OpenInMemory();
  plat::Scheduler::Get().Reset();
  plat::Input::Get().Reset();
  plat::Widget root("Root");
  root.SetSize(720, 1280);
  plat::FrameLoop::Get().SetRoot(&root);
  plat::Widget* keys = root.CreateChild("Keys");
  keys->AddComponent<DesktopKeys>();
  int behind = 0;
  plat::MakeBox(&root, "PencilButton", {120, 120}, {1, 1, 1, 1})->AddButton().AddListener([&] { ++behind; });
  auto* window = plat::MakeBox(&root, "window", {720, 1280}, {0, 0, 0, 0.5f});
  std::vector<int> pressed;
  for (int i = 0; i < 3; ++i) {
    auto* b = plat::MakeBox(window, "B" + std::to_string(i), {300, 90}, {1, 1, 1, 1}, 45);
    b->SetLocalPosition(0, 200 - i * 150.0f);
    b->AddButton().AddListener([&pressed, i] { pressed.push_back(i); });
    if (i == 2) b->AddComponent<sudoku::MainButton>();
  }
  auto press = [](const char* key) {
    plat::Input::Get().KeyDown(key);
    plat::FrameLoop::Get().RunFrame(1 / 60.0, 1 / 60.0);
  };
  press("enter");  // no focus yet: the main button
  press("tab");
  press("tab");
  press("space");  // the second button
  press("shift+tab");
  press("enter");  // back on the first
  press("up");     // over a window the arrows move the focus too: wraps to the last
  press("enter");
  EXPECT_EQ(pressed, (std::vector<int>{2, 1, 0, 2}));
  EXPECT_EQ(behind, 0) << "the button behind the window is never focused";
  plat::Widget* ring = keys->FindDeep("KeyFocus");
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->activeSelf());
  window->SetActive(false);  // the focused button goes out of reach: the ring goes with it
  plat::FrameLoop::Get().RunFrame(1 / 60.0, 1 / 60.0);
  EXPECT_FALSE(ring->activeSelf());
  press("enter");
  EXPECT_EQ(pressed.size(), 4u);
  plat::FrameLoop::Get().SetRoot(nullptr);
  plat::Scheduler::Get().Reset();
}

}  // namespace
