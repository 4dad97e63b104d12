// The monthly award: which win brings a cup, how many cups the calendar shows, and the bar.

#include <gtest/gtest.h>

#include "model/award_rule.h"

namespace {

using sudoku::Cup;

TEST(AwardRule, OnlyThe10th20thAnd30thWinBringACup) {
  const std::pair<int, Cup> cases[] = {{0, Cup::None},    {9, Cup::None},    {10, Cup::Bronze}, {11, Cup::None},
                                       {19, Cup::None},   {20, Cup::Silver}, {21, Cup::None},   {28, Cup::None},
                                       {30, Cup::Gold},   {31, Cup::None},   {40, Cup::None}};
  for (auto [wins, cup] : cases) EXPECT_EQ(sudoku::CupFor(wins), cup) << wins;
}

TEST(AwardRule, TheCalendarShowsTheCupsAndTheBarOfTheCount) {
  struct Case {
    int wins, maxDay, cups;
    float bar;
  } cases[] = {
      {0, 31, 0, 0},
      {-3, 31, 0, 0},  // a count that went wrong shows nothing
      {1, 31, 0, 0.033f},
      {9, 31, 0, 9 * 0.033f},
      {10, 31, 1, 0.33f},
      {15, 30, 1, 5 * 0.033f + 0.33f},  // 0.495
      {19, 28, 1, 9 * 0.033f + 0.33f},
      {20, 31, 2, 0.66f},
      {27, 28, 2, 7 * 0.033f + 0.66f},
      {28, 28, 3, 1},   // every day of February: the gold cup on the calendar
      {30, 31, 2, 10 * 0.033f + 0.66f},  // 0.99, one day short
      {30, 30, 3, 1},
      {31, 31, 3, 1},
      {33, 31, 3, 1},  // the same day won again counts twice
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sudoku::CupsShown(c.wins, c.maxDay), c.cups) << c.wins << " of " << c.maxDay;
    EXPECT_EQ(sudoku::BarValue(c.wins, c.maxDay), c.bar) << c.wins << " of " << c.maxDay;  // the same floats
  }
}

}  // namespace
