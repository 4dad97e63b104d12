#pragma once

// Easing curves of the frame-stepped widget animations, in single precision. Each curve takes
// (t, b, c, d): elapsed time, start value, total change, duration.

#include <cstdint>

namespace sudoku {

enum class EaseActionMethod : int32_t {
  Linear = 0,
  SineEaseIn = 1,
  SineEaseOut = 2,
  SineEaseInOut = 3,
  BounceEaseOut = 4,
  BackEaseOut = 5,
  BackEaseIn = 6,
  CubicEaseOut = 7,
  CubicEaseIn = 8,
  CubicEaseInOut = 9,
};

class EaseAction {
 public:
  // The curve at x with b = 0, c = 1, d = 1. A type outside 0..9 returns x unchanged.
  static float GetEaseAction(EaseActionMethod ease_type, float x);

  static float Linear(float t, float b, float c, float d);
  static float SineEaseIn(float t, float b, float c, float d);
  static float SineEaseOut(float t, float b, float c, float d);
  static float SineEaseInOut(float t, float b, float c, float d);
  static float BounceEaseOut(float t, float b, float c, float d);
  static float BackEaseOut(float t, float b, float c, float d);
  static float BackEaseIn(float t, float b, float c, float d);
  static float CubicEaseOut(float t, float b, float c, float d);
  static float CubicEaseIn(float t, float b, float c, float d);
  static float CubicEaseInOut(float t, float b, float c, float d);
};

}  // namespace sudoku
