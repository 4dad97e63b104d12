// The backend's entry point: a window on a desktop, an off-screen image when headless.
#include "platform/display.h"
#include "platform/sdl/offscreen_display.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/text_raster.h"
#include "platform/sdl/window_display.h"
#include "platform/text_metrics.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/page_clipboard.h"
#endif

namespace plat {

std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string* error) {
  SetTextMetrics(&sdl::TextRaster::Metrics());
  int w = options.windowWidth > 0 ? options.windowWidth : 540;
  int h = options.windowHeight > 0 ? options.windowHeight : 960;
  if (options.headless) return std::make_unique<sdl::OffscreenDisplay>(w, h);
  auto window = sdl::WindowDisplay::Open(w, h, error, !options.windowSizeGiven);
  // A run without a window keeps the game's own clipboard (scripts check it).
#ifdef __EMSCRIPTEN__
  if (window) web::UsePageClipboard();
#else
  if (window) sdl::UseSystemClipboard();
#endif
  return window;
}

}  // namespace plat
