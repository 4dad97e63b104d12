#pragma once

// When the next frame of the window runs. While something moves (tweens, routines waiting a
// frame, particles, components that asked for it), while the finger is down, shortly
// after input, or while a script drives the game, frames come at the display rate. Otherwise the game is idle: the next frame runs
// when the next delayed call or routine that may wake it is due, but idle frames stay at least kIdleMinGap
// apart (the game schedules calls from every frame, which would otherwise echo a burst of
// frames forever) and at most kIdleMaxGap apart (per-frame work keeps running).

namespace app {

class FramePacer {
 public:
  static constexpr double kIdleMinGap = 0.25;
  static constexpr double kIdleMaxGap = 1.0;
  static constexpr double kAfterInput = 0.5;  // display rate this long after the last input

  explicit FramePacer(double frameInterval) : interval_(frameInterval) {}
  // After a frame that started at `frameStart` (seconds since the loop began), at time `now`:
  // how long to wait for OS events before the next frame. The start counts as input, so the
  // first board comes up at the display rate.
  double WaitAfterFrame(double frameStart, double now, bool animating, bool input, double untilNextDue);

 private:
  double interval_;
  double lastInput_ = 0;
};

}  // namespace app
