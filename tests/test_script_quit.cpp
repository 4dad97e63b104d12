// A script whose game quits before its last line fails: the lines that never ran checked
// nothing, and a run that passed without them would hide it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/log.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptQuit, AGameThatQuitsBeforeTheLastLineFailsNamingBothLines) {
  fs::path dir = test_support::TempPath("script-quit");
  struct Case {
    const char* script;
    int status;
    const char* says;  // part of the message on stderr ("" for none)
  } cases[] = {
      // The back key on the start screen quits the game.
      {"wait 0.2\nkey back\n", 0, ""},
      {"wait 0.2\nkey back\n\n# only a comment after the quit\n   # and another\n", 0, ""},
      {"wait 0.2\nkey back\nwait 0.5\nexpect pref Hints 1\n", 1,
       "the game quit at line 2 (key back); line 3 (wait 0.5) and the lines after it did not run"},
      {"wait 0.2\nkey back\n# a comment\nexpect pref Hints 1\n", 1,
       "the game quit at line 2 (key back); line 4 (expect pref Hints 1) did not run"},
      // wait-quit: the quit is what the script expects, within the time it gives.
      {"wait 0.2\nkey back\nwait-quit 1\n", 0, ""},
      {"wait 0.2\nkey back\nwait-quit 1\nwait 1\n", 1, "line 4 (wait 1) did not run"},
      {"wait 0.2\nwait-quit 0.5\n", 1, "line 2: wait-quit: the game was still running after 0.5 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "s.script") << c.script;
    app::Options o;
    o.headless = true;
    o.script = (dir / "s.script").string();
    o.dataDir = (dir / "data").string();
    o.now = plat::DateTime{2026, 3, 9, 8, 30, 0};
    o.lang = "en";
    ::testing::internal::CaptureStderr();
    int status = app::RunGame(o);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << err;
    if (*c.says) {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
