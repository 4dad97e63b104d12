#pragma once

#include "app/command_line.h"

namespace app {

// Sets up the data directory, store, resources and screens, then runs the frame loop (window
// or headless) until the player quits or the script ends. Returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
