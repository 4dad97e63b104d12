#pragma once

// The keyboard plays like a finger: each key taps the control it stands for (a digit taps its
// number pad button, N the pencil, arrows the neighbouring cell ...). A control that is hidden
// or covered by a window is not tapped, exactly as a finger could not reach it. The window in
// front takes its own keys: P continues from the pause window as it paused the game, Tab and
// Shift+Tab (and the arrows while a window covers the board) move a focus ring over the
// buttons a finger could reach, and Enter or Space press the focused button, else the main
// button of the window in front. Shift and a digit mark that digit's places, as holding its key
// down does.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/widget.h"

namespace sudoku {

// Marks the button Enter and Space press while its window is in front (OK, Continue, New Game).
class MainButton : public plat::Component {};

class DesktopKeys : public plat::Component {
 public:
  // The keys of the running game (null while there is none).
  static inline DesktopKeys* intance = nullptr;
  void Awake() override { intance = this; }
  void OnDestroy() override {
    if (intance == this) intance = nullptr;
  }
  void Update() override;
  // Puts the focus ring on `w`, as Tab would have brought it there (null: no focus). The page's
  // mirror for screen readers moves it with the browser's focus.
  void FocusOn(plat::Widget* w);
  // The controls a key taps, as script paths ("NumberPad/Num5"), the first one a finger can
  // reach; empty when the key has none.
  static std::vector<std::string> ControlsFor(const std::string& key);
  // The digit whose places a key shows ("shift+5": 5), 0 for other keys.
  static int PlacesDigitOf(const std::string& key);
  // The cell an arrow moves to from `selected` (-1: none selected yet, start at the centre).
  static int CellAfterArrow(int selected, const std::string& key);

 private:
  // One key of this frame: the focus keys, the arrows, Shift and a digit, Enter and Space, and
  // then the controls the key stands for.
  void HandleKey(const std::string& key);
  void Arrow(const std::string& key);
  static void ShowPlaces(const std::string& key, int digit);
  static bool TapControl(const std::string& path);
  static bool Tap(plat::Widget* w);
  // Presses the main button of the window in front; false when no window shows one.
  static bool PressMainButton();
  // Moves the focus to the next (+1) or previous (-1) button within reach.
  void MoveFocus(int step);
  // Keeps the ring over the focused button; drops the focus when it is out of reach or the
  // pointer is used.
  void ShowFocus();
  // Whether a finger could reach the focused button. The hit test behind it walks the tree, so
  // it runs again only after a change that can move, cover or uncover a control (the tree's
  // shape revision moved) or when the focus moves.
  bool FocusReachable(plat::Widget* root, plat::Widget* w);

  plat::WidgetRef focus_;
  plat::Widget* ring_ = nullptr;
  const plat::Widget* reachOf_ = nullptr;
  uint64_t reachAt_ = 0;
  bool reachable_ = false;
};

}  // namespace sudoku
