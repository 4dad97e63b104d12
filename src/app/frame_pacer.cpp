/*
 * Picks the moment the next frame should start and returns the seconds left until then.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <limits>

namespace app {

double FramePacer::WaitAfterFrame(double frameStart, double now, bool animating, bool input, double untilNextDue) {
  if (input) lastInput_ = frameStart;
  double next;
  if (animating || frameStart - lastInput_ < kAfterInput) {
    next = frameStart + interval_;
  } else if (untilNextDue >= kNothingDue) {
    return std::numeric_limits<double>::infinity();
  } else {
    // Started at 10, now 10.01, due in 0.1: max(10.11, 10.25) leaves a 0.24 wait.
    next = std::max(now + std::max(0.0, untilNextDue), frameStart + std::max(interval_, kIdleMinGap));
  }
  return std::max(0.0, next - now);
}

}  // namespace app
