#include "screens/desktop_keys.h"

#include <cstdio>

#include <algorithm>

#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace sudoku {

namespace {
bool IsArrow(const std::string& k) { return k == "up" || k == "down" || k == "left" || k == "right"; }
}  // namespace

std::vector<std::string> DesktopKeys::ControlsFor(const std::string& key) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') return {"NumberPad/Num" + key};
  if (key == "backspace" || key == "delete") return {"EraserButton"};
  if (key == "n") return {"PencilButton"};
  if (key == "u" || key == "ctrl+z") return {"UndoButton"};
  if (key == "ctrl+y" || key == "ctrl+shift+z") return {"RedoButton"};
  if (key == "f") return {"FillNotesButton"};
  if (key == "h") return {"HintButton"};
  if (key == "?") return {"CoachButton"};
  if (key == "ctrl+c") return {"ShareButton"};  // copies the puzzle, as the bar's Share does
  if (key == "p") return {"pausePanel/ContinueButton", "PauseButton"};  // P pauses, P again resumes
  return {};
}

int DesktopKeys::PlacesDigitOf(const std::string& key) {
  if (key.size() == 7 && key.rfind("shift+", 0) == 0 && key[6] >= '1' && key[6] <= '9') return key[6] - '0';
  return 0;
}

// Cells are numbered row by row: 13 is row 1, column 4, so up gives 4 and left gives 12. At an
// edge the cell stays the same, and a selection outside 0 to 80 gives the centre, 40.
int DesktopKeys::CellAfterArrow(int selected, const std::string& key) {
  if (selected < 0 || selected > 80) return 40;
  int row = selected / 9, col = selected % 9;
  if (key == "up" && row > 0) --row;
  if (key == "down" && row < 8) ++row;
  if (key == "left" && col > 0) --col;
  if (key == "right" && col < 8) ++col;
  return row * 9 + col;
}

bool DesktopKeys::TapControl(const std::string& path) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  return root && Tap(root->FindActivePath(path));
}

namespace {
// Every active main button under `w`.
void CollectMainButtons(plat::Widget* w, std::vector<plat::Widget*>& out) {
  // An inactive widget hides its whole subtree, so the walk stops here.
  if (!w->activeSelf()) return;
  if (w->GetComponent<MainButton>()) out.push_back(w);
  for (int i = 0; i < w->childCount(); ++i) CollectMainButtons(w->child(i), out);
}
}  // namespace

bool DesktopKeys::PressMainButton() {
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return false;
  std::vector<plat::Widget*> buttons;
  CollectMainButtons(root, buttons);
  // The window in front covers the others, so only its main button is within reach.
  for (plat::Widget* b : buttons)
    if (Tap(b)) return true;
  return false;
}

namespace {
// The buttons and toggles a finger could press now, in tree order; the board's cells are left
// to the arrows.
void CollectReachable(plat::Widget* root, plat::Widget* w, std::vector<plat::Widget*>& out) {
  if (!w->activeSelf() || w->name() == "Board") return;
  bool control = (w->button() && w->button()->interactable) || (w->toggle() && w->toggle()->interactable);
  if (control && plat::Input::ReachAtCentre(root, w).reachable) out.push_back(w);
  for (int i = 0; i < w->childCount(); ++i) CollectReachable(root, w->child(i), out);
}
}  // namespace

void DesktopKeys::FocusOn(plat::Widget* w) {
  focus_ = w;
  ShowFocus();
}

void DesktopKeys::MoveFocus(int step) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return;
  std::vector<plat::Widget*> controls;
  CollectReachable(root, root, controls);
  if (controls.empty()) return;
  auto at = std::find(controls.begin(), controls.end(), focus_.get());
  long n = static_cast<long>(controls.size());
  // Wraps at both ends: with four controls, -1 from index 0 gives (0 - 1 + 4) % 4 = 3. Adding n
  // keeps the remainder from going negative. When the old focus is not in the list, a forward step
  // starts at the first control and a backward step at the last.
  long next = at == controls.end() ? (step > 0 ? 0 : n - 1) : ((at - controls.begin()) + step + n) % n;
  focus_ = controls[static_cast<size_t>(next)];
  ShowFocus();
}

void DesktopKeys::ShowFocus() {
  plat::Widget* root = plat::FrameLoop::Get().root();
  plat::Widget* w = focus_.get();
  if (w && (plat::Input::Get().PointerHeld() || !root || !FocusReachable(root, w))) {
    focus_ = nullptr;
    w = nullptr;
  }
  if (!w) {
    if (ring_) ring_->SetActive(false);
    return;
  }
  constexpr float kGap = 6;
  if (!ring_) {
    ring_ = plat::MakeBox(widget(), "KeyFocus", {1, 1}, plat::Color{0, 0, 0, 0});
    ring_->EditGraphic().raycastTarget = false;
  }
  plat::Rect r = w->ScreenRect();
  float radius = std::min(w->graphic().radius + kGap, (r.h + 2 * kGap) / 2);
  const plat::Color ink = CurrentTheme().darkColor;
  const auto& now = ring_->graphic();
  if (now.borderWidth != 4 || !(now.borderColor == ink) || now.radius != radius) {
    auto& g = ring_->EditGraphic();  // marks the ring changed: only when it is
    g.borderWidth = 4;
    g.borderColor = ink;
    g.radius = radius;
  }
  ring_->SetSize(r.w + 2 * kGap, r.h + 2 * kGap);
  // Screen rectangles are measured from the top-left corner, y down; local positions from the
  // centre of the screen, y up.
  plat::Vec2 screen = plat::Screen::Size();
  ring_->SetLocalPosition(r.x + r.w / 2 - screen.x / 2, screen.y / 2 - (r.y + r.h / 2));
  ring_->SetActive(true);
}

bool DesktopKeys::Tap(plat::Widget* w) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root || !w) return false;
  // A window closing is gone for the keyboard (it does not double-tap): its buttons are not
  // pressed, and what it covers is reached.
  if (plat::Input::InClosingWindow(w)) return false;
  auto reach = plat::Input::ReachPastClosing(root, w);
  if (!reach.reachable) return false;  // hidden or covered: a finger could not
  plat::Input::Get().TapNow(root, reach.point);
  return true;
}

bool DesktopKeys::FocusReachable(plat::Widget* root, plat::Widget* w) {
  if (w != reachOf_ || plat::Widget::ShapeRevision() != reachAt_) {
    reachable_ = plat::Input::ReachAtCentre(root, w).reachable;
    reachOf_ = w;
    reachAt_ = plat::Widget::ShapeRevision();
  }
  return reachable_;
}

void DesktopKeys::Update() {
  if (focus_.held()) ShowFocus();
  for (const std::string& key : plat::Input::Get().KeysThisFrame()) HandleKey(key);
}

void DesktopKeys::HandleKey(const std::string& key) {
  if (key == "tab" || key == "shift+tab") {
    MoveFocus(key == "tab" ? 1 : -1);
  } else if (IsArrow(key)) {
    Arrow(key);
  } else if (int digit = PlacesDigitOf(key)) {
    ShowPlaces(key, digit);
  } else if (key == "enter" || key == "space") {
    if (!Tap(focus_.get())) PressMainButton();
  } else {
    for (const std::string& path : ControlsFor(key))
      if (TapControl(path)) break;
  }
}

// On the board the arrows move the selection; over a window, the focus.
void DesktopKeys::Arrow(const std::string& key) {
  SudokuManager* board = SudokuManager::intance;
  bool onBoard = board && !board->blocks.empty();
  char name[8];
  std::snprintf(name, sizeof name, "%02d", CellAfterArrow(onBoard ? board->CurrentSelectedIndex() : -1, key));
  if (onBoard && TapControl(std::string("Board/") + name)) return;
  MoveFocus(key == "up" || key == "left" ? -1 : 1);
}

// Shift and a digit hold that digit's key down: its places, if a finger could reach it.
void DesktopKeys::ShowPlaces(const std::string& key, int digit) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  plat::Widget* pad = root ? root->FindActivePath("NumberPad/Num" + key.substr(6)) : nullptr;
  if (SudokuManager* board = SudokuManager::intance; board && pad && plat::Input::ReachAtCentre(root, pad).reachable)
    board->TogglePlaces(digit);
}

}  // namespace sudoku
