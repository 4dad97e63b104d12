// Command line and script parsing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/clipboard_commands.h"
#include "app/command_line.h"
#include "app/command_table.h"
#include "app/dev_host.h"
#include "app/game_commands.h"
#include "app/script_runner.h"
#include "app/shot_command.h"
#include "platform/links.h"
#include "unset_links.h"

namespace {

// Every row parses into a fresh Options and error string, so nothing carries over from one row to
// the next.
TEST(CommandLine, GoodAndBadArguments) {
  struct Case {
    std::vector<const char*> argv;
    bool ok;
    // A fragment the error must contain. The good row's "" is found at position 0 of any string,
    // so that row places no demand on the error text.
    const char* errorPart;
  } cases[] = {
      {{"sudoku", "--headless", "--now", "2026-01-05T10:00:00", "--lang", "zh", "--window", "600x1000"}, true, ""},
      {{"sudoku", "--frobnicate"}, false, "unknown argument"},
      {{"sudoku", "--data-dir"}, false, "missing value"},
      {{"sudoku", "--now", "2026-02-30T10:00:00"}, false, "--now"},
      {{"sudoku", "--now", "yesterday"}, false, "--now"},
      {{"sudoku", "--now", "0000-01-01T00:00:00"}, false, "1970"},
      {{"sudoku", "--now", "-001-01-01T00:00:00"}, false, "--now"},
      {{"sudoku", "--now", "1969-12-31T23:59:59"}, false, "1970"},
      {{"sudoku", "--lang", "fr"}, false, "--lang"},
      {{"sudoku", "--window", "huge"}, false, "--window"},
      {{"sudoku", "--ad-seconds", "-1"}, false, "--ad-seconds"},
  };
  for (auto& c : cases) {
    app::Options o;
    std::string error;
    bool ok = app::ParseCommandLine(static_cast<int>(c.argv.size()), c.argv.data(), o, &error);
    EXPECT_EQ(ok, c.ok) << c.argv[1];
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    // These values belong to the single good row; another good row with a different language,
    // window or date would fail here.
    if (c.ok) {
      EXPECT_TRUE(o.headless);
      EXPECT_EQ(o.lang, "zh");
      EXPECT_EQ(o.windowWidth, 600);
      // The date is optional, so it has to be checked before it is dereferenced; a failed ASSERT
      // leaves the whole test, not just this row.
      ASSERT_TRUE(o.now.has_value());
      EXPECT_EQ(o.now->day, 5);
    }
  }
}

TEST(CommandLine, AdvertisementCardsAreOffUnlessAskedForAndHelpExplainsEveryOption) {
  app::Options o;
  std::string error;
  const char* none[] = {"sudoku"};
  ASSERT_TRUE(app::ParseCommandLine(1, none, o, &error));
  EXPECT_EQ(o.adSeconds, 0) << "a window shows no advertisement cards by default";
  EXPECT_FALSE(o.banner) << "nor the banner strip";
  EXPECT_FALSE(o.windowGiven);
  const char* some[] = {"sudoku", "--ad-seconds", "2.5", "--banner", "--window", "1280x800"};
  // Parsed into the same Options as before, so the defaults have to be checked above this call.
  // The count 6 must match the array.
  ASSERT_TRUE(app::ParseCommandLine(6, some, o, &error));
  EXPECT_EQ(o.adSeconds, 2.5);
  EXPECT_TRUE(o.banner);
  EXPECT_TRUE(o.windowGiven);
  std::string help = app::HelpText();
  // Option names are searched with a space after them, so "--now" is not satisfied by a longer
  // option that merely starts the same way; the other words are searched as they stand.
  for (const char* part : {"--data-dir", "--headless", "--script", "--now", "--lang", "--window", "--ad-seconds",
                           "--banner", "--version", "dev host", "host-calls.jsonl", "host-config.json"})
    EXPECT_NE(help.find(std::string(part) + (part[0] == '-' ? " " : "")), std::string::npos) << part;
}

// The README shows `sudoku --help` between two markers; both come from the same tables.
TEST(CommandLine, TheReadmeShowsTheHelpAsTheGamePrintsIt) {
  std::ifstream in(std::filesystem::path(SUDOKU_DATA_DIR).parent_path() / "README.md");
  ASSERT_TRUE(in);
  std::stringstream all;
  all << in.rdbuf();
  const std::string readme = all.str();
  // The markers take in the code fences and their newlines, so what lies between them must equal
  // the help byte for byte, its last newline included.
  const std::string open = "<!-- sudoku --help -->\n```\n", close = "```\n<!-- end of sudoku --help -->";
  auto from = readme.find(open), to = readme.find(close);
  // Both markers must be found before the cut: npos plus the marker's length would wrap round to a
  // small offset and compare the wrong text.
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_EQ(readme.substr(from + open.size(), to - from - open.size()), app::HelpText())
      << "paste the output of build-test/sudoku --help into the README";

  app::Options o;
  const char* shortForm[] = {"sudoku", "-h"};
  ASSERT_TRUE(app::ParseCommandLine(2, shortForm, o, nullptr));
  EXPECT_TRUE(o.help);
}

// Every registered command has help, and every command in the help is registered.
TEST(CommandLine, HelpListsEveryScriptCommand) {
  // Names() reads what has been registered, so all five groups go in first; a group left out would
  // show up as help without a command.
  app::RegisterCoreCommands();
  app::RegisterHostCommands();
  app::RegisterShotCommand();
  app::RegisterGameCommands();
  app::RegisterClipboardCommands();
  std::set<std::string> helped;
  // The first word of a usage line is the command. Without a space find gives npos and the whole
  // line is taken; a command with several usage lines counts once in the set.
  for (const auto& line : app::ScriptCommandHelp()) helped.insert(line.usage.substr(0, line.usage.find(' ')));
  auto names = app::ScriptRunner::Names();
  EXPECT_EQ(helped, std::set<std::string>(names.begin(), names.end()));
}

TEST(CommandLine, VersionIsAskedForAndPrintedWithTheName) {
  app::Options o;
  std::string error;
  const char* argv[] = {"sudoku", "--version"};
  ASSERT_TRUE(app::ParseCommandLine(2, argv, o, &error));
  EXPECT_TRUE(o.version);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(app::VersionText().rfind("sudoku ", 0), 0u) << app::VersionText();
  EXPECT_EQ(app::VersionText().back(), '\n');
}

TEST(Script, TokensAndLineNumberedFailures) {
  std::vector<std::string> t;
  std::string error;
  ASSERT_TRUE(app::ScriptRunner::Tokenize("expect ModeLabel text \"Easy  mode\" # note", t, &error));
  EXPECT_EQ(t, (std::vector<std::string>{"expect", "ModeLabel", "text", "Easy  mode"}));
  // An empty pair of quotes is a token of its own, so a script can expect an empty text.
  ASSERT_TRUE(app::ScriptRunner::Tokenize("expect X text \"\"", t, &error));
  EXPECT_EQ(t.back(), "");
  EXPECT_FALSE(app::ScriptRunner::Tokenize("expect X text \"open", t, &error));

  app::RegisterCoreCommands();
  app::ScriptRunner r;
  EXPECT_FALSE(r.LoadText("wait 1\n\n# comment\nfly away\n", &error));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;

  ASSERT_TRUE(r.LoadText("wait 0.05\nwait nope\n", &error));
  int frames = 0;
  while (r.Step() == app::ScriptRunner::Status::Running) ++frames;
  EXPECT_EQ(frames, 3);
  EXPECT_NE(r.failure().find("line 2"), std::string::npos) << r.failure();
}

TEST(Script, ACallThroughAnUnsetLinkFailsTheScriptAtTheCommandThatLedToIt) {
  app::RegisterCoreCommands();
  UnsetLinkCatcher unset;
  app::ScriptRunner r;
  std::string error;
  ASSERT_TRUE(r.LoadText("wait 0.02\nwait 1\n", &error));
  EXPECT_EQ(r.Step(), app::ScriptRunner::Status::Running);
  std::function<void()> never;
  plat::Call{never};  // as a frame of the first command would
  // The call itself does not end the test; the failure surfaces at the next step, charged to the
  // waiting command and naming the source file of the call.
  EXPECT_EQ(r.Step(), app::ScriptRunner::Status::Failed);
  EXPECT_NE(r.failure().find("line 1: wait: a call through an unset link at"), std::string::npos) << r.failure();
  EXPECT_NE(r.failure().find("test_command_line.cpp"), std::string::npos) << r.failure();
}

TEST(Script, WaitIsRefusedWhenLongerThanADayOrNotFinite) {
  app::RegisterCoreCommands();
  for (const char* bad : {"1e9", "1e308", "86400.5", "inf", "nan", "-1"}) {
    app::ScriptRunner r;
    std::string error;
    // "wait 0" takes no frame, so the bad wait is reached within the first step and frames stays
    // 0.
    ASSERT_TRUE(r.LoadText(std::string("wait 0\nwait ") + bad + "\n", &error)) << error;
    int frames = 0;
    while (r.Step() == app::ScriptRunner::Status::Running && frames < 100) ++frames;
    EXPECT_EQ(frames, 0) << bad;
    EXPECT_NE(r.failure().find("line 2"), std::string::npos) << bad << ": " << r.failure();
  }
  app::ScriptRunner r;
  std::string error;
  // 24 * 60 * 60 = 86400, so the limit itself is accepted while 86400.5 above is not.
  ASSERT_TRUE(r.LoadText("wait 86400\n", &error));
  EXPECT_EQ(r.Step(), app::ScriptRunner::Status::Running);  // a whole day is still allowed
}

}  // namespace
