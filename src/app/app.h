#pragma once

#include "app/command_line.h"

namespace plat {
class Display;
class Widget;
}

namespace app {

// The display of the running game (null before start-up or when headless without a surface)
// and the overlay layer drawn over every screen (dev host cards, the log list).
plat::Display* CurrentDisplay();
plat::Widget* OverlayLayer();
const Options& CurrentOptions();

// Sets up the data directory, store, resources and screens, then runs the frame loop (window
// or headless) until the player quits or the script ends. Returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
