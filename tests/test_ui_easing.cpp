// Easing curves and the progress driver of the animation components.

#include <gtest/gtest.h>

#include "ui/ease_action.h"
#include "ui/ease_ainmation_drive.h"

using namespace sudoku;

namespace {

constexpr float kTol = 1e-5f;
float Ease(EaseActionMethod m, float x) { return EaseAction::GetEaseAction(m, x); }

TEST(Easing, EveryCurveRunsFromZeroToOne) {
  // Values 0 to 9 are the curves held to both end points; 10 already counts as unknown in a later
  // test.
  for (int m = 0; m <= 9; ++m) {
    auto type = static_cast<EaseActionMethod>(m);
    EXPECT_NEAR(Ease(type, 0), 0, kTol) << m;
    EXPECT_NEAR(Ease(type, 1), 1, kTol) << m;
  }
}

TEST(Easing, ShapesOfTheCurves) {
  EXPECT_LT(Ease(EaseActionMethod::BackEaseIn, 0.2f), 0);   // first moves backwards
  EXPECT_GT(Ease(EaseActionMethod::BackEaseOut, 0.8f), 1);  // overshoots
  // At 4/11 the curve already touches 1, well before its end, so the lower value at 0.5 shows a
  // drop and not a slow climb.
  EXPECT_NEAR(Ease(EaseActionMethod::BounceEaseOut, 4.0f / 11), 1, kTol);
  EXPECT_LT(Ease(EaseActionMethod::BounceEaseOut, 0.5f), 0.9f);  // drops, then bounces back
  EXPECT_GT(Ease(EaseActionMethod::BounceEaseOut, 0.7f), Ease(EaseActionMethod::BounceEaseOut, 0.6f));
  EXPECT_NEAR(Ease(EaseActionMethod::SineEaseInOut, 0.5f), 0.5f, kTol);
  EXPECT_GT(Ease(EaseActionMethod::SineEaseInOut, 0.25f), 0.25f);  // quick first half
  EXPECT_LT(Ease(EaseActionMethod::SineEaseInOut, 0.75f), 0.75f);  // slow start of the second
  EXPECT_NEAR(Ease(EaseActionMethod::CubicEaseInOut, 0.5f), 0.5f, kTol);
  EXPECT_NEAR(Ease(EaseActionMethod::CubicEaseIn, 0.5f), 0.125f, kTol);
  EXPECT_NEAR(Ease(EaseActionMethod::CubicEaseOut, 0.5f), 0.875f, kTol);
}

TEST(Easing, UnknownTypeReturnsItsInput) {
  // -1 and 10 sit just outside the range on either side. The comparison is exact because the input
  // must come back untouched, even below 0 or above 1, so this path may not clamp.
  for (int m : {12, -1, 10})
    for (float x : {-0.5f, 0.3f, 1.7f}) EXPECT_EQ(Ease(static_cast<EaseActionMethod>(m), x), x);
}

TEST(Easing, CurvesHonourStartChangeAndDuration) {
  // A row holds time t, start b, change c and duration d. The cubic ease-in row is 2 + 4 * (1/2)^3
  // = 2.5; the cubic in-out row, at 3/4 of its time, is 8 * (1 - 4 * (1/4)^3) = 7.5.
  struct Case {
    float (*fn)(float, float, float, float);
    float t, b, c, d, want;
  } cases[] = {
      {EaseAction::Linear, 1, 10, 20, 2, 20},
      {EaseAction::CubicEaseIn, 1, 2, 4, 2, 2.5f},
      {EaseAction::CubicEaseInOut, 3, 0, 8, 4, 7.5f},
      {EaseAction::SineEaseOut, 2, 5, 3, 2, 8},
      {EaseAction::SineEaseInOut, 1, 0, 4, 2, 2},
      {EaseAction::BackEaseOut, 4, 1, 2, 4, 3},
      {EaseAction::BounceEaseOut, 3, -1, 2, 3, 1},
  };
  for (auto& c : cases) EXPECT_NEAR(c.fn(c.t, c.b, c.c, c.d), c.want, kTol) << c.t << " " << c.want;
}

TEST(Easing, DriverClampsTheTime) {
  EaseAinmationDrive d(1, 0, 1, EaseActionMethod::CubicEaseIn);
  EXPECT_EQ(d.getProgress(-3), Ease(EaseActionMethod::CubicEaseIn, 0));
  EXPECT_EQ(d.getProgress(7), Ease(EaseActionMethod::CubicEaseIn, 1));
  EXPECT_NEAR(d.getProgress(0.5f), 0.125f, kTol);
  plat::Vec3 v = d.getProgressForVector3(0.5f);
  EXPECT_EQ(v.x, d.getProgress(0.5f));
  EXPECT_EQ(v.y, v.x);
  EXPECT_EQ(v.z, v.x);

  // The curve is applied to the interpolated value; a range of no length counts as done.
  EaseAinmationDrive half(2, 0.5f, 1, EaseActionMethod::Linear);
  // Time 1 of 2 is halfway from 0.5 to 1, which is 0.75, and Linear passes that on unchanged.
  EXPECT_NEAR(half.getProgress(1), 0.75f, kTol);
  EXPECT_EQ(half.startVector, plat::Vec3::All(0.5f));
  EaseAinmationDrive empty(0, 0, 1, EaseActionMethod::Linear);
  // Dividing 0 by a duration of 0 would give NaN, so the driver has to answer with the end value
  // instead.
  EXPECT_EQ(empty.getProgress(0), 1);
}

}  // namespace
