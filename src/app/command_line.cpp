/*
 * Turns the process arguments into an Options value and supplies the usage text, the help text and
 * the default data folder. ParseCommandLine walks argv once from left to right, and an option that
 * takes a value also consumes the argument after it. The first bad argument ends the walk with a
 * message, and what earlier options wrote stays in the result. Parsing neither prints the help nor
 * fills in an empty data folder, so both are left to the caller.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <string_view>

#include "platform/error.h"
#include "platform/parse_number.h"

namespace app {

std::string UsageText() {
  return "usage: sudoku [--data-dir DIR] [--headless] [--script FILE] [--now YYYY-MM-DDTHH:MM:SS]\n"
         "              [--lang en|zh] [--window WxH] [--ad-seconds S] [--help]\n";
}

std::string HelpText() {
  return UsageText() +
         "\n"
         "  --data-dir DIR   where the game keeps prefs.sqlite3 (settings and the game in progress),\n"
         "                   outLog.txt, and the dev host's host-calls.jsonl and host-config.json\n"
         "                   (default: $XDG_DATA_HOME/sudoku or ~/.local/share/sudoku)\n"
         "  --headless       no window: virtual time, frames of 1/60 s (with --script: a scripted run)\n"
         "  --script FILE    play the commands of FILE and exit 0, or 1 at the first failing line\n"
         "  --now TIME       local date and time at start, YYYY-MM-DDTHH:MM:SS (default: the clock)\n"
         "  --lang en|zh     language of the texts (default: the system's)\n"
         "  --window WxH     window size in pixels (default 540x960)\n"
         "  --ad-seconds S   the dev host, which stands in for the phone's host application\n"
         "                   (advertisements, analytics, remote configuration), shows its\n"
         "                   advertisement and video cards for S seconds; default 0: it answers at\n"
         "                   once and shows nothing. Every host call is logged to host-calls.jsonl;\n"
         "                   remote configuration is read from host-config.json.\n"
         "  --help           this text\n";
}

// A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give
// "/sudoku" at the root of the file system. With neither variable the result is relative, so it
// depends on the working directory.
std::string DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/sudoku";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/sudoku";
  return "sudoku-data";
}

namespace {
// Splits at the first lower-case x: "540x960" gives 540 and 960, while "540X960" is refused. Both
// sides must be from 100 to 10000. The outputs are assigned before the range check, so after false
// they may hold the refused size.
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
}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves the loop's own index forward, so the value is not read again as an option. The next
    // argument is taken whatever it looks like: after --script, "--headless" is a file name.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return plat::Fail(error, "missing value after " + std::string(a));
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      // Refused because an empty dataDir in Options already means the per-user folder.
      if (v.empty()) return plat::Fail(error, "--data-dir needs a folder");
      out.dataDir = v;
    } else if (a == "--script") {
      if (!value(v)) return false;
      out.script = v;
    } else if (a == "--now") {
      if (!value(v)) return false;
      plat::DateTime t;
      if (!plat::ParseDateTime(v, t)) return plat::Fail(error, "--now expects YYYY-MM-DDTHH:MM:SS, got \"" + v + "\"");
      // The clock counts seconds from 1970 and a day stamp has four-digit years.
      if (t.year < 1970 || t.year > 9999)
        return plat::Fail(error, "--now expects a year from 1970 to 9999, got \"" + v + "\"");
      out.now = t;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v != "en" && v != "zh") return plat::Fail(error, "--lang expects en or zh, got \"" + v + "\"");
      out.lang = v;
    } else if (a == "--window") {
      if (!value(v)) return false;
      if (!ParseSize(v, out.windowWidth, out.windowHeight))
        return plat::Fail(error, "--window expects WxH (for example 540x960), got \"" + v + "\"");
    } else if (a == "--ad-seconds") {
      if (!value(v)) return false;
      auto seconds = plat::ParseNumber<double>(v);
      // Both ends are allowed: 0 and 3600 pass, 3601 fails.
      if (!seconds || *seconds < 0 || *seconds > 3600)
        return plat::Fail(error, "--ad-seconds expects a number of seconds, got \"" + v + "\"");
      out.adSeconds = *seconds;
    } else {
      return plat::Fail(error, "unknown argument \"" + std::string(a) + "\"");
    }
  }
  return true;
}

}  // namespace app
