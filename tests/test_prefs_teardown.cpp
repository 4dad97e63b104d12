// Tearing down the store never throws: its last commit may fail and log, and a log listener
// that throws must not turn the end of the game into a crash.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "platform/log.h"
#include "platform/prefs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

TEST(PrefsTeardown, AFailedLastCommitWhoseLogThrowsDoesNotEscapeTheDestructor) {
  fs::path dir = test_support::FreshTempFolder("prefs-teardown");
  auto path = (dir / "prefs.sqlite3").string();
  plat::SetErrorsToStderr(false);
  int listener = plat::AddLogListener([](const std::string&, const std::string&, plat::LogKind kind) {
    if (kind == plat::LogKind::Error) throw std::runtime_error("listener gave up");
  });
  sqlite3* other = nullptr;
  {
    plat::PrefsStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("EasyWin", 1);
    // Another writer holds the file, so the final commit fails and logs an error.
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  }  // the destructor runs here; an exception out of it would end the program
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  plat::RemoveLogListener(listener);
  plat::SetErrorsToStderr(true);
  fs::remove_all(dir);
}
