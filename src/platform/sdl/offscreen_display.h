#pragma once

// The headless display: the same renderer paints an off-screen image of the window size, so
// screenshots of a scripted game look like the window would.

#include "platform/display.h"
#include "platform/sdl/renderer.h"

namespace plat::sdl {

class OffscreenDisplay : public Display {
 public:
  OffscreenDisplay(int width, int height);
  bool PumpEvents() override { return true; }
  void Draw(Widget* root) override;
  bool SaveScreenshot(Widget* root, const std::string& path, std::string* error) override;
  void WaitForEvents(double) override {}
  bool Resize(int width, int height) override;
  Renderer& renderer() { return renderer_; }

 private:
  Renderer renderer_;
};

// Writes the renderer's current picture as a PNG.
bool WritePng(cairo_surface_t* surface, const std::string& path, std::string* error);

}  // namespace plat::sdl
