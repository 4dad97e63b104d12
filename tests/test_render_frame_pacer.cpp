// The window's frame pacing: display rate while something moves, few frames when idle.

#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_pacer.h"

namespace {

// Seconds per frame at 60 Hz, about 0.0167.
constexpr double kRate = 1.0 / 60.0;

TEST(FramePacer, WaitsAfterAFrame) {
  struct Case {
    const char* what;
    double start, now;
    bool animating, input;
    double due, wait;
  };
  // Waits run from now, but a slot is counted from start: 4 ms spent leaves kRate - 0.004, and the
  // idle quarter second leaves 0.25 - 0.001 = 0.249. The due time already counts from now, so it
  // is expected unshortened.
  const Case cases[] = {
      {"a tween runs: next frame at the display rate", 10.0, 10.004, true, false, 5, kRate - 0.004},
      {"a frame that overran its slot: at once", 10.0, 10.03, true, false, 5, 0},
      {"input: display rate", 10.0, 10.002, false, true, 5, kRate - 0.002},
      {"idle, the next call is due in 5 s: a frame then", 10.0, 10.001, false, false, 5, 5},
      {"idle, nothing due: until input", 10.0, 10.001, false, false, 1e9, INFINITY},
      {"idle, the clock is due in 0.3 s", 10.0, 10.001, false, false, 0.3, 0.3},
      {"idle, calls are due at once: still a quarter second apart", 10.0, 10.001, false, false, 0, 0.249},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::FramePacer pacer(kRate);
    double wait = pacer.WaitAfterFrame(c.start, c.now, c.animating, c.input, c.due);
    // Infinity minus infinity is NaN, so this row is checked by its sign, not by a tolerance.
    if (std::isinf(c.wait))
      EXPECT_TRUE(std::isinf(wait) && wait > 0) << wait;
    else
      EXPECT_NEAR(wait, c.wait, 1e-9);
  }
}

// One pacer serves every call because it must remember the input at 1.0: 0.4 s later the display
// rate still holds, 0.6 s later the full 5 s wait returns.
TEST(FramePacer, KeepsTheDisplayRateBrieflyAfterInputAndAtTheStart) {
  app::FramePacer pacer(kRate);
  EXPECT_NEAR(pacer.WaitAfterFrame(0.1, 0.101, false, false, 5), kRate - 0.001, 1e-9) << "just started";
  pacer.WaitAfterFrame(1.0, 1.001, false, true, 5);
  EXPECT_NEAR(pacer.WaitAfterFrame(1.4, 1.401, false, false, 5), kRate - 0.001, 1e-9);
  EXPECT_NEAR(pacer.WaitAfterFrame(1.6, 1.601, false, false, 5), 5, 1e-9);
}

}  // namespace
