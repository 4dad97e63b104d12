// A damaged store file: found when the game opens it or when a commit meets the damage, copied
// aside and rebuilt from every row that still reads, so that the game saves again. A kill at
// any step of that repair leaves files that the next start opens.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/board_json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sqlite_fault_vfs.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A saved game as the game writes it: about 8 kB, most of it on overflow pages.
const std::string kBoard = [] {
  sudoku::DataGame g;
  for (int i = 0; i < 81; ++i) g.blocks.push_back({i % 3 ? 0 : i % 9 + 1, i % 3 != 0, i % 9 + 1, {}});
  return sudoku::WriteBoardJson(g);
}();

class PrefsRepair : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::TempPath("repair-") += ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Fresh();
    plat::SetErrorsToStderr(false);
  }
  void TearDown() override {
    plat::PrefsStore::OnRepairStep(nullptr);
    store.Close();
    plat::SetErrorsToStderr(true);
    fs::remove_all(dir);
  }
  void Fresh() {
    store.Close();
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.sqlite3").string();
  }
  // A game in progress, of the size the game's store has: a few settings and counters on one
  // page, and a board long enough to need overflow pages.
  void WriteGameInProgress() {
    std::string error;
    ASSERT_TRUE(store.Open(path, &error)) << error;
    for (int i = 0; i < 15; ++i) store.SetInt("Counter" + std::to_string(i), i);
    store.SetInt("Hints", 4);
    store.SetFloat("EasyTime", 61.5f);
    store.SetString("InstallGame", "2026_3_1");
    store.SetString("savedEasyGame", kBoard);
    ASSERT_TRUE(store.Commit());
    store.Close();
  }
  void Flip(long offset, unsigned char mask) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(offset);
    char c = 0;
    f.get(c);
    f.seekp(offset);
    f.put(static_cast<char>(c ^ mask));
  }
  static std::string Check(const std::string& file, const char* pragma = "integrity_check") {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, (std::string("PRAGMA ") + pragma + ";").c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      else
        out = sqlite3_errmsg(db);
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
  }
  int CopiesAside() {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) ++n;
    }
    return n;
  }
  // Opens and checks the store as the game does at start; then a move must be saved. The
  // repairs of that start land in `repairs`.
  void StartAndSaveAMove(int move, unsigned* repairs = nullptr) {
    std::string error;
    ASSERT_TRUE(store.Open(path, &error)) << error;
    EXPECT_TRUE(store.CheckFile()) << store.saveError();
    if (repairs) *repairs = store.repairs();
    store.SetInt("Move", move);
    EXPECT_TRUE(store.Commit()) << store.saveError();
    store.Close();
    EXPECT_EQ(Check(path), "ok");
    ASSERT_TRUE(store.Open(path, &error)) << error;
    EXPECT_EQ(store.GetInt("Move", -1), move);
  }
  fs::path dir;
  std::string path;
  plat::PrefsStore store;
};

// One flipped byte in the first data page (offset 4104, the table's first cell pointer) used to
// leave a store that opened but refused every commit; other flips left it playing while its
// integrity check failed. Each is copied aside and rebuilt, and the next move is saved.
TEST_F(PrefsRepair, ADamagedPageIsRebuiltFromTheRowsThatStillReadAndSavesAgain) {
  const struct {
    long offset;
    unsigned char mask;
  } flips[] = {{4104, 0x01}, {4104, 0x04}, {4104, 0x10}, {4104, 0xff}, {4098, 0x40}, {4200, 0x08},
               {8200, 0x02}, {12300, 0x20}, {16390, 0x80}};
  for (const auto& flip : flips) {
    SCOPED_TRACE("offset " + std::to_string(flip.offset) + " mask " + std::to_string(flip.mask));
    Fresh();
    WriteGameInProgress();
    Flip(flip.offset, flip.mask);
    bool damaged = Check(path) != "ok";
    unsigned repairs = 0;
    StartAndSaveAMove(7, &repairs);
    EXPECT_EQ(CopiesAside(), repairs);
    if (damaged) {
      EXPECT_EQ(repairs, 1u);
    }
    EXPECT_EQ(Check(path), "ok");
    store.Close();
  }
}

TEST_F(PrefsRepair, WhatStillReadsIsKeptAndThePlayerIsToldOnce) {
  WriteGameInProgress();
  Flip(4104, 0x04);
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  EXPECT_TRUE(store.CheckFile());
  EXPECT_EQ(store.repairs(), 1u);
  EXPECT_TRUE(store.GetString("savedEasyGame", "") == kBoard);
  EXPECT_EQ(store.GetInt("Hints", 0), 4);
  int kept = 0;
  for (int i = 0; i < 15; ++i) kept += store.GetInt("Counter" + std::to_string(i), -1) == i;
  EXPECT_GE(kept, 14);  // at most the row the flip pointed away from is lost
  store.Close();
  ASSERT_TRUE(store.Open(path, &error)) << error;
  EXPECT_TRUE(store.CheckFile());
  EXPECT_EQ(store.repairs(), 0u) << "a sound file is not repaired again";
  EXPECT_EQ(CopiesAside(), 1);
}

// A flipped letter in the schema ("orphan index") stops every query SQLite could make: the
// rows are read straight from their pages, all of them.
TEST_F(PrefsRepair, ADamagedSchemaLosesNothingTheRowsAreReadFromTheirPages) {
  WriteGameInProgress();
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  size_t name = bytes.find("sqlite_autoindex_prefs_1");
  ASSERT_NE(name, std::string::npos);
  Flip(static_cast<long>(name + 18), 'r' ^ 'q');  // "sqlite_autoindex_pqefs_1"
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  EXPECT_TRUE(store.CheckFile());
  EXPECT_EQ(store.repairs(), 1u);
  EXPECT_TRUE(store.GetString("savedEasyGame", "") == kBoard);
  EXPECT_EQ(store.GetInt("Hints", 0), 4);
  EXPECT_EQ(store.GetFloat("EasyTime", 0), 61.5f);
  EXPECT_EQ(store.GetString("InstallGame", ""), "2026_3_1");
  for (int i = 0; i < 15; ++i) EXPECT_EQ(store.GetInt("Counter" + std::to_string(i), -1), i);
  store.Close();
  EXPECT_EQ(Check(path), "ok");
}

// A commit that meets a damaged file ("database disk image is malformed") is treated the same
// way: nothing written this run is lost, and the commit lands in the rebuilt file.
TEST_F(PrefsRepair, ACommitThatMeetsDamageRebuildsTheFileWithEveryChange) {
  WriteGameInProgress();
  std::string error;
  ASSERT_TRUE(store.Open(path, &error)) << error;
  ASSERT_TRUE(store.CheckFile());
  store.SetInt("Hints", 9);
  store.DeleteKey("Counter3");
  plat::SimulateDamageAtNextWrite();
  EXPECT_TRUE(store.Commit()) << store.saveError();
  EXPECT_EQ(store.repairs(), 1u);
  EXPECT_EQ(store.saveProblem(), plat::SaveProblem::None);
  store.SetInt("Move", 1);
  EXPECT_TRUE(store.Commit());
  store.Close();
  EXPECT_EQ(Check(path), "ok");
  ASSERT_TRUE(store.Open(path, &error)) << error;
  EXPECT_EQ(store.GetInt("Hints", 0), 9);
  EXPECT_EQ(store.GetInt("Move", 0), 1);
  EXPECT_FALSE(store.HasKey("Counter3"));
  EXPECT_EQ(store.GetInt("Counter4", 0), 4);
  EXPECT_TRUE(store.GetString("savedEasyGame", "") == kBoard);
  EXPECT_EQ(CopiesAside(), 1);
}

// With a fixed clock every copy would get the same name: each gets its own.
TEST_F(PrefsRepair, RepairsInTheSameSecondKeepEachCopy) {
  for (int start = 1; start <= 3; ++start) {
    store.Close();
    { std::ofstream(path, std::ios::trunc) << "this is not a database, it is a shopping list"; }
    StartAndSaveAMove(start);
    EXPECT_EQ(CopiesAside(), start);
  }
}

// Each kind of damaged file, killed between any two steps of its repair (a child process that
// ends at once, leaving the files as they are): the next start plays and keeps what read.
TEST_F(PrefsRepair, AKillBetweenAnyTwoStepsOfARepairLeavesAFileTheNextStartOpens) {
  enum Kind { kDamagedPage, kNotADatabase };
  for (Kind kind : {kDamagedPage, kNotADatabase}) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE((kind == kDamagedPage ? "damaged page, killed before step " : "not a database, killed before step ") +
                   std::to_string(step));
      Fresh();
      WriteGameInProgress();
      if (kind == kDamagedPage) {
        Flip(4104, 0x04);
      } else {
        std::ofstream(path, std::ios::trunc) << "this is not a database, it is a shopping list";
      }
      std::fflush(nullptr);
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        plat::PrefsStore::OnRepairStep([step](int at) {
          if (at == step) ::_exit(42);
        });
        plat::PrefsStore inChild;
        inChild.Open(path);
        inChild.CheckFile();
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      bool killed = WEXITSTATUS(status) == 42;
      StartAndSaveAMove(step);
      EXPECT_GE(CopiesAside(), 1);
      if (kind == kDamagedPage) {
        EXPECT_EQ(store.GetInt("Hints", 0), 4);
      }
      store.Close();
      if (!killed) break;  // the repair has fewer steps than this
    }
  }
}

}  // namespace
