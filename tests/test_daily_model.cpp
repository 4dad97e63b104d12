// The calendar's date grids, month arithmetic, names, and the generator that turns a day of the
// month into its daily puzzle.

#include <gtest/gtest.h>

#include "daily/calendar_data.h"
#include "daily/subtractive_random.h"

using namespace sudoku;

namespace {

Date D(int y, int m, int d) { return Date{y, m, d}; }

// The grid is 42 cells, six weeks of seven, and the 1st sits at the index of its weekday with
// Sunday as 0. April 2026 starts on a Wednesday, so 29 March fills cell 0, 1 April cell 3 and 9
// May cell 41.
TEST(CalendarModel, DaysStartOnSundayWithTheLeadOfThePreviousMonth) {
  struct Case {
    Date month;  // any date of the month
    Date first, last;
    int lead;  // grid position of the 1st
  };
  const Case cases[] = {
      {D(2025, 6, 17), D(2025, 6, 1), D(2025, 7, 12), 0},   // starts on a Sunday
      {D(2026, 2, 28), D(2026, 2, 1), D(2026, 3, 14), 0},   // February on a Sunday
      {D(2026, 4, 1), D(2026, 3, 29), D(2026, 5, 9), 3},    // Wednesday
      {D(2026, 8, 31), D(2026, 7, 26), D(2026, 9, 5), 6},   // Saturday: 31 August in row six
  };
  CalendarData data;
  for (const Case& c : cases) {
    auto days = data.Days(c.month);
    // Fatal, because the fixed indices below would read past the end of a shorter grid.
    ASSERT_EQ(days.size(), 42u);
    EXPECT_EQ(days.front(), c.first) << c.month.month;
    EXPECT_EQ(days.back(), c.last) << c.month.month;
    EXPECT_EQ(days[c.lead], D(c.month.year, c.month.month, 1));
    // Together with the checked first cell, the one-day steps pin every cell, month borders
    // included.
    for (int i = 1; i < 42; ++i) EXPECT_EQ(days[i], AddDays(days[i - 1], 1));
    EXPECT_EQ(plat::WeekdayOf(days[0].year, days[0].month, days[0].day), 0);
  }
  // With a lead of 6, day d lands at 6 + d - 1, so the 31st is cell 36. Five rows end at cell 34
  // and would lose it.
  auto august = data.Days(D(2026, 8, 1));
  EXPECT_EQ(august[36], D(2026, 8, 31));
}

TEST(CalendarModel, MonthsYearsAndMonthArithmetic) {
  CalendarData data;
  auto months = data.Months(D(2026, 7, 19));
  ASSERT_EQ(months.size(), 12u);
  // The day passed in is dropped: the 19th still gives the 1st of each month.
  for (int m = 0; m < 12; ++m) EXPECT_EQ(months[m], D(2026, m + 1, 1));

  // The window runs from five years before the given year to six after, with the given year at
  // index 5. A 29 February becomes the 28th in common years, yet 2024 has the 29th again after
  // 2023 was shortened.
  auto leap = data.Years(D(2028, 2, 29));
  ASSERT_EQ(leap.size(), 12u);
  EXPECT_EQ(leap[0], D(2023, 2, 28));
  EXPECT_EQ(leap[1], D(2024, 2, 29));
  EXPECT_EQ(leap[5], D(2028, 2, 29));
  EXPECT_EQ(leap[9], D(2032, 2, 29));
  EXPECT_EQ(leap[11], D(2034, 2, 28));
  auto march = data.Years(D(2026, 3, 15));
  EXPECT_EQ(march.front(), D(2021, 3, 15));
  EXPECT_EQ(march.back(), D(2032, 3, 15));

  // A day the target month lacks is cut to that month's last day, and steps over a year's end
  // carry the year: May 2026 less 11 months is June 2025.
  EXPECT_EQ(AddMonths(D(2026, 1, 31), 1), D(2026, 2, 28));
  EXPECT_EQ(AddMonths(D(2028, 1, 31), 1), D(2028, 2, 29));
  EXPECT_EQ(AddMonths(D(2026, 3, 31), -1), D(2026, 2, 28));
  EXPECT_EQ(AddMonths(D(2026, 1, 15), -1), D(2025, 12, 15));
  EXPECT_EQ(AddMonths(D(2026, 12, 5), 1), D(2027, 1, 5));
  EXPECT_EQ(AddMonths(D(2026, 5, 5), -11), D(2025, 6, 5));
  EXPECT_EQ(AddYears(D(2028, 2, 29), 12), D(2040, 2, 29));
  EXPECT_EQ(AddDays(D(2026, 12, 31), 1), D(2027, 1, 1));
}

// The calendar reaches this month and the eleven before it, across a year's end.
TEST(CalendarModel, MonthsAndYearsWithinReach) {
  // A month is reachable at a distance of 0 to 11 months, a year when at least one of its months
  // is. From July 2026, August 2025 is 11 back and July 2025 is 12, so that month is refused while
  // 2025 stays open. In December the whole window lies in one year.
  const struct {
    Date today;
    int year, month;
    bool month_reachable, year_reachable;
  } cases[] = {
      {D(2026, 7, 31), 2026, 7, true, true},    {D(2026, 7, 31), 2026, 8, false, true},
      {D(2026, 7, 31), 2025, 8, true, true},    {D(2026, 7, 31), 2025, 7, false, true},
      {D(2026, 7, 31), 2024, 12, false, false}, {D(2026, 7, 31), 2027, 1, false, false},
      {D(2026, 12, 1), 2026, 1, true, true},    {D(2026, 12, 1), 2025, 12, false, false},
      {D(2026, 1, 1), 2025, 2, true, true},     {D(2026, 1, 1), 2025, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    EXPECT_EQ(MonthReachable(c.today, c.year, c.month), c.month_reachable);
    EXPECT_EQ(YearReachable(c.today, c.year), c.year_reachable);
  }
  // 12 * (2026 - 2025) + 7 - 8 = 11; the day of the month plays no part.
  EXPECT_EQ(MonthsBefore(D(2026, 7, 31), 2025, 8), 11);
}

TEST(CalendarModel, NamesOfWeekdaysAndMonthsAndBadInput) {
  EXPECT_EQ(WeekName("0", E_DisplayType::Standard), "Su");
  EXPECT_EQ(WeekName("6", E_DisplayType::Standard), "S");
  EXPECT_EQ(WeekName("0", E_DisplayType::Chinese), "日");
  EXPECT_EQ(WeekName("3", E_DisplayType::Chinese), "三");
  EXPECT_EQ(MonthName("9", E_DisplayType::Standard), "Sept.");
  EXPECT_EQ(MonthName("5", E_DisplayType::Standard), "May.");
  EXPECT_EQ(MonthName("11", E_DisplayType::Chinese), "十一月");
  EXPECT_EQ(ShortMonthName(9), "Sep");
  // Only the exact text of a number in range counts: a leading zero, a space, a trailing letter or
  // a value too large for an int gives an empty name.
  for (const char* bad : {"7", "", "-1", "01", " 1", "1x", "99999999999"}) {
    EXPECT_EQ(WeekName(bad, E_DisplayType::Standard), "") << bad;
    EXPECT_EQ(WeekName(bad, E_DisplayType::Chinese), "") << bad;
  }
  for (const char* bad : {"13", "0", "", "Jan", "012"}) EXPECT_EQ(MonthName(bad, E_DisplayType::Standard), "") << bad;
  EXPECT_EQ(MonthName("1", static_cast<E_DisplayType>(2)), "");
  EXPECT_EQ(ShortMonthName(0), "");
  EXPECT_EQ(ShortMonthName(13), "");
}

TEST(DailyGenerator, FirstLevelOfEverySeedAndTheFirstRawDraw) {
  const int levels[32] = {347, 118, 368, 140, 390, 161, 411, 183, 432, 204, 454, 226, 475, 247, 19,  268,
                          40,  290, 62,  311, 83,  333, 104, 354, 126, 376, 147, 397, 169, 419, 190, 440};
  // A new generator for each seed, since a draw advances its state and only the first one picks
  // the level. Seed 5 gives 161, the level the calendar test expects for 5 March.
  for (int seed = 0; seed < 32; ++seed) EXPECT_EQ(SubtractiveRandom(seed).Next(478), levels[seed]) << seed;
  // Scaled by 478 / 2147483647 this draw is about 347.1, which agrees with levels[0].
  EXPECT_EQ(SubtractiveRandom(0).InternalSample(), 1559595546);
  // The extreme seeds are defined (the smallest one is taken as the largest) and stay in range.
  EXPECT_EQ(SubtractiveRandom(INT32_MIN).InternalSample(), SubtractiveRandom(INT32_MAX).InternalSample());
  // The sign of a seed is ignored.
  EXPECT_EQ(SubtractiveRandom(-5).Next(478), levels[5]);
  SubtractiveRandom r(INT32_MAX);
  for (int i = 0; i < 1000; ++i) {
    int32_t v = r.Next(478);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 478);
  }
}

}  // namespace
