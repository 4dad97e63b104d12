#include "platform/sdl/x11_wait.h"

#if SUDOKU_X11_PRESENT

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <cmath>
#include <ctime>

namespace plat::sdl {

struct X11Wait::Impl {
  Display* display = nullptr;
};

X11Wait::X11Wait(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
X11Wait::~X11Wait() = default;

std::unique_ptr<X11Wait> X11Wait::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->display = info.info.x11.display;
  return std::unique_ptr<X11Wait>(new X11Wait(std::move(impl)));
}

bool X11Wait::Sleep(double seconds) {
  if (!(seconds > 0)) return true;
  // The quit signals are held from the check to the poll, which takes them: one that comes in
  // between ends the poll at once instead of waiting for the next event.
  sigset_t quit, before;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, &before);
  bool early = true;
  // Events that an earlier read of the connection (the last frame's flush) already took in.
  if (XEventsQueued(impl_->display, QueuedAlready) == 0) {
    pollfd fd{ConnectionNumber(impl_->display), POLLIN, 0};
    timespec limit{};
    if (std::isfinite(seconds)) {
      double whole = std::floor(seconds);
      limit.tv_sec = static_cast<time_t>(whole);
      limit.tv_nsec = static_cast<long>((seconds - whole) * 1e9);
    }
    early = ppoll(&fd, 1, std::isfinite(seconds) ? &limit : nullptr, &before) != 0;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return early;
}

}  // namespace plat::sdl

#else

namespace plat::sdl {

struct X11Wait::Impl {};
X11Wait::X11Wait(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
X11Wait::~X11Wait() = default;
std::unique_ptr<X11Wait> X11Wait::Open(SDL_Window*) { return nullptr; }
bool X11Wait::Sleep(double) { return true; }

}  // namespace plat::sdl

#endif
