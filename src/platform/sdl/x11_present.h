#pragma once

// The window's picture in an X shared-memory image that we put on screen ourselves. SDL's own
// window surface waits for a round trip to the X server after every update, which costs a second
// sleep and wake-up each frame: with the board idle and the clock ticking, that is about a fifth
// of the game's CPU. Here an update is sent and the game goes on at once.
//
// Only for a local X display with MIT-SHM and a 32-bit xRGB visual; Open gives null otherwise and
// the window keeps SDL's surface.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace plat::sdl {

class X11Present {
 public:
  static std::unique_ptr<X11Present> Open(SDL_Window* window);
  ~X11Present();
  X11Present(const X11Present&) = delete;
  X11Present& operator=(const X11Present&) = delete;

  // A new image of the window's size; the old one goes once the server is done with it. False
  // (and no image) when the server refuses it.
  bool Resize(int w, int h);
  uint8_t* pixels() const;
  int pitch() const;
  // Sends the rectangles of the image to the window, without waiting for the server.
  void Present(const std::vector<IRect>& rects);

 private:
  struct Impl;
  explicit X11Present(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::sdl
