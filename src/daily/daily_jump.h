#pragma once

// DailyJump: the daily panel. It slides the calendar window in from above and out again with
// the window's move animation, and its play button starts the chosen day's puzzle.
//
// Show activates the window "DailyPrefab" (so the back key reaches the calendar) before it
// slides in; once a slide out has ended the window is deactivated and leaves the window stack.

#include <memory>

#include "daily/subtractive_random.h"
#include "platform/widget.h"
#include "ui/easy_animations.h"

namespace sudoku {

class DailyJump : public plat::Component {
 public:
  static inline DailyJump* intance = nullptr;

  // ---- set with the screen ----
  EasyAnimation_Move* ani = nullptr;  // on the window, which rests above the screen
  std::unique_ptr<SubtractiveRandom> random;

  // Number of Medium levels the daily puzzle is chosen from.
  static constexpr int kDailyLevels = 478;

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void OnClick();  // play
  bool shown() const { return shown_; }

 private:
  void Slide(float dy);
  bool shown_ = false;
  int endListener_ = 0;
};

}  // namespace sudoku
