/*
 * Computes the dates and names shown in the calendar's grids. Day steps go through a running day
 * number and month steps through a running month count, so month and year ends carry over by
 * themselves. The grid builders rest on these steps, and the reach tests count months back from
 * today.
 */
#include "daily/calendar_data.h"

#include <algorithm>
#include <array>

namespace sudoku {

namespace {

// The number written in `text` when it is exactly its plain decimal form in [lo, hi]; else -1.
int CanonicalNumber(const std::string& text, int lo, int hi) {
  // Comparing with the printed form refuses "07" or "+7", which a number parser could accept. -1
  // can mean no match because both callers start at 0 or above.
  for (int n = lo; n <= hi; ++n)
    if (text == std::to_string(n)) return n;
  return -1;
}

constexpr std::array<const char*, 7> kWeekStandard = {"Su", "M", "Tu", "W", "Th", "F", "S"};
constexpr std::array<const char*, 7> kWeekChinese = {"日", "一", "二", "三", "四", "五", "六"};
constexpr std::array<const char*, 12> kMonthStandard = {"Jan.", "Feb.", "Mar.", "Apr.",  "May.", "Jun.",
                                                        "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
constexpr std::array<const char*, 12> kMonthChinese = {"一月", "二月", "三月", "四月",  "五月",  "六月",
                                                       "七月", "八月", "九月", "十月", "十一月", "十二月"};
constexpr std::array<const char*, 12> kMonthShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

Date DateOnly(const Date& d) { return Date{d.year, d.month, d.day}; }

Date AddDays(const Date& d, int days) {
  Date out = DateOnly(d);
  plat::CivilFromDays(plat::DaysFromCivil(d.year, d.month, d.day) + days, out.year, out.month, out.day);
  return out;
}

Date AddMonths(const Date& d, int months) {
  int index = d.year * 12 + (d.month - 1) + months;
  // Integer division truncates toward zero, so a negative index is rounded down by hand: index -1
  // gives year -1, month 12.
  int year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  int month = index - year * 12 + 1;
  return Date{year, month, std::min(d.day, plat::DaysInMonth(year, month))};
}

Date AddYears(const Date& d, int years) { return AddMonths(d, years * 12); }

int LastDayOfMonth(const Date& d) { return plat::DaysInMonth(d.year, d.month); }

int MonthsBefore(const Date& today, int year, int month) { return (today.year - year) * 12 + today.month - month; }

bool MonthReachable(const Date& today, int year, int month) {
  int back = MonthsBefore(today, year, month);
  return back >= 0 && back <= kMonthsBack;
}

bool YearReachable(const Date& today, int year) {
  // The two ends of the year suffice: with today in March 2024, 2023 passes by its December (3
  // back), 2024 by its January (2 back), and 2022 fails both (15 and 26).
  return MonthReachable(today, year, 12) || MonthReachable(today, year, 1);
}

std::vector<Date> CalendarData::Days(const Date& month) const {
  Date first{month.year, month.month, 1};
  int lead = plat::WeekdayOf(first.year, first.month, 1);
  std::vector<Date> days;
  days.reserve(42);
  // A 1st on a Wednesday gives lead 3, so entries 0-2 belong to the month before. At most 6 + 31 =
  // 37 cells are needed, so 42 always hold the month.
  for (int i = 0; i < 42; ++i) days.push_back(AddDays(first, i - lead));
  return days;
}

std::vector<Date> CalendarData::Months(const Date& year) const {
  std::vector<Date> months;
  months.reserve(12);
  for (int m = 1; m <= 12; ++m) months.push_back(Date{year.year, m, 1});
  return months;
}

std::vector<Date> CalendarData::Years(const Date& year) const {
  std::vector<Date> years;
  years.reserve(12);
  for (int k = -5; k <= 6; ++k) years.push_back(AddYears(year, k));
  return years;
}

std::string WeekName(const std::string& weekName, E_DisplayType displayType) {
  int day = CanonicalNumber(weekName, 0, 6);
  if (day < 0) return "";
  return displayType == E_DisplayType::Chinese ? kWeekChinese[day] : kWeekStandard[day];
}

std::string MonthName(const std::string& month, E_DisplayType displayType) {
  int m = CanonicalNumber(month, 1, 12);
  if (m < 0) return "";
  if (displayType == E_DisplayType::Chinese) return kMonthChinese[m - 1];
  if (displayType == E_DisplayType::Standard) return kMonthStandard[m - 1];
  return "";
}

std::string ShortMonthName(int month) { return month >= 1 && month <= 12 ? kMonthShort[month - 1] : ""; }

}  // namespace sudoku
