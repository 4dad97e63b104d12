#pragma once

// PausePanel: the pause window ("pausePanel"). Each time the window is shown it fills its three
// labels with the difficulty (or the daily date), the mistakes and the elapsed time.

#include "platform/widget.h"

namespace sudoku {

class PausePanel : public plat::Component {
 public:
  plat::Widget* wrongText = nullptr;
  plat::Widget* levelModel = nullptr;
  plat::Widget* timeLabel = nullptr;

  void OnEnable() override { Fill(); }
  void Fill();
};

}  // namespace sudoku
