#include "screens/desktop_keys.h"

#include <cstdio>

#include "board/sudoku_manager.h"
#include "platform/frame_loop.h"
#include "platform/input.h"

namespace sudoku {

namespace {
bool IsArrow(const std::string& k) { return k == "up" || k == "down" || k == "left" || k == "right"; }
}  // namespace

std::vector<std::string> DesktopKeys::ControlsFor(const std::string& key) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') return {"NumberPad/Num" + key};
  if (key == "backspace" || key == "delete") return {"EraserButton"};
  if (key == "n") return {"PencilButton"};
  if (key == "u" || key == "ctrl+z") return {"UndoButton"};
  if (key == "h") return {"HintButton"};
  if (key == "p") return {"pausePanel/ContinueButton", "PauseButton"};  // P pauses, P again resumes
  return {};
}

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

bool DesktopKeys::Tap(plat::Widget* w) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root || !w) return false;
  auto reach = plat::Input::ReachAtCentre(root, w);
  if (!reach.reachable) return false;  // hidden or covered: a finger could not
  plat::Input::Get().TapNow(root, reach.point);
  return true;
}

void DesktopKeys::Update() {
  for (const std::string& key : plat::Input::Get().KeysThisFrame()) {
    if (IsArrow(key)) {
      SudokuManager* board = SudokuManager::intance;
      if (!board || board->blocks.empty()) continue;
      char name[8];
      std::snprintf(name, sizeof name, "%02d", CellAfterArrow(board->CurrentSelectedIndex(), key));
      TapControl(std::string("Board/") + name);
      continue;
    }
    if (key == "enter" || key == "space") {
      PressMainButton();
      continue;
    }
    for (const std::string& path : ControlsFor(key))
      if (TapControl(path)) break;
  }
}

}  // namespace sudoku
