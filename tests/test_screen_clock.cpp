// The game clock of the bar counts one second per second of real time: it does not fall behind
// when frames come late, and it does not rush to catch up after a stall.

#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

TEST_F(ScreenTest, TheClockKeepsItsCadenceWithLateFramesAndSkipsAStall) {
  Open();
  float start = GameManager::EasyTime;
  Frames(100, 0.3);  // 30 s in frames that never land on a whole second
  EXPECT_NEAR(GameManager::EasyTime.Get(), start + 30, 1);

  float before = GameManager::EasyTime;
  Frames(1, 10.0);  // the game stood still for ten seconds
  EXPECT_EQ(GameManager::EasyTime.Get(), before + 1);
  Seconds(3);
  EXPECT_NEAR(GameManager::EasyTime.Get(), before + 4, 1);
}

}  // namespace
