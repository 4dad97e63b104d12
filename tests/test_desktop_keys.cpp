// The keyboard taps the control a key stands for, never one hidden behind a window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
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
  for (const char* redo : {"ctrl+y", "ctrl+shift+z"})
    EXPECT_EQ(DesktopKeys::ControlsFor(redo), std::vector<std::string>{"RedoButton"}) << redo;
  EXPECT_EQ(DesktopKeys::ControlsFor("f"), std::vector<std::string>{"FillNotesButton"});
  EXPECT_EQ(DesktopKeys::PlacesDigitOf("shift+7"), 7);
  for (const char* other : {"7", "shift+0", "shift+tab", "shift+77"}) EXPECT_EQ(DesktopKeys::PlacesDigitOf(other), 0) << other;
  EXPECT_EQ(DesktopKeys::ControlsFor("?"), std::vector<std::string>{"CoachButton"});
  EXPECT_EQ(DesktopKeys::ControlsFor("ctrl+c"), std::vector<std::string>{"ShareButton"});
  EXPECT_TRUE(DesktopKeys::ControlsFor("q").empty());
}

// A screen with the keyboard component and a pencil button, on virtual frames.
class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    plat::Scheduler::Get().Reset();
    plat::Input::Get().Reset();
    root.SetSize(720, 1280);
    plat::FrameLoop::Get().SetRoot(&root);
    keys = root.CreateChild("Keys");
    keys->AddComponent<DesktopKeys>();
    plat::MakeBox(&root, "PencilButton", {120, 120}, {1, 1, 1, 1})->AddButton().AddListener([this] { ++pencil; });
  }
  void TearDown() override {
    plat::FrameLoop::Get().SetRoot(nullptr);
    plat::Scheduler::Get().Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::FrameLoop::Get().RunFrame(1 / 60.0, 1 / 60.0);
  }
  void Press(const char* key, int frames = 1) {
    plat::Input::Get().KeyDown(key);
    Frames(frames);
  }
  // A full-screen window with a button per listener, top to bottom; the last one is its main
  // button when `mainLast`.
  plat::Widget* Window(const std::string& name, std::vector<std::function<void()>> buttons, bool mainLast) {
    auto* w = plat::MakeBox(&root, name, {720, 1280}, {0, 0, 0, 0.5f});
    for (size_t i = 0; i < buttons.size(); ++i) {
      auto* b = plat::MakeBox(w, std::string("B").append(std::to_string(i)), {300, 90}, {1, 1, 1, 1}, 45);
      b->SetLocalPosition(0, 200 - static_cast<float>(i) * 150);
      b->AddButton().AddListener(buttons[i]);
      if (mainLast && i + 1 == buttons.size()) b->AddComponent<sudoku::MainButton>();
    }
    return w;
  }
  plat::Widget root{"Root"};
  plat::Widget* keys = nullptr;
  int pencil = 0;
};

TEST_F(KeysTest, TapsLikeAFingerAndNotThroughAWindow) {
  Press("n", 2);
  EXPECT_EQ(pencil, 1);
  auto* window = plat::MakeBox(&root, "pausePanel", {720, 1280}, {0, 0, 0, 0.5f});
  Press("n", 2);
  EXPECT_EQ(pencil, 1);
  window->SetActive(false);
  Press("n", 2);
  EXPECT_EQ(pencil, 2);
}

TEST_F(KeysTest, AKeyActsInItsOwnFrameAndEnterPressesTheFrontWindowsMainButton) {
  Press("n");
  EXPECT_EQ(pencil, 1) << "painted in the frame the key arrives in, as a click is";
  // A main button under a window in front is out of reach; the front window's is pressed.
  int ok = 0, behind = 0;
  auto* lower = Window("lowerWindow", {[&] { ++behind; }}, true);
  auto* front = Window("frontWindow", {[&] { ++ok; }}, true);
  Press("enter");
  Press("space");
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(behind, 0);
  front->SetActive(false);
  lower->SetActive(false);
  Press("enter");
  EXPECT_EQ(ok + behind + pencil, 3) << "no window: Enter presses nothing";
}

TEST_F(KeysTest, TabMovesAFocusRingOverTheFrontWindowsButtonsAndEnterPressesIt) {
  std::vector<int> pressed;
  auto* window = Window("window",
                        {[&] { pressed.push_back(0); }, [&] { pressed.push_back(1); }, [&] { pressed.push_back(2); }},
                        true);
  Press("enter");  // no focus yet: the main button
  Press("tab");
  Press("tab");
  Press("space");  // the second button
  Press("shift+tab");
  Press("enter");  // back on the first
  Press("up");     // over a window the arrows move the focus too: wraps to the last
  Press("enter");
  EXPECT_EQ(pressed, (std::vector<int>{2, 1, 0, 2}));
  EXPECT_EQ(pencil, 0) << "the button behind the window is never focused";
  plat::Widget* ring = keys->FindDeep("KeyFocus");
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->activeSelf());
  window->SetActive(false);  // the focused button goes out of reach: the ring goes with it
  Frames(1);
  EXPECT_FALSE(ring->activeSelf());
  Press("enter");
  EXPECT_EQ(pressed.size(), 4u);
}

TEST_F(KeysTest, TheRingLeavesAButtonThatASlidingWindowCovers) {
  Window("window", {[] {}}, true);
  auto* cover = plat::MakeBox(&root, "cover", {720, 1280}, {0, 0, 0, 1});
  cover->SetLocalPosition(0, 1280);  // waiting above the screen, as a window before it slides in
  Press("tab");
  Frames(3);
  plat::Widget* ring = keys->FindDeep("KeyFocus");
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->activeSelf());
  cover->SetLocalPosition(0, 0);  // only its place changes
  Frames(1);
  EXPECT_FALSE(ring->activeSelf()) << "the covered button is out of reach";
}

TEST_F(KeysTest, TheRingFollowsItsButtonWhenTheWindowChangesShape) {
  // A window whose button the screen's layout moves, as the rows move when the window is resized.
  plat::Widget* window = Window("window", {[] {}}, true);
  window->SetStretch(true);
  plat::Widget* button = window->Find("B0");
  button->SetLayout([](plat::Widget& b) { b.SetLocalPosition(plat::Screen::Size().x / 2 - 200, 0); });
  root.SetStretch(true);
  Press("tab");
  plat::Widget* ring = keys->FindDeep("KeyFocus");
  ASSERT_NE(ring, nullptr);
  for (plat::Vec2 screen : {plat::Vec2{2048, 1280}, plat::Vec2{720, 1558}}) {
    plat::Screen::SetSize(screen);
    Frames(1);
    plat::Rect r = ring->ScreenRect(), b = button->ScreenRect();
    EXPECT_NEAR(r.x + r.w / 2, b.x + b.w / 2, 0.01f) << screen.x << "x" << screen.y << ": in the next frame";
    EXPECT_NEAR(r.y + r.h / 2, b.y + b.h / 2, 0.01f);
    EXPECT_GT(r.w, b.w);
  }
  plat::Screen::Reset();
}

}  // namespace
