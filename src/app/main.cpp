/*
 * Parses the command line, then prints help or version text or runs the game, whose result becomes
 * the exit status.
 */
#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::ParseCommandLine(argc, argv, options, &error)) {
    std::fprintf(stderr, "sudoku: %s\n%s", error.c_str(), app::UsageText().c_str());
    return 2;
  }
  // Help wins when both are asked for.
  if (options.help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(app::VersionText().c_str(), stdout);
    return 0;
  }
  return app::RunGame(options);
}
