#pragma once

// What the application needs from a backend that shows the widget tree: a window on a desktop
// or an off-screen surface for headless runs. The SDL2 backend implements it.

#include <memory>
#include <string>

namespace plat {

class Widget;

struct DisplayOptions {
  bool headless = false;
  int windowWidth = 540;
  int windowHeight = 960;
  // A window opens at windowWidth x windowHeight only when they were asked for; else where the
  // player left it, or at a size that suits the screen (platform/window_place.h).
  bool windowSizeGiven = true;
};

class Display {
 public:
  virtual ~Display() = default;
  // Moves the pending OS events (pointer, keys, focus, resize) into Input. False once the
  // player closed the window.
  virtual bool PumpEvents() = 0;
  // Draws the tree (only what changed since the last call).
  virtual void Draw(Widget* root) = 0;
  // Writes a PNG of the current frame.
  virtual bool SaveScreenshot(Widget* root, const std::string& path, std::string* error) = 0;
  // Sleeps until an OS event arrives or `seconds` passed (infinity: until an event; window only,
  // headless never waits).
  virtual void WaitForEvents(double seconds) = 0;
  // Seconds between two frames at the display rate.
  virtual double FrameInterval() const { return 1.0 / 60.0; }
  // Gives the window (or the off-screen picture) a new size in pixels, as a player dragging its
  // edge does; the next frame is laid out for it. False when it cannot.
  virtual bool Resize(int width, int height) { return false; }
};

// Creates the backend's display; null with a message when it cannot (no display, no driver).
std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string* error);

}  // namespace plat
