/*
 * Clamps elapsed time to a fraction of maxTime, interpolates between the start and end numbers,
 * and feeds that value to the chosen easing curve. The curve shapes the interpolated value, not
 * the fraction: with CubicEaseIn, a range of 0.5 to 1 starts at 0.125, not at 0.5.
 */
#include "ui/ease_ainmation_drive.h"

#include <algorithm>

namespace sudoku {

EaseAinmationDrive::EaseAinmationDrive(float maxTime, float startNum, float overNum, EaseActionMethod easeType)
    : maxTime(maxTime),
      startNum(startNum),
      overNum(overNum),
      startVector(plat::Vec3::All(startNum)),
      overVector(plat::Vec3::All(overNum)),
      easeType(easeType) {}

// Share of the range reached at `time`; a range of no length counts as finished.
float EaseAinmationDrive::Fraction(float time) const {
  // The negated test also catches NaN, and it keeps the division below from dividing by zero.
  if (!(maxTime > 0)) return 1;
  return std::clamp(time, 0.0f, maxTime) / maxTime;
}

float EaseAinmationDrive::getProgress(float time) const {
  float x = startNum + Fraction(time) * (overNum - startNum);
  return EaseAction::GetEaseAction(easeType, x);
}

plat::Vec3 EaseAinmationDrive::getProgressForVector3(float time) const {
  float f = Fraction(time);
  auto axis = [&](float s, float o) { return EaseAction::GetEaseAction(easeType, s + f * (o - s)); };
  return {axis(startVector.x, overVector.x), axis(startVector.y, overVector.y), axis(startVector.z, overVector.z)};
}

}  // namespace sudoku
