// The backend's entry point: a window on a desktop, an off-screen image when headless.
#include "platform/display.h"
#include "platform/sdl/offscreen_display.h"
#include "platform/sdl/window_display.h"

namespace plat {

std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string* error) {
  int w = options.windowWidth > 0 ? options.windowWidth : 540;
  int h = options.windowHeight > 0 ? options.windowHeight : 960;
  if (options.headless) return std::make_unique<sdl::OffscreenDisplay>(w, h);
  return sdl::WindowDisplay::Open(w, h, error);
}

}  // namespace plat
