// The store on an unlucky disk: full, briefly busy, or holding rows and tables it did not
// write. Nothing the player did may be lost, and the game always starts.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sqlite_fault_vfs.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PrefsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::FreshTestFolder("prefs-faults-");
    path = (dir / "prefs.sqlite3").string();
    plat::SetErrorsToStderr(false);
  }
  void TearDown() override {
    plat::SimulateFullDisk(false);
    plat::OnBusyWait(nullptr);
    store.Close();
    plat::SetErrorsToStderr(true);
    fs::remove_all(dir);
  }
  // Runs SQL on the file through a connection of its own, as an outside tool would.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }
  int CopiesAside() {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir))
      if (std::string name = e.path().filename().string();
          name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
        ++n;
    return n;
  }
  void Reopen() {
    store.Close();
    std::string error;
    ASSERT_TRUE(store.Open(path, &error)) << error;
  }
  fs::path dir;
  std::string path;
  plat::PrefsStore store;
};

TEST_F(PrefsFaults, MovesMadeWhileTheDiskIsFullAreKeptAndSavedWhenSpaceComesBack) {
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  store.SetInt("EasyWrongNumber", 1);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(store.saveProblem(), plat::SaveProblem::None);

  plat::SimulateFullDisk(true);
  for (int move = 0; move < 20; ++move) {
    store.SetString("savedEasyGame", "board after move " + std::to_string(move));
    store.SetInt("move" + std::to_string(move), move);
    EXPECT_FALSE(store.Commit());
  }
  store.DeleteKey("EasyWrongNumber");
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(store.saveProblem(), plat::SaveProblem::DiskFull);
  EXPECT_EQ(store.GetString("savedEasyGame", ""), "board after move 19");  // play goes on

  plat::SimulateFullDisk(false);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.saveProblem(), plat::SaveProblem::None);
  Reopen();
  EXPECT_EQ(store.GetString("savedEasyGame", ""), "board after move 19");
  for (int move = 0; move < 20; ++move) EXPECT_EQ(store.GetInt("move" + std::to_string(move), -1), move);
  EXPECT_FALSE(store.HasKey("EasyWrongNumber"));
}

// On a real full disk a file in WAL mode cannot even be opened once its shared-memory file is
// gone: SQLite calls that a disk I/O error. The player is told the disk is full.
TEST_F(PrefsFaults, AStartOnAFullDiskSaysTheDiskIsFull) {
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  store.SetInt("EasyWin", 2);
  ASSERT_TRUE(store.Commit());
  store.Close();

  plat::SimulateFullDisk(true);
  EXPECT_FALSE(store.Open(path, &error));
  EXPECT_NE(error.find("disk is full"), std::string::npos) << error;
  EXPECT_EQ(CopiesAside(), 0);  // a full disk is no reason to move the file aside

  plat::SimulateFullDisk(false);
  Reopen();
  EXPECT_EQ(store.GetInt("EasyWin", 0), 2);
}

TEST_F(PrefsFaults, AShortOutsideLockDoesNotFailACommit) {
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  // The outside tool finishes while the store waits for it.
  int waits = 0;
  plat::OnBusyWait([&] {
    if (++waits == 1) sqlite3_exec(outside, "COMMIT;", nullptr, nullptr, nullptr);
  });
  store.SetInt("EasyWin", 2);
  EXPECT_TRUE(store.Commit());
  EXPECT_GE(waits, 1);
  sqlite3_close(outside);
  Reopen();
  EXPECT_EQ(store.GetInt("EasyWin", 0), 2);
}

// While saving fails, the retries of the next frames never wait for a lock: an outside tool
// that keeps its write lock (a transaction left open in a terminal) would otherwise stall every
// frame for the busy timeout. The first frame after the tool lets go saves everything.
TEST_F(PrefsFaults, RetriesWhileSavingFailsDoNotWaitForALock) {
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  double now = 0;
  plat::SimulateFullDisk(true);  // saving fails at once, without a wait
  store.SetInt("EasyWin", 2);
  EXPECT_FALSE(store.CommitFrame(now));
  plat::SimulateFullDisk(false);

  sqlite3* outside = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &outside), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outside, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  int waits = 0;
  plat::OnBusyWait([&] { ++waits; });
  for (int frame = 1; frame <= 30; ++frame) {
    store.SetInt("move" + std::to_string(frame), frame);
    EXPECT_FALSE(store.CommitFrame(now += 1.0 / 60));
  }
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(store.saveProblem(), plat::SaveProblem::Other);

  sqlite3_exec(outside, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(outside);
  EXPECT_TRUE(store.CommitFrame(now += 1.0 / 60));
  Reopen();
  EXPECT_EQ(store.GetInt("EasyWin", 0), 2);
  EXPECT_EQ(store.GetInt("move30", 0), 30);
}

TEST_F(PrefsFaults, ATableOfAnotherShapeIsCopiedAsideAndItsReadableRowsKept) {
  Sql("CREATE TABLE prefs(key, type, value);"
      "INSERT INTO prefs VALUES('Hints', 'int', 3), (NULL, 'int', 1), ('NoType', NULL, 2),"
      " ('NoValue', 'int', NULL), ('EasyTime', 'float', 12.5), ('Hints', 'int', 4),"
      " ('SelectMonth', 'string', 'Jan'), ('Odd', 'colour', 'red'), ('Word', 'int', 'seven');");
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  EXPECT_EQ(store.GetInt("Hints", 0), 4);  // the later of two rows of one key
  EXPECT_EQ(store.GetFloat("EasyTime", 0), 12.5f);
  EXPECT_EQ(store.GetString("SelectMonth", ""), "Jan");
  for (const char* skipped : {"NoType", "NoValue", "Odd", "Word"}) EXPECT_FALSE(store.HasKey(skipped)) << skipped;
  EXPECT_EQ(CopiesAside(), 1);

  store.SetInt("EasyWin", 5);
  ASSERT_TRUE(store.Commit());
  Reopen();  // the fresh table is of the right shape: no second copy
  EXPECT_EQ(store.GetInt("EasyWin", 0), 5);
  EXPECT_EQ(store.GetInt("Hints", 0), 4);
  EXPECT_EQ(CopiesAside(), 1);
}

TEST_F(PrefsFaults, RowsOfUnknownTypesOrWrongValuesAreSkipped) {
  Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
      "INSERT INTO prefs VALUES('Hints', 'int', 3), ('Odd', 'colour', 'red'), ('Word', 'int', 'seven'),"
      " ('EasyTime', 'float', 'zz'), ('HardTime', 'float', '12.5x'), ('ExpertTime', 'float', 'NaN'),"
      " ('EasyWin', 'int', 4294967297);");
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  EXPECT_EQ(store.GetInt("Hints", 0), 3);
  // A float row holding words is missing, not a best time of 0; "NaN" is how a NaN is stored.
  // A whole number too large for the game's ints is missing too, not cut to another number (1).
  for (const char* skipped : {"Odd", "Word", "EasyTime", "HardTime", "EasyWin"})
    EXPECT_FALSE(store.HasKey(skipped)) << skipped;
  EXPECT_TRUE(std::isnan(store.GetFloat("ExpertTime", 0)));
  EXPECT_EQ(CopiesAside(), 0);  // a sound table is not copied for a few odd rows
}

// Schema objects the store did not make can refuse every start (a view cannot be dropped as a
// table) or every later commit (a trigger, a unique index): they count as another shape.
TEST_F(PrefsFaults, AViewTriggerOrUniqueIndexOnPrefsIsRebuiltLikeAnotherShape) {
  const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);";
  const struct {
    const char* name;
    std::string sql;
  } cases[] = {
      {"view", "CREATE TABLE kept(key, type, value); INSERT INTO kept VALUES('Hints', 'int', 3);"
               "CREATE VIEW prefs AS SELECT * FROM kept;"},
      {"trigger", table + "INSERT INTO prefs VALUES('Hints', 'int', 3);"
                          "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"},
      {"unique index", table + "INSERT INTO prefs VALUES('Hints', 'int', 3); CREATE UNIQUE INDEX one ON prefs(type);"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.Close();
    fs::remove_all(dir);
    fs::create_directories(dir);
    Sql(c.sql);
    std::string error;
    ASSERT_TRUE(store.Open(path, &error)) << error;
    EXPECT_EQ(store.GetInt("Hints", 0), 3);
    store.SetInt("EasyWin", 5);
    store.SetInt("MediumWin", 6);
    EXPECT_TRUE(store.Commit()) << store.saveError();
    Reopen();
    EXPECT_EQ(store.GetInt("EasyWin", 0), 5);
    EXPECT_EQ(store.GetInt("MediumWin", 0), 6);
    EXPECT_EQ(CopiesAside(), 1);
  }
}

// A store or a log of it that is a symbolic link would write wherever it points: the game
// refuses the folder with a message and leaves the target alone.
TEST_F(PrefsFaults, AStoreThatIsALinkIsRefusedAndItsTargetLeftAlone) {
  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
    SCOPED_TRACE(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(dir / "precious.txt") << "keep me"; }
    fs::create_symlink(dir / "precious.txt", dir / name);
    std::string error;
    EXPECT_FALSE(store.Open(path, &error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    std::ifstream in(dir / "precious.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "keep me");
  }
}

}  // namespace
