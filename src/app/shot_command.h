#pragma once

namespace app {

// Registers `shot FILE.png`: a PNG of the current frame as the display draws it.
void RegisterShotCommand();

}  // namespace app
