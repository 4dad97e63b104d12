#pragma once

// DailyLevel: on every day cell of the calendar. A tap (after the calendar's own handler has
// moved its date there) makes the cell the chosen day: its selected mark moves here, and the
// day of the month becomes the seed of the daily puzzle.

#include "platform/widget.h"

namespace sudoku {

class DailyLevel : public plat::Component {
 public:
  // ---- set with the screen ----
  plat::Widget* tempBt = nullptr;       // the cell (its button)
  plat::Widget* dayText = nullptr;      // the cell's day label
  plat::Widget* parent_temp = nullptr;  // the container of the 42 day cells, in grid order
  plat::Color chosenColor{1, 1, 1, 1};  // the chosen day's label, on its mark
  plat::Color dayColor{0, 0, 0, 1};

  int index_temp = 0;

  void Start() override;
  void OnClick();
};

}  // namespace sudoku
