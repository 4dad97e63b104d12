#pragma once

// When the next frame of the window runs. While something moves (tweens, routines waiting a
// frame, particles, components that asked for it), while the finger is down, shortly after
// input, or while a script drives the game, frames come at the display rate. Otherwise the
// game is idle: the next frame runs when the next delayed call or routine that may wake it is
// due (the clock's second), but idle frames stay at least kIdleMinGap apart (the game
// schedules calls from every frame, which would otherwise echo a burst of frames forever).
// With nothing due (a screen without a running clock or animation) the window sleeps until
// input: the wait is infinite. Heartbeats that are requested anew every frame run on the next
// frame that comes.

namespace app {

class FramePacer {
 public:
  static constexpr double kIdleMinGap = 0.25;
  static constexpr double kAfterInput = 0.5;  // display rate this long after the last input
  static constexpr double kNothingDue = 1e8;

  explicit FramePacer(double frameInterval) : interval_(frameInterval) {}
  // After a frame that started at `frameStart` (seconds since the loop began), at time `now`:
  // how long to wait for OS events before the next frame (infinity: until an event). The start
  // counts as input, so the first board comes up at the display rate. `untilNextDue` is the
  // scheduler's; kNothingDue or more means nothing is due.
  double WaitAfterFrame(double frameStart, double now, bool animating, bool input, double untilNextDue);

 private:
  double interval_;
  double lastInput_ = 0;
};

}  // namespace app
