/*
 * Computes eased values with closed formulas that share no state. GetEaseAction fixes b = 0, c = 1
 * and d = 1, so x is both the elapsed time and the fraction of the run. The curves neither clamp t
 * nor check d: callers keep t within [0, d] and d above zero.
 */
#include "ui/ease_action.h"

#include <cmath>

namespace sudoku {

namespace {
constexpr float kHalfPi = 1.5707964f;
// Sets how far the back curves leave their range, about 10% of c. kBack1 must stay kBack + 1, or
// the curves no longer meet b and b + c at their ends.
constexpr float kBack = 1.70158f;
constexpr float kBack1 = 2.70158f;
}  // namespace

float EaseAction::GetEaseAction(EaseActionMethod ease_type, float x) {
  switch (ease_type) {
    case EaseActionMethod::SineEaseIn: return SineEaseIn(x, 0, 1, 1);
    case EaseActionMethod::SineEaseOut: return SineEaseOut(x, 0, 1, 1);
    case EaseActionMethod::SineEaseInOut: return SineEaseInOut(x, 0, 1, 1);
    case EaseActionMethod::BounceEaseOut: return BounceEaseOut(x, 0, 1, 1);
    case EaseActionMethod::BackEaseOut: return BackEaseOut(x, 0, 1, 1);
    case EaseActionMethod::BackEaseIn: return BackEaseIn(x, 0, 1, 1);
    case EaseActionMethod::CubicEaseOut: return CubicEaseOut(x, 0, 1, 1);
    case EaseActionMethod::CubicEaseIn: return CubicEaseIn(x, 0, 1, 1);
    case EaseActionMethod::CubicEaseInOut: return CubicEaseInOut(x, 0, 1, 1);
    case EaseActionMethod::Linear:
    default: return x;
  }
}

float EaseAction::Linear(float t, float b, float c, float d) { return c * t / d + b; }

float EaseAction::SineEaseIn(float t, float b, float c, float d) {
  return c - c * std::cos(t / d * kHalfPi) + b;
}

float EaseAction::SineEaseOut(float t, float b, float c, float d) { return c * std::sin(t / d * kHalfPi) + b; }

// Rises quickly in the first half (a sine ease-out to c/2), then eases in towards c.
float EaseAction::SineEaseInOut(float t, float b, float c, float d) {
  // v runs from 0 to 2, and both halves give c/2 at v = 1, so there is no jump. At t = d/4, v =
  // 0.5 gives about 0.354 c, ahead of the linear 0.25 c.
  float v = t / (d / 2);
  if (v < 1) return c / 2 * std::sin(v * kHalfPi) + b;
  return -c / 2 * (std::cos((v - 1) * kHalfPi) - 2) + b;
}

// Four parabolas of equal steepness, each shifted to its own centre, meet at r = 1, where the
// bounces touch the end value. For u = 0.5 the second one gives 7.5625 * 0.04545 * 0.04545 + 0.75,
// about 0.766.
float EaseAction::BounceEaseOut(float t, float b, float c, float d) {
  float u = t / d;
  float r;
  if (u < 0.36363637f) {
    r = 7.5625f * u * u;
  } else if (u < 0.72727275f) {
    u -= 0.54545456f;
    r = 7.5625f * u * u + 0.75f;
  } else if (u < 0.90909094f) {
    u -= 0.8181818f;
    r = 7.5625f * u * u + 0.9375f;
  } else {
    u -= 0.95454544f;
    r = 7.5625f * u * u + 0.984375f;
  }
  return c * r + b;
}

float EaseAction::BackEaseOut(float t, float b, float c, float d) {
  // w runs from -1 to 0. With b = 0 and c = 1 the result peaks near 1.1 at t/d = 0.58, then
  // settles back to 1.
  float w = t / d - 1;
  return c * (w * w * (kBack1 * w + kBack) + 1) + b;
}

float EaseAction::BackEaseIn(float t, float b, float c, float d) {
  float u = t / d;
  return c * u * u * (kBack1 * u - kBack) + b;
}

float EaseAction::CubicEaseOut(float t, float b, float c, float d) {
  float w = t / d - 1;
  return c * (w * w * w + 1) + b;
}

float EaseAction::CubicEaseIn(float t, float b, float c, float d) {
  float u = t / d;
  return c * u * u * u + b;
}

float EaseAction::CubicEaseInOut(float t, float b, float c, float d) {
  float v = t / (d / 2);
  if (v < 1) return c / 2 * v * v * v + b;
  // Moves the second half to [-1, 0], so the cubic flattens out at the end: t = 0.75 d gives v =
  // -0.5 and a result of 0.9375 c above b.
  v -= 2;
  return c / 2 * (v * v * v + 2) + b;
}

}  // namespace sudoku
