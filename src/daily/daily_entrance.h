#pragma once

// On the screen entered for the daily challenge from the start screen: at its start the game
// screen turns to the daily mode and the calendar slides in, so that back leads to the start
// panel.

#include "platform/widget.h"

namespace sudoku {

class DailyEntrance : public plat::Component {
 public:
  void Start() override;  // after the game screen's own start (MainMenu)
};

}  // namespace sudoku
