// A wrong digit must look wrong at a glance: in every theme its colour is plainly another colour
// (a CIE ΔE2000 of at least 20) than both the player's right digits and the givens.

#include <gtest/gtest.h>

#include <string>

#include "contrast.h"
#include "design/themes.h"

namespace {

// The formula against published pairs (Sharma, Wu and Dalal's test data) and the extremes.
TEST(ThemeDigitColours, DeltaE2000MatchesItsPublishedPairs) {
  struct Case {
    Lab p, q;
    double dE;
  } cases[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
      {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeltaE2000(c.p, c.q), c.dE, 1e-4);
    EXPECT_NEAR(DeltaE2000(c.q, c.p), c.dE, 1e-4);  // symmetric
  }
  EXPECT_NEAR(DeltaE2000(plat::Color{1, 1, 1, 1}, plat::Color{0, 0, 0, 1}), 100, 0.01);
  EXPECT_EQ(DeltaE2000(plat::Color{0.2f, 0.4f, 0.6f, 1}, plat::Color{0.2f, 0.4f, 0.6f, 1}), 0);
}

TEST(ThemeDigitColours, AWrongDigitDiffersPlainlyFromRightDigitsAndGivensInEveryTheme) {
  constexpr double kPlainlyAnother = 20;
  const auto& themes = design::Themes();
  for (size_t i = 0; i < themes.size(); ++i) {
    const sudoku::Theme& t = themes[i];
    SCOPED_TRACE("theme " + std::to_string(i));
    EXPECT_GE(DeltaE2000(t.wroungNumColor, t.rightNumColor), kPlainlyAnother);
    EXPECT_GE(DeltaE2000(t.wroungNumColor, t.defultNumColor), kPlainlyAnother);
  }
}

}  // namespace
