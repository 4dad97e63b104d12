#pragma once

// The desktop window: an SDL2 window whose surface the renderer paints directly (no OpenGL:
// a 2D board needs no GPU path and the software surface keeps memory low). On a local X
// display the surface is a shared image of our own, put on screen without a round trip
// (x11_present.h); in the browser, memory of our own put on the canvas (canvas_present.h).
// Mouse and touch act as one finger; keys map to the game's key names; losing
// focus or minimising pauses.

#include <SDL.h>

#include <memory>

#include "platform/display.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/canvas_present.h"
#include "platform/sdl/x11_present.h"
#include "platform/sdl/x11_wait.h"

namespace plat::sdl {

class WindowDisplay : public Display {
 public:
  // Null with a one-line reason when no window can be opened. With `placeItself` the window
  // opens where the player left it (the prefs store), or at a size that suits the screen, and
  // not at width x height; either way it keeps its place in the store as the player moves it.
  static std::unique_ptr<WindowDisplay> Open(int width, int height, std::string* error, bool placeItself = false);
  ~WindowDisplay() override;

  bool PumpEvents() override;
  void Draw(Widget* root) override;
  bool SaveScreenshot(Widget* root, const std::string& path, std::string* error) override;
  void WaitForEvents(double seconds) override;
  double FrameInterval() const override { return frameInterval_; }
  bool Resize(int width, int height) override;

 private:
  WindowDisplay() = default;
  bool AttachSurface();
  void FollowTarget();
  // The mouse as a finger: the left button's press, moves while it is down, its release, and the
  // wheel.
  void HandleMouse(const SDL_Event& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void StorePlace();
  void SetBackground(bool background);
  void ToDesign(int wx, int wy, float* x, float* y) const;
  // One sleep of the wait between frames, until an event, the deadline (UINT64_MAX: none) or a
  // wake of the connection that queued nothing.
  enum class Wake { Event, NothingSeen, TimedOut };
  Wake SleepForEvent(Uint64 now, Uint64 deadline);
  // Drops the mouse moves at the head of the queue when no button is down; false when an event
  // the game sees is queued.
  bool DropHover();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;   // the window's surface, or null when we blit from own
  SDL_Surface* staging_ = nullptr;   // used when the window surface is not 32-bit xRGB
  std::unique_ptr<X11Present> x11_;  // on X11, the image we put on screen instead of the surface
  std::unique_ptr<CanvasPresent> canvas_;  // in the browser, the same for the page's canvas
  std::unique_ptr<X11Wait> x11wait_;       // on X11, the sleep between frames
  Renderer renderer_;
  std::unique_ptr<SdlAudio> audio_;
  bool surfaceLost_ = true;
  bool exposed_ = false;
  bool mouseDown_ = false;
  // The last wait ran to its end with nothing arriving: SDL read the connection and found its
  // queue empty as it started waiting, so the next frame need not look again.
  bool waitedOut_ = false;
  bool pumped_ = false;  // the last wait woke for the connection and read it
  bool background_ = false;
  bool focused_ = true, minimised_ = false;
  double frameInterval_ = 1.0 / 60.0;
};

}  // namespace plat::sdl
