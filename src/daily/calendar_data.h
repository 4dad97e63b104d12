#pragma once

// The calendar's date logic: the 42-day grid of a month (six weeks, Sunday first), the twelve
// months of a year, twelve years around a year, month arithmetic, and the weekday and month
// names in English abbreviations or Chinese. Dates are local calendar dates; the time of day of
// every date made here is midnight.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace sudoku {

// Which grid the calendar shows.
enum class E_CalendarType : int32_t { Day = 0, Month = 1, Year = 2 };
// Language of the weekday and month names.
enum class E_DisplayType : int32_t { Standard = 0, Chinese = 1 };

using Date = plat::DateTime;

// The date at midnight.
Date DateOnly(const Date& d);
// Whole days forward (negative: back).
Date AddDays(const Date& d, int days);
// Calendar months forward; the day is kept where the target month has it, else the target
// month's last day (31 January + 1 month = last day of February).
Date AddMonths(const Date& d, int months);
Date AddYears(const Date& d, int years);
// The last day of the month of `d`.
int LastDayOfMonth(const Date& d);

// How far the calendar reaches: this month and the eleven before it (what its arrows browse).
constexpr int kMonthsBack = 11;
// Whole months from the month of (year, month) to the month of `today` (negative: later).
int MonthsBefore(const Date& today, int year, int month);
// The month of (year, month) can be shown and played.
bool MonthReachable(const Date& today, int year, int month);
// Some month of `year` can be shown and played.
bool YearReachable(const Date& today, int year);

class CalendarData {
 public:
  // The day grid of the month that holds `month`: 42 dates, entry 0 a Sunday, the month's 1st
  // in the column of its weekday (on a Sunday the grid starts with it).
  std::vector<Date> Days(const Date& month) const;
  // 1 January ... 1 December of the year of `year`.
  std::vector<Date> Months(const Date& year) const;
  // `year` moved by -5 ... +6 years.
  std::vector<Date> Years(const Date& year) const;
};

// Name of weekday "0" (Sunday) ... "6"; empty for any other text.
std::string WeekName(const std::string& weekName, E_DisplayType displayType);
// Name of month "1" ... "12"; empty for any other text or display type.
std::string MonthName(const std::string& month, E_DisplayType displayType);
// Three-letter English month name "Jan" ... "Dec" of month 1-12; empty otherwise.
std::string ShortMonthName(int month);

}  // namespace sudoku
