#pragma once

// Turns the elapsed time of one animation run into an eased progress value.

#include "platform/geometry.h"
#include "ui/ease_action.h"

namespace sudoku {

class EaseAinmationDrive {
 public:
  float maxTime = 1;
  float startNum = 0;
  float overNum = 1;
  plat::Vec3 startVector{};
  plat::Vec3 overVector{1, 1, 1};
  EaseActionMethod easeType = EaseActionMethod::Linear;

  EaseAinmationDrive(float maxTime, float startNum, float overNum, EaseActionMethod easeType);

  // The curve at the value interpolated from startNum to overNum by time / maxTime, with the
  // time clamped to [0, maxTime].
  float getProgress(float time) const;
  // The same per axis, from startVector to overVector.
  plat::Vec3 getProgressForVector3(float time) const;

 private:
  float Fraction(float time) const;
};

}  // namespace sudoku
