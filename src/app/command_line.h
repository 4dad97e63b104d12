#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

namespace app {

struct Options {
  std::string dataDir;          // empty: the per-user data folder
  bool headless = false;
  std::string script;
  std::optional<plat::DateTime> now;
  std::string lang;             // "en" or "zh"; empty: the system language
  int windowWidth = 540, windowHeight = 960;
  bool windowGiven = false;     // --window: else a window opens at the size it had, or one that suits the screen
  double adSeconds = 0;         // dev host cards; 0: answered at once, nothing shown
  bool banner = false;          // the dev host shows its banner strip (also with adSeconds > 0)
  bool showLog = false;         // the captured error messages also in a list over the game
  std::optional<std::string> puzzle;  // --puzzle: a puzzle of the player's own, as pasted
  bool help = false;
  bool version = false;
};

// Parses argv; false with a one-line message in `error` on a bad argument.
bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string* error);
std::string UsageText();
// UsageText with every option explained (--help).
std::string HelpText();
// "sudoku VERSION" (--version).
std::string VersionText();
// The platform's per-user data folder ($XDG_DATA_HOME/sudoku or ~/.local/share/sudoku).
std::string DefaultDataDir();

}  // namespace app
