#pragma once

// QuitPanel: the leave-game confirmation ("quitPanel"), opened by MainMenu::BackToClassic from
// the bar's home button. The component sits on a child of the window (the window is its parent).

#include "platform/widget.h"

namespace sudoku {

class QuitPanel : public plat::Component {
 public:
  static inline QuitPanel* instance = nullptr;
  plat::Widget* quitPanel = nullptr;  // the window

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  // Stay: close the window and resume the game.
  void OnClickCancel();
  // Leave: Classic shows the start panel, Daily the calendar; the game stays paused behind.
  void OnClickOk();
};

}  // namespace sudoku
