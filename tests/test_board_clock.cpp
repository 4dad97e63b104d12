// The clock of a game as the game screen ticks it: reset by a new board, frozen while paused and
// once the board is finished, continued after a restart.

#include "screens/main_menu.h"
#include "test_board_fixture.h"

using namespace board_test;

namespace {

class BoardClock : public BoardTest {
 protected:
  void StartScreen() {
    menu = root->CreateChild("Menu")->AddComponent<MainMenu>();
    Frames(1);
    Seconds(1.2);  // start-up: the first Easy game and its new-board animation
  }
  float Time() { return GameManager::EasyTime; }
  MainMenu* menu = nullptr;
};

TEST_F(BoardClock, TicksWhilePlayingAndFreezesWhilePausedOrFinished) {
  StartScreen();
  ASSERT_EQ(GameManager::LastEasyLoaded.Get(), 0);
  float t0 = Time();
  EXPECT_LE(t0, 2);  // reset by the new level
  Seconds(10);
  EXPECT_NEAR(Time(), t0 + 10, 1);
  GameManager::IsGamePause = true;
  float paused = Time();
  Seconds(60);
  EXPECT_EQ(Time(), paused);
  menu->ResumeGame();
  Seconds(5);
  EXPECT_NEAR(Time(), paused + 5, 1);
  // A new board starts the clock over; its animation holds it for about half a second.
  GameManager::EasyTime = 300;
  menu->RestartGame();
  EXPECT_EQ(Time(), 0);
  Seconds(0.4);
  EXPECT_LE(Time(), 1);
  // The finished board stops the clock before the celebration pauses the game.
  for (int i : kEasy0Empty) Right(i);
  ASSERT_TRUE(manager->winBooked());
  float won = Time();
  Seconds(1.5);
  EXPECT_EQ(Time(), won);
}

// Behind the pause window the clock's waits do not wake an idle window: it may sleep until the
// player comes back, and the second after that counts in full, not the sleep.
TEST_F(BoardClock, AWindowThatSleptThroughThePauseCountsNoSecondForTheSleep) {
  StartScreen();
  Seconds(3);
  GameManager::IsGamePause = true;
  Seconds(2);
  float paused = Time();
  EXPECT_GE(plat::Scheduler::Get().RealSecondsUntilNextDue(), 1e8) << "the standing clock wakes nothing";
  Frames(1, 3600);  // an hour asleep behind the pause window
  EXPECT_EQ(Time(), paused);
  menu->ResumeGame();
  Frames(1);
  EXPECT_EQ(Time(), paused) << "resuming counts no second at once";
  Seconds(0.9);
  EXPECT_EQ(Time(), paused);
  Seconds(0.2);
  EXPECT_EQ(Time(), paused + 1);
  Seconds(4);
  EXPECT_EQ(Time(), paused + 5);
}

}  // namespace
