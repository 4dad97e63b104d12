/*
 * Turns the program's arguments into an Options value and makes the usage, help and version texts.
 * One table drives both jobs: ParseCommandLine looks each argument up in kOptions and hands its
 * value to the row's handler, while UsageText and HelpText print from the same rows. Handlers
 * check and store a value, nothing more; opening the folder, playing the script or judging the
 * puzzle is left to the run. The first refusal ends the parse with a message in `error`.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <string_view>

#include "app/command_table.h"
#include "platform/error.h"
#include "platform/parse_number.h"

namespace app {

namespace {

// "540x960" splits at the first x into 540 and 960; each side must lie from 100 to 10000, both
// ends included. The outputs are written before the range test, so after a false result they may
// hold the refused size.
bool ParseSize(std::string_view t, int& w, int& h) {
  auto x = t.find('x');
  if (x == std::string_view::npos) return false;
  auto width = plat::ParseNumber<int>(t.substr(0, x));
  auto height = plat::ParseNumber<int>(t.substr(x + 1));
  if (!width || !height) return false;
  w = *width;
  h = *height;
  return w >= 100 && h >= 100 && w <= 10000 && h <= 10000;
}

// An option's handler gets its value ("" for an option without one).
using Handler = bool (*)(const std::string& v, Options& out, std::string* error);

// These flag handlers return the value of their own assignment, true, so a flag is never refused.
bool Help(const std::string&, Options& out, std::string*) { return out.help = true; }
bool Version(const std::string&, Options& out, std::string*) { return out.version = true; }
bool Headless(const std::string&, Options& out, std::string*) { return out.headless = true; }
bool ShowLog(const std::string&, Options& out, std::string*) { return out.showLog = true; }
bool Banner(const std::string&, Options& out, std::string*) { return out.banner = true; }

bool DataDir(const std::string& v, Options& out, std::string* error) {
  // In Options an empty folder means none was chosen, and the run would quietly take
  // DefaultDataDir instead.
  if (v.empty()) return plat::Fail(error, "--data-dir needs a folder");
  out.dataDir = v;
  return true;
}

bool Script(const std::string& v, Options& out, std::string*) {
  out.script = v;
  return true;
}

bool Puzzle(const std::string& v, Options& out, std::string*) {
  // Even an empty text is stored: once the option is set at all, the run judges the puzzle, and a
  // refusal there has its own exit status.
  out.puzzle = v;
  return true;
}

bool Now(const std::string& v, Options& out, std::string* error) {
  plat::DateTime t;
  if (!plat::ParseDateTime(v, t)) return plat::Fail(error, "--now expects YYYY-MM-DDTHH:MM:SS, got \"" + v + "\"");
  // The clock counts seconds from 1970 and a day stamp has four-digit years.
  if (t.year < 1970 || t.year > 9999)
    return plat::Fail(error, "--now expects a year from 1970 to 9999, got \"" + v + "\"");
  out.now = t;
  return true;
}

bool Lang(const std::string& v, Options& out, std::string* error) {
  if (v != "en" && v != "zh") return plat::Fail(error, "--lang expects en or zh, got \"" + v + "\"");
  out.lang = v;
  return true;
}

bool Window(const std::string& v, Options& out, std::string* error) {
  if (!ParseSize(v, out.windowWidth, out.windowHeight))
    return plat::Fail(error, "--window expects WxH (for example 540x960), got \"" + v + "\"");
  // Tells a size the player asked for from the defaults in Options; the run passes this on to the
  // display.
  out.windowGiven = true;
  return true;
}

bool AdSeconds(const std::string& v, Options& out, std::string* error) {
  auto seconds = plat::ParseNumber<double>(v);
  if (!seconds || *seconds < 0 || *seconds > 3600)
    return plat::Fail(error, "--ad-seconds expects a number of seconds, got \"" + v + "\"");
  out.adSeconds = *seconds;
  return true;
}

// An empty second field marks an option without a value. A null help text keeps a row out of the
// usage line, as for -h, though it still parses. The usage line follows the order of the rows.
const WordRow<Handler> kOptions[] = {
    {"--data-dir", "DIR", DataDir,
     "where the game keeps prefs.sqlite3 (settings and the game in progress), outLog.txt, and the dev "
     "host's host-calls.jsonl and host-config.json (default: $XDG_DATA_HOME/sudoku or ~/.local/share/sudoku)"},
    {"--headless", "", Headless, "no window: virtual time, frames of 1/60 s (with --script: a scripted run)"},
    {"--script", "FILE", Script, "play the commands of FILE and exit 0; 1 at the first failing line, or when the game quits before the last"},
    {"--now", "YYYY-MM-DDTHH:MM:SS", Now, "local date and time at start (default: the clock)"},
    {"--lang", "en|zh", Lang, "language of the texts (default: the system's)"},
    {"--window", "WxH", Window,
     "window size in pixels (headless default 540x960; a window opens as large as when it was last "
     "closed, the first time at a size that suits the screen)"},
    {"--ad-seconds", "S", AdSeconds,
     "the dev host, which stands in for the phone's host application (advertisements, analytics, remote "
     "configuration), shows its advertisement and video cards for S seconds, and its banner strip at the "
     "bottom of the screen; default 0: it answers at once and shows nothing. Every host call is logged to "
     "host-calls.jsonl; remote configuration is read from host-config.json."},
    {"--banner", "", Banner,
     "the dev host shows its banner strip when the game asks for it (as with --ad-seconds S over 0); the "
     "request is logged either way"},
    {"--puzzle", "TEXT", Puzzle,
     "opens on this puzzle of the player's own (an 81-character line, 0 or . for blanks, or a 9-line grid), "
     "showing its difficulty and hardest technique before play; an invalid one prints the reason and exits "
     "with status 2"},
    {"--show-log", "", ShowLog,
     "for developers: the error messages written to outLog.txt also show in a red list over the game, "
     "with a button that clears it (players never see it)"},
    {"--help", "", Help, "this text"},
    {"--version", "", Version, "the game's version"},
    {"-h", "", Help, nullptr},
};

constexpr size_t kWidth = 100;

}  // namespace

std::string UsageText() {
  std::string out = "usage: sudoku";
  size_t lineStart = 0;
  for (const auto& row : kOptions) {
    if (!row.help) continue;
    std::string item = " [" + UsageOf(row) + "]";
    // The item counts with its leading space: at 90 characters an item of 10 still fits, one of 11
    // starts a new line. The 13 spaces put there match the length of "usage: sudoku", so items
    // line up.
    if (out.size() - lineStart + item.size() > kWidth) {
      out += "\n";
      lineStart = out.size();
      out += std::string(13, ' ');
    }
    out += item;
  }
  return out + "\n";
}

std::string HelpText() {
  std::vector<HelpLine> options;
  AppendHelp<Handler>(options, kOptions);
  return UsageText() + "\n" + FormatHelp(options, 19, kWidth) +
         "\nScript commands (--script FILE: one a line, # starts a comment, texts in double quotes):\n" +
         FormatHelp(ScriptCommandHelp(), 39, kWidth);
}

std::string VersionText() { return std::string("sudoku ") + SUDOKU_VERSION + "\n"; }

// A variable that is unset or empty is passed over. With HOME=/home/me alone the result is
// /home/me/.local/share/sudoku; with neither, a folder relative to the working directory. Nothing
// is created here.
std::string DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/sudoku";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/sudoku";
  return "sudoku-data";
}

bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    const auto* row = FindWord<Handler>(kOptions, a);
    if (!row) return plat::Fail(error, "unknown argument \"" + std::string(a) + "\"");
    std::string value;
    // The next argument is taken as the value whatever it looks like: "--script --headless" names
    // a script file "--headless" and sets no flag.
    if (*row->arguments) {
      if (i + 1 >= argc) return plat::Fail(error, "missing value after " + std::string(a));
      value = argv[++i];
    }
    // Options stored before a refusal stay in `out`. A repeated option overwrites the earlier one:
    // "--lang en --lang zh" leaves zh.
    if (!row->handler(value, out, error)) return false;
  }
  return true;
}

}  // namespace app
