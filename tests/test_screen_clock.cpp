// The game clock of the bar counts one second per second of real time: it does not fall behind
// when frames come late, and it does not rush to catch up after a stall.

#include <algorithm>
#include <filesystem>

#include "logic/puzzle_import.h"
#include "platform/window_place.h"
#include "state/custom_puzzles.h"
#include "temp_folder.h"
#include "test_screen_fixture.h"

using namespace screen_test;

namespace {

// The store on a file of its own for one test, closed and removed with its journal afterwards.
struct StoreOnDisk {
  std::filesystem::path file;
  explicit StoreOnDisk(const std::string& name) : file(test_support::TempPath(name + ".sqlite3")) {
    std::filesystem::remove(file);
  }
  ~StoreOnDisk() {
    plat::PrefsStore::Get().Close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
  bool Open() { return plat::PrefsStore::Get().Open(file.string()); }
};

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

TEST_F(ScreenTest, TheClockAloneIsWrittenEveryFiveSecondsAMoveAndQuittingAtOnce) {
  StoreOnDisk disk("clock-commits");
  auto& store = plat::PrefsStore::Get();
  ASSERT_TRUE(disk.Open());
  Open();
  Frames(1);
  uint64_t before = store.DiskWrites();
  float start = GameManager::EasyTime;
  Seconds(20);
  EXPECT_NEAR(GameManager::EasyTime.Get(), start + 20, 1);
  EXPECT_GE(store.DiskWrites() - before, 3u);
  EXPECT_LE(store.DiskWrites() - before, 5u) << "one write per five seconds of ticking, not one per second";
  // A move lands in the frame it is made, with the waiting seconds.
  Block* empty = nullptr;
  for (Block* b : board->blocks)
    if (b->canEdit && b->num == 0 && !empty) empty = b;
  ASSERT_NE(empty, nullptr);
  board->OnBlockClick(empty);
  board->SetNumber(empty->andNum);
  Frames(1);
  EXPECT_EQ(store.PendingWrites(), 0u) << "no move is ever deferred";
  // Quitting writes the seconds that were still waiting.
  Seconds(2);
  EXPECT_GT(store.PendingWrites(), 0u);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.PendingWrites(), 0u);
}

// A custom game's clock and the window's place while it is dragged (a new place every frame)
// change often and matter little: like the Classic clock they wait up to five seconds.
TEST_F(ScreenTest, ACustomClockAndTheDraggedWindowsPlaceAreWrittenEveryFiveSeconds) {
  for (bool custom : {true, false}) {
    SCOPED_TRACE(custom ? "custom clock" : "window place");
    StoreOnDisk disk("waiting-commits");
    auto& store = plat::PrefsStore::Get();
    ASSERT_TRUE(disk.Open());
    if (custom)
      BeginCustomGame(
          logic::ImportPuzzle("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
    Open();
    Frames(1);
    ASSERT_TRUE(store.Commit());
    uint64_t before = store.DiskWrites();
    if (custom) {
      ASSERT_TRUE(GameManager::InCustom());
      float start = GameManager::CustomTime;
      Seconds(20);
      EXPECT_NEAR(GameManager::CustomTime.Get(), start + 20, 1);
    } else {
      menu->PauseGame();  // the clock stands: only the place changes
      Frames(1);
      ASSERT_TRUE(store.Commit());
      before = store.DiskWrites();
      for (int frame = 0; frame < 20 * 60; ++frame) {
        plat::StoreWindowPlace({100 + frame % 300, 80, 400, 800 + frame % 2});
        Frames(1);
      }
    }
    EXPECT_GE(store.DiskWrites() - before, 3u);
    EXPECT_LE(store.DiskWrites() - before, 5u) << "one write per five seconds, not one per frame or second";
    store.Close();
  }
}

// Idle, the window draws one frame a second, and a wake-up may come a hair early: the waiting
// seconds are still written within five seconds, not a frame later.
TEST_F(ScreenTest, AtOneFrameASecondTheClockWaitsNoMoreThanFiveSeconds) {
  StoreOnDisk disk("clock-idle-commits");
  auto& store = plat::PrefsStore::Get();
  ASSERT_TRUE(disk.Open());
  Open();
  Frames(1);
  store.Commit();
  for (double period : {0.999, 1.0, 1.001}) {
    SCOPED_TRACE(period);
    uint64_t writes = store.DiskWrites();
    int sinceWrite = 0, longest = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1, period);
      ++sinceWrite;
      if (store.DiskWrites() != writes) {
        writes = store.DiskWrites();
        longest = std::max(longest, sinceWrite);
        sinceWrite = 0;
      }
    }
    // A write holds the tick of its own frame; the next tick, a frame later, may wait five.
    EXPECT_EQ(longest, 6);
  }
}

}  // namespace
