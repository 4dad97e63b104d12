// A damaged row of the level last loaded (not a valid -1) beside an intact saved game: the game
// is continued, its level found again from the board, and the row written anew.

#include <sqlite3.h>

#include "test_board_fixture.h"

using namespace board_test;

namespace {

class BoardDamagedRow : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    path = (dataDir / "prefs.sqlite3").string();
    ASSERT_TRUE(plat::PrefsStore::Get().Open(path));
  }
  void TearDown() override {
    plat::PrefsStore::Get().Close();
    BoardTest::TearDown();
  }
  // The game quits; a row is changed on the disk; the game starts again on the same store.
  void RestartWith(const std::string& sql) {
    auto& store = plat::PrefsStore::Get();
    store.Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(store.Open(path));
    manager->widget()->Destroy();
    Frames(1);
    BuildBoard();
    Frames(2);
    errors.clear();
    manager->LoadAtStart();
    Seconds(1.2);
  }
  std::string path;
};

TEST_F(BoardDamagedRow, AnUnreadableLastLoadedRowDoesNotThrowAwayAnIntactSavedGame) {
  for (const char* damage : {"UPDATE prefs SET value = 'x' WHERE key = 'LastLoadedEasy';",
                             "UPDATE prefs SET type = 'float' WHERE key = 'LastLoadedEasy';",
                             "UPDATE prefs SET value = 4294967297 WHERE key = 'LastLoadedEasy';"}) {
    SCOPED_TRACE(damage);
    StartEasy(1);
    Right(3);
    RestartWith(damage);
    EXPECT_EQ(Cell(3)->num, Solution(3)) << "the saved game goes on";
    EXPECT_EQ(Cell(4)->num, 0);
    EXPECT_EQ(manager->currentLevel, 1) << "its level, found again from its board";
    EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 1);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("LastLoadedEasy"), std::string::npos) << errors.back();
  }
}

TEST_F(BoardDamagedRow, AValidMinusOneOrADamagedBoardStillStartsANewGame) {
  StartEasy(1);
  Right(3);
  RestartWith("UPDATE prefs SET value = -1 WHERE key = 'LastLoadedEasy';");
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0) << "-1 is before the first game: level 0 begins";
  EXPECT_EQ(Cell(0)->num, 0);

  Right(0);
  RestartWith("UPDATE prefs SET value = 'x' WHERE key = 'LastLoadedEasy';"
              "UPDATE prefs SET value = '{\"blocks\":' WHERE key = 'savedEasyGame';");
  EXPECT_EQ(GameManager::LastEasyLoaded.Get(), 0) << "nothing to continue: a new game from the start";
  EXPECT_EQ(Cell(0)->num, 0);
}

}  // namespace
