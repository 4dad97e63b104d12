#pragma once

// The monthly award of the Daily Challenge, from the month's count of daily wins: a bronze,
// silver and gold cup at 10, 20 and 30 wins, and the award bar that fills towards them (a
// third of it per ten wins; full, with every cup, once the count reaches the month's length).

namespace sudoku {

enum class Cup { None, Bronze, Silver, Gold };

constexpr int kCupCount = 3;
// The wins each cup takes, and where on the bar (0-1) its picture stands.
inline constexpr int kCupWins[kCupCount] = {10, 20, 30};
inline constexpr float kCupShare[kCupCount] = {0.33f, 0.66f, 1.0f};

// The cup that a win awards when it brings the count to `wins`: only the 10th, 20th and 30th
// win of a month award one.
Cup CupFor(int wins);

// How many cups the calendar shows (0-3) for `wins` in a month of `maxDay` days.
int CupsShown(int wins, int maxDay);

// The award bar's value: 0.033 a win past the last cup's share, in single precision; 1 once
// the count has passed 20 and reached the month's length. 0 for no wins.
float BarValue(int wins, int maxDay);

}  // namespace sudoku
