// Placeholder backend until the SDL2 window lands: headless runs get no surface.
#include "platform/display.h"

namespace plat {

std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string* error) {
  if (error) *error = options.headless ? "no off-screen renderer" : "no window backend";
  return nullptr;
}

}  // namespace plat
