#pragma once

// DMY: one cell of the calendar's grids (a day, a month or a year). It remembers the date it
// stands for and shows it in its child label "Text".

#include <string>

#include "daily/calendar_data.h"
#include "platform/widget.h"

namespace sudoku {

class DMY : public plat::Component {
 public:
  Date DateTime;
  plat::Widget* _text = nullptr;

  void Awake() override;

  // Month "1" ... "12" as its name; empty text for anything else.
  static std::string getMonthString(const std::string& month, E_DisplayType displayType);

  // The day of the month in `fontColor` (the display type does not change a day).
  void SetDay(const Date& dateTime, E_DisplayType displayType, plat::Color fontColor);
  void SetNullDay();
  void SetMonth(const Date& dateTime, E_DisplayType displayType);
  void SetYear(const Date& dateTime, E_DisplayType displayType);
};

}  // namespace sudoku
