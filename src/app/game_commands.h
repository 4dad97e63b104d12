#pragma once

namespace app {

// Registers the script commands that ask the game itself: `step FILE.json`.
void RegisterGameCommands();

}  // namespace app
