/*
 * Turns a month's win count into the cup just won, the cups on show and the bar's fill, which
 * builds on the cups shown.
 */
#include "model/award_rule.h"

namespace sudoku {

namespace {
constexpr float kPerWin = 0.033f;
}  // namespace

Cup CupFor(int wins) {
  for (int i = 0; i < kCupCount; ++i)
    if (wins == kCupWins[i]) return static_cast<Cup>(i + 1);
  return Cup::None;
}

int CupsShown(int wins, int maxDay) {
  if (wins < kCupWins[0]) return 0;
  if (wins < kCupWins[1]) return 1;
  return wins < maxDay ? 2 : 3;
}

float BarValue(int wins, int maxDay) {
  if (wins <= 0) return 0.0f;
  int cups = CupsShown(wins, maxDay);
  if (cups == kCupCount) return 1.0f;
  if (cups == 0) return static_cast<float>(wins) * kPerWin;
  // 25 wins in a 30-day month show two cups: (25 - 20) * 0.033 + 0.66 = 0.825.
  return static_cast<float>(wins - kCupWins[cups - 1]) * kPerWin + kCupShare[cups - 1];
}

}  // namespace sudoku
