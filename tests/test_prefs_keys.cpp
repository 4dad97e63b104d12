// The preference facade: keys, defaults, encodings and composed keys.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "temp_folder.h"
#include "temp_folder.h"

using namespace sudoku;
namespace fs = std::filesystem;

namespace {

// Checks how preference fields map to stored keys and text, first against an in-memory store, then
// against files on disk. The fixture's tests write through a field and look at the raw value, or
// plant a raw value and read it through the field. Store, clock and links are shared by the whole
// process, so a test that changes the clock, a link or the wait rule puts it back.
class PrefsKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    // The day is fixed because some keys contain it: the tables below expect 2026_1_5.
    plat::Clock::Get().SetVirtual({2026, 1, 5, 10, 0, 0});
  }
  void TearDown() override { plat::Clock::Get().SetReal(); }
  // An absent key becomes visible text, so a wrong key fails with a readable message rather than
  // on an empty optional.
  static std::string Stored(const std::string& key) {
    return plat::PrefsStore::Get().DebugValue(key).value_or("<missing>");
  }
};

TEST_F(PrefsKeys, DefaultsWhileMissing) {
  EXPECT_TRUE(GameManager::IsClassic);
  EXPECT_TRUE(GameManager::IsSound);
  EXPECT_TRUE(GameManager::MistakesLimit);
  EXPECT_EQ(GameManager::LastEasyLoaded, -1);
  EXPECT_EQ(GameManager::LastLoaded, -1);
  EXPECT_EQ(GameManager::AllAward, -1);
  EXPECT_EQ(GameManager::Hints, 1);
  EXPECT_EQ(GameManager::LongTime.Get(), "0");
  EXPECT_EQ(GameManager::HardTiem.Get(), 0.0f);
  // The default is the largest finite float, so no finite time compares as worse than a missing
  // record.
  EXPECT_EQ(GameManager::EasyHighScoreTime.Get(), 3.4028235e38f);
  EXPECT_TRUE(GameManager::SavedEasyGame.Get().blocks.empty());
  EXPECT_EQ(GameMaster::PhaseNum(), 0);
}

// Keys are spelled out because they can differ from the field's name: LastMediumLoaded is stored
// as LastLoadedMedium. A changed key would leave values already saved unread.
TEST_F(PrefsKeys, WritesLandUnderTheirExactKeys) {
  struct Case {
    std::function<void()> write;
    const char* key;
    const char* value;
  } cases[] = {
      {[] { GameManager::HardTiem = 12.5f; }, "HardTiem", "12.5"},
      {[] { GameManager::IsGamePause = false; }, "isGamePause", "0"},
      {[] { GameManager::IsSound = true; }, "isSound", "1"},
      {[] { GameManager::LastMediumLoaded = 7; }, "LastLoadedMedium", "7"},
      {[] { GameManager::EasyHighScoreTime = 61; }, "EasyHighScore", "61"},
      {[] { GameManager::DayOpenGame += 1; }, "DayOpenGame2026_1_5", "1"},
      {[] { GameManager::ShowFiveStart = 1; }, "2026_1_5ShowFiveStart", "1"},
      {[] { GameMaster::SetPhaseNum(2); }, "GameInitMode", "2"},
      {[] { GameManager::SelectedTheme = 3; }, "SelectedTheme", "3"},
      {[] { GameManager::Install = 1; }, "install", "1"},
  };
  for (auto& c : cases) {
    c.write();
    EXPECT_EQ(Stored(c.key), c.value) << c.key;
  }
}

TEST_F(PrefsKeys, OnlyOneReadsTrue) {
  auto& s = plat::PrefsStore::Get();
  // Truth is "equals 1", not C++'s "not zero", so 2 and -1 read false. The default here is true,
  // so each false must come from the stored number.
  for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    s.SetInt("MistakesLimit", stored);
    EXPECT_EQ(GameManager::MistakesLimit.Get(), expected) << stored;
  }
  s.SetString("HighlightDuplicate", "1");  // a key of another type reads as missing
  EXPECT_TRUE(GameManager::HighlightDuplicate);
  // The text "2" is not parsed as a number; the integer field gives its default, 0.
  s.SetString("EasyWrongNumber", "2");
  EXPECT_EQ(GameManager::EasyWrongNumber, 0);
}

TEST_F(PrefsKeys, ComposedKeysFollowTheirSourceAtEachAccess) {
  // The key is built from GameMode on each access: 2 selects the suffix Hard, and changing the
  // mode redirects the same field to another key.
  GameManager::GameMode = 2;
  GameManager::HighScoreTime = 90;
  EXPECT_EQ(Stored("HighScoreHard"), "90");
  GameManager::GameMode = 7;  // outside the enumeration: its digits
  GameManager::HighScoreTime = 10;
  EXPECT_EQ(Stored("HighScore7"), "10");

  GameManager::Index = 41;
  GameManager::AllAward = 1;
  EXPECT_EQ(Stored("AllAward41"), "1");

  auto wired = GameManager::links.CurrentLevel;
  GameManager::links.CurrentLevel = [] { return 12; };
  // Appending to a missing value starts from empty text, so exactly "1" is stored.
  GameManager::CurrentGameFail += "1";
  EXPECT_EQ(Stored("CurrentGameFail12"), "1");
  GameManager::links.CurrentLevel = wired;

  // Just before and just after local midnight address two different keys.
  plat::Clock::Get().SetVirtual({2026, 3, 8, 23, 59, 59});
  GameManager::DayStartGame = 4;
  // 23:59:59 plus two seconds is 00:00:01 on 9 March. The new day's counter reads 0 while the 4
  // stays under the old day's key.
  plat::Clock::Get().Advance(2);
  EXPECT_EQ(DayStamp(), "2026_3_9");
  EXPECT_EQ(GameManager::DayStartGame, 0);
  EXPECT_EQ(Stored("DayStartGame2026_3_8"), "4");
}

TEST_F(PrefsKeys, UnreadableBoardReadsEmptyAndSaysSo) {
  plat::SetErrorsToStderr(false);
  plat::PrefsStore::Get().SetString("savedHardGame", "{\"blocks\":[{\"num\":");
  DataGame g;
  std::string error;
  EXPECT_FALSE(GameManager::SavedHardGame.TryGet(g, &error));
  EXPECT_TRUE(g.blocks.empty());
  // The message must name the key, since that is what tells which saved board failed to parse.
  EXPECT_NE(error.find("savedHardGame"), std::string::npos) << error;
  plat::SetErrorsToStderr(true);
}

// Seconds of a clock may wait five seconds for the next frame's commit; a loop about to sleep
// past that writes them first, so that a still screen holds nothing unsaved while it sleeps.
TEST_F(PrefsKeys, WaitingChangesAreWrittenBeforeALongerSleep) {
  auto& store = plat::PrefsStore::Get();
  fs::path file = test_support::TempPath("sleep-commit.sqlite3");
  ASSERT_TRUE(store.Open(file.string()));
  store.SetMayWait({"clock"}, 5.0);
  store.SetFloat("clock", 1);
  store.CommitFrame(100);
  ASSERT_EQ(store.PendingWrites(), 1u) << "may wait";
  struct {
    double now, sleep;
    size_t pending;
  } steps[] = {{100, 1.0, 1}, {101, 3.5, 1}, {102, 3.5, 0}};
  // The change may wait from 100 until 105. Sleeping 1 s at 100 ends at 101, and 3.5 s at 101 ends
  // at 104.5, so both leave it pending; 3.5 s at 102 ends at 105.5, past the limit, so it is
  // written first.
  for (const auto& step : steps) {
    store.CommitBeforeSleep(step.now, step.sleep);
    EXPECT_EQ(store.PendingWrites(), step.pending) << "at " << step.now << " sleeping " << step.sleep;
  }
  store.SetFloat("clock", 2);
  store.CommitFrame(110);
  store.CommitBeforeSleep(110, INFINITY);
  EXPECT_EQ(store.PendingWrites(), 0u) << "sleeping until input";
  // Drops the wait rule from the shared store, so later tests commit "clock" without delay.
  store.SetMayWait({}, 0);
  store.Close();
  // SQLite may leave these side files in WAL mode; removing one that does not exist is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

// Fractions are cut, not rounded: 75.9 gives 01 : 15. Hours appear from 3600 on. Huge values show
// single-precision rounding: 3.5e18 / 3600 is about 972222222222222, whose nearest float is
// 972222218895360.
TEST(TimeString, Table) {
  struct {
    double t;
    const char* text;
  } cases[] = {{0, "00 : 00"},          {75.9, "01 : 15"},         {59.99, "00 : 59"},
               {3599.5, "59 : 59"},     {3600, "01 : 00 : 00"},    {3725, "01 : 02 : 05"},
               {360000, "100 : 00 : 00"}, {-5, "-01 : -05"},
               {3.5e18, "972222218895360 : 08 : 44"}, {3.6e18, "1000000054099968 : 24 : 56"},
               {3.4028235e38, "94522872085553953757753833351544832 : 24 : 00"}, {std::nan(""), "00 : 00"}};
  for (auto& c : cases) EXPECT_EQ(GameManager::GetTimeString(c.t), c.text) << c.t;
}

TEST(DayStampText, NoLeadingZeros) {
  for (auto [d, text] : {std::pair{plat::DateTime{2026, 3, 9, 0, 0, 0}, "2026_3_9"},
                         {plat::DateTime{2026, 12, 31, 23, 59, 59}, "2026_12_31"}}) {
    plat::Clock::Get().SetVirtual(d);
    EXPECT_EQ(DayStamp(), text);
  }
  plat::Clock::Get().SetReal();
}

// The store on disk: one transaction per commit, no write for an unchanged value, reopen.
TEST(PrefsFile, CommitsAndReopens) {
  fs::path dir = test_support::FreshTempFolder("prefs-file");
  auto path = (dir / "prefs.sqlite3").string();
  auto& s = plat::PrefsStore::Get();
  ASSERT_TRUE(s.Open(path));
  s.SetInt("EasyWin", 3);
  s.SetFloat("EasyTime", 42.5f);
  s.SetString("LongTime", "17");
  s.SetFloat("GameTime", std::nanf(""));  // SQLite cannot hold a NaN as a number
  EXPECT_EQ(s.PendingWrites(), 4u);
  ASSERT_TRUE(s.Commit());
  auto writes = s.DiskWrites();
  s.SetInt("EasyWin", 3);  // unchanged
  // NaN never equals itself, so a plain comparison would count this as a change and write it again
  // on every commit.
  s.SetFloat("GameTime", std::nanf(""));
  s.Commit();
  EXPECT_EQ(s.DiskWrites(), writes);
  s.Close();
  // Reopening makes the following reads come from the file, not from values held in memory.
  ASSERT_TRUE(s.Open(path));
  EXPECT_EQ(s.GetInt("EasyWin", 0), 3);
  EXPECT_EQ(s.GetFloat("EasyTime", 0), 42.5f);
  EXPECT_EQ(s.GetString("LongTime", ""), "17");
  EXPECT_TRUE(std::isnan(s.GetFloat("GameTime", 0)));
  EXPECT_EQ(s.GetInt("LongTime", -4), -4);  // another type: the default
  s.Close();
  fs::remove_all(dir);
}

TEST(PrefsFile, CorruptFileIsMovedAsideNotLost) {
  fs::path dir = test_support::FreshTempFolder("prefs-corrupt");
  auto path = (dir / "prefs.sqlite3").string();
  { std::ofstream(path) << "this is not a database, it is a shopping list"; }
  plat::SetErrorsToStderr(false);
  auto& s = plat::PrefsStore::Get();
  // Opening must succeed despite the unreadable content, leaving an empty store that still accepts
  // commits.
  ASSERT_TRUE(s.Open(path));
  plat::SetErrorsToStderr(true);
  EXPECT_EQ(s.GetInt("EasyWin", 0), 0);
  s.SetInt("EasyWin", 1);
  EXPECT_TRUE(s.Commit());
  s.Close();
  int aside = 0;
  // The damaged file is kept in the same folder under a name containing ".corrupt-", and one
  // opening must leave exactly one such copy.
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
  EXPECT_EQ(aside, 1);
  fs::remove_all(dir);
}

}  // namespace
