#pragma once

// Sleeping until the X server sends something, without SDL's wait. SDL_WaitEventTimeout reads
// the connection six to ten times around each sleep (a flush and several checks before it,
// more after); here the game checks what Xlib already holds, then sleeps in one poll of the
// connection, and the frame that follows reads it once. SIGINT and SIGTERM (SDL turns them into
// a quit) end the sleep too, without a window for them to slip in before it.
//
// Only on X11; Open gives null elsewhere and the window keeps SDL's wait.

#include <SDL.h>

#include <memory>

namespace plat::sdl {

class X11Wait {
 public:
  static std::unique_ptr<X11Wait> Open(SDL_Window* window);
  ~X11Wait();
  X11Wait(const X11Wait&) = delete;
  X11Wait& operator=(const X11Wait&) = delete;

  // Sleeps until the connection has something to read, a signal comes, or `seconds` pass
  // (infinity: no limit). True when it ended early: something may have come.
  bool Sleep(double seconds);

 private:
  struct Impl;
  explicit X11Wait(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::sdl
