/*
 * Stores a date in a calendar cell and writes its day, month or year into the label; without a
 * label the date is still kept.
 */
#include "daily/dmy.h"

namespace sudoku {

void DMY::Awake() { _text = widget()->Find("Text"); }

std::string DMY::getMonthString(const std::string& month, E_DisplayType displayType) {
  return MonthName(month, displayType);
}

void DMY::SetDay(const Date& dateTime, E_DisplayType, plat::Color fontColor) {
  DateTime = dateTime;
  if (!_text) return;
  _text->SetText(std::to_string(dateTime.day));
  _text->SetColor(fontColor);
}

void DMY::SetNullDay() {
  // Only the label is emptied; DateTime keeps its earlier date.
  if (_text) _text->SetText("");
}

void DMY::SetMonth(const Date& dateTime, E_DisplayType displayType) {
  DateTime = dateTime;
  if (_text) _text->SetText(getMonthString(std::to_string(dateTime.month), displayType));
}

void DMY::SetYear(const Date& dateTime, E_DisplayType) {
  DateTime = dateTime;
  if (_text) _text->SetText(std::to_string(dateTime.year));
}

}  // namespace sudoku
