// Command line and script parsing.

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/script_runner.h"

namespace {

TEST(CommandLine, GoodAndBadArguments) {
  // A date that cannot be read and a day that does not exist, such as 30 February, must name the
  // option; a readable date before 1970 must name that limit instead. An empty errorPart matches
  // any text, so the good case is judged by its parsed values.
  struct Case {
    std::vector<const char*> argv;
    bool ok;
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
    // Fresh options for each case, so no value carries over from the one before.
    app::Options o;
    std::string error;
    // The count includes the program name. The array has no null at its end, so the parser must go
    // by the count.
    bool ok = app::ParseCommandLine(static_cast<int>(c.argv.size()), c.argv.data(), o, &error);
    EXPECT_EQ(ok, c.ok) << c.argv[1];
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    if (c.ok) {
      EXPECT_TRUE(o.headless);
      EXPECT_EQ(o.lang, "zh");
      EXPECT_EQ(o.windowWidth, 600);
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
  const char* some[] = {"sudoku", "--ad-seconds", "2.5"};
  ASSERT_TRUE(app::ParseCommandLine(3, some, o, &error));
  EXPECT_EQ(o.adSeconds, 2.5);
  std::string help = app::HelpText();
  // Option names are searched with a space after them, so a longer name starting the same way does
  // not count; the other words are searched as they stand.
  for (const char* part : {"--data-dir", "--headless", "--script", "--now", "--lang", "--window", "--ad-seconds",
                           "dev host", "host-calls.jsonl", "host-config.json"})
    EXPECT_NE(help.find(std::string(part) + (part[0] == '-' ? " " : "")), std::string::npos) << part;
}

TEST(Script, TokensAndLineNumberedFailures) {
  std::vector<std::string> t;
  std::string error;
  // Quotes keep both spaces inside one token, and everything from the # on is dropped.
  ASSERT_TRUE(app::ScriptRunner::Tokenize("expect ModeLabel text \"Easy  mode\" # note", t, &error));
  EXPECT_EQ(t, (std::vector<std::string>{"expect", "ModeLabel", "text", "Easy  mode"}));
  ASSERT_TRUE(app::ScriptRunner::Tokenize("expect X text \"\"", t, &error));
  // An empty pair of quotes still yields a token, so a script can expect an empty text.
  EXPECT_EQ(t.back(), "");
  EXPECT_FALSE(app::ScriptRunner::Tokenize("expect X text \"open", t, &error));

  // Commands must be registered before loading, because LoadText already rejects an unknown one.
  app::RegisterCoreCommands();
  app::ScriptRunner r;
  EXPECT_FALSE(r.LoadText("wait 1\n\n# comment\nfly away\n", &error));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;

  // A bad argument passes loading and fails only when its line runs.
  ASSERT_TRUE(r.LoadText("wait 0.05\nwait nope\n", &error));
  int frames = 0;
  while (r.Step() == app::ScriptRunner::Status::Running) ++frames;
  EXPECT_EQ(frames, 3);
  EXPECT_NE(r.failure().find("line 2"), std::string::npos) << r.failure();
}

TEST(Script, WaitIsRefusedWhenLongerThanADayOrNotFinite) {
  app::RegisterCoreCommands();
  // The values cover a huge number, one just above 86400, a negative one and the two that are not
  // finite. Note that nan compares false with every bound, so a plain range check can let it
  // through.
  for (const char* bad : {"1e9", "1e308", "86400.5", "inf", "nan", "-1"}) {
    app::ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.LoadText(std::string("wait 0\nwait ") + bad + "\n", &error)) << error;
    // "wait 0" takes no frame, so the first step already reaches the bad line. The cap of 100 ends
    // the loop should a bad wait be accepted.
    int frames = 0;
    while (r.Step() == app::ScriptRunner::Status::Running && frames < 100) ++frames;
    EXPECT_EQ(frames, 0) << bad;
    EXPECT_NE(r.failure().find("line 2"), std::string::npos) << bad << ": " << r.failure();
  }
  app::ScriptRunner r;
  std::string error;
  ASSERT_TRUE(r.LoadText("wait 86400\n", &error));
  EXPECT_EQ(r.Step(), app::ScriptRunner::Status::Running);  // a whole day is still allowed
}

}  // namespace
