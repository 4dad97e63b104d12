#pragma once

// InitGame: the start panel inside the game screen. It slides in and out over the board by
// 720 units along x (it is designed off screen, to the left), and hands over to the classic
// game or the daily calendar without changing screens. At the start of the game screen it
// reports the opening of the game.

#include "platform/widget.h"
#include "ui/easy_animations.h"

namespace sudoku {

class InitGame : public plat::Component {
 public:
  static inline InitGame* intance = nullptr;

  // ---- set with the screen, in declaration order ----
  plat::Widget* panel = nullptr;         // the panel object itself
  EasyAnimation_Move* ani = nullptr;     // the panel's move
  plat::Widget* daily = nullptr;         // not used by any operation

  static constexpr float kSlide = 720.0f;
  static inline const char* const kDailyPlacement = "enter_daily";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Slide in (+720) / out (-720) from where the panel stands; ignored while a slide runs.
  void Show();
  void Hide();
  bool IsShowing() const;
  // Whether the panel is over the board (shown, or sliding in) rather than waiting beside it.
  bool OnScreen() const { return panel && panel->localPosition().x > -kSlide / 2; }
  // 2 Classic, 1 Daily; any other index, or any while the panel slides, does nothing.
  void OnClick(int index);
  // A difficulty button (0 Easy .. 3 Expert): that difficulty becomes the chosen one and its
  // game is played, as from the start screen's buttons; ignored while the panel slides.
  void OnClickDifficulty(int phase);
  // Deactivates the panel 0.35 s after it is started (nothing starts it).
  plat::Routine delayHide();

 private:
  bool Sliding() const;
  void Slide(float dx);
  // Into a Classic game of the chosen difficulty; `choice` is the event of the button pressed.
  void StartClassic(const char* choice);
};

}  // namespace sudoku
