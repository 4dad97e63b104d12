#include "platform/sdl/window_display.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/app_shell.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/offscreen_display.h"
#include "platform/window_place.h"
#include "platform/widget.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_loop.h"
#endif

namespace plat::sdl {

#ifndef __EMSCRIPTEN__
namespace {

// Where a window opens that places itself: the stored place, or one that suits the screen.
WindowRect PlaceFor(int width, int height) {
  SDL_Rect usable{0, 0, width, height};
  SDL_GetDisplayUsableBounds(0, &usable);
  std::vector<WindowRect> screens;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) == 0) screens.push_back({b.x, b.y, b.w, b.h});
  }
  return ChooseWindowPlace({usable.x, usable.y, usable.w, usable.h}, screens, StoredWindowPlace());
}

}  // namespace
#endif

std::unique_ptr<WindowDisplay> WindowDisplay::Open(int width, int height, std::string* error, bool placeItself) {
  // Without this hint SDL loads the whole OpenGL stack behind the window surface on X11
  // (about 100 MB resident under a software GL); our compositor does not need it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL's default for SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH stays: the click that gives the window
  // its focus back is dropped, so coming back to a paused game never presses what lies under it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const char* forced = SDL_getenv("SDL_VIDEODRIVER");
  bool chosen = forced && *forced;
#if defined(__linux__) && !defined(__ANDROID__)
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!chosen && !(x11 && *x11) && !(wayland && *wayland)) {
    if (error) *error = "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  // The game takes no text input, so Xlib's input method need not parse the locale's Compose
  // table at start (about 13 ms for UTF-8 locales); a player's own setting is kept.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) {
      const char* why = SDL_GetError();
      *error = std::string("cannot open a window: no display available") + (why && *why ? " (" + std::string(why) + ")" : "");
    }
    return nullptr;
  }
  // SDL falls back to its invisible drivers when it finds no screen; that is no window.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "cannot open a window: no display found";
    return nullptr;
  }
  std::unique_ptr<WindowDisplay> d(new WindowDisplay());
#ifdef __EMSCRIPTEN__
  // In the page the window is the canvas at device pixels (sharp on a phone) while the page's
  // style keeps its CSS size; PumpEvents follows the viewport.
  web::ViewportPixels(&width, &height);
  d->window_ = SDL_CreateWindow("Sudoku", 0, 0, std::max(width, 1), std::max(height, 1), 0);
#else
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (placeItself) {
    WindowRect place = PlaceFor(width, height);
    x = place.x, y = place.y, width = place.w, height = place.h;
  }
  d->window_ = SDL_CreateWindow("Sudoku", x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
#endif
  if (!d->window_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(d->window_, kMinWindowWidth, kMinWindowHeight);
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(d->window_, &mode) == 0 && mode.refresh_rate >= 30)
    d->frameInterval_ = 1.0 / mode.refresh_rate;
  d->audio_ = std::make_unique<SdlAudio>();
  SetAudio(d->audio_.get());
  d->x11_ = X11Present::Open(d->window_);
  d->x11wait_ = X11Wait::Open(d->window_);
  d->canvas_ = CanvasPresent::Open();
  d->AttachSurface();
  return d;
}

WindowDisplay::~WindowDisplay() {
  SetAudio(nullptr);
  audio_.reset();
  if (staging_) SDL_FreeSurface(staging_);
  x11_.reset();
  canvas_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowDisplay::AttachSurface() {
  // Our own image, put on the X server or on the page's canvas, when there is one.
  auto attach = [this](auto& present) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (!present->Resize(w, h)) return false;
    surfaceLost_ = false;
    renderer_.SetTarget(present->pixels(), w, h, present->pitch());
    FollowTarget();
    return true;
  };
  if (x11_) {
    if (attach(x11_)) return true;
    x11_.reset();  // the server refused the image: SDL's surface from now on
  }
  if (canvas_ && attach(canvas_)) return true;
  surface_ = SDL_GetWindowSurface(window_);
  surfaceLost_ = false;
  if (!surface_) {
    LogError(std::string("window: no surface: ") + SDL_GetError());
    surfaceLost_ = true;
    return false;
  }
  int w = surface_->w, h = surface_->h;
  bool direct = surface_->format->BytesPerPixel == 4 && surface_->format->Rmask == 0x00FF0000 &&
                surface_->format->Gmask == 0x0000FF00 && surface_->format->Bmask == 0x000000FF;
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  if (direct) {
    renderer_.SetTarget(surface_->pixels, w, h, surface_->pitch);
  } else {
    // Paint into a 32-bit image and let SDL convert it into the window's format.
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    renderer_.SetTarget(staging_->pixels, w, h, staging_->pitch);
  }
  FollowTarget();
  return true;
}

// The screen takes the window's shape: the layout follows from the next layout pass, before the
// next frame's input.
void WindowDisplay::FollowTarget() {
  const Viewport& vp = renderer_.viewport();
  Screen::FitPixels(vp.targetW, vp.targetH);
#ifdef __EMSCRIPTEN__
  // On a phone the controls keep clear of the notch and the home bar; the page still reaches
  // under them.
  int l = 0, t = 0, r = 0, b = 0;
  web::SafeAreaPixels(&l, &t, &r, &b);
  float k = Screen::PixelScale();
  Screen::SetSafeArea({l / k, t / k, r / k, b / k});
#endif
}

void WindowDisplay::ToDesign(int wx, int wy, float* x, float* y) const {
  // Window coordinates can be points on high-density screens; the renderer works in pixels.
  int ww, wh, pw, ph;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  float kx = ww > 0 ? static_cast<float>(pw) / ww : 1, ky = wh > 0 ? static_cast<float>(ph) / wh : 1;
  const Viewport& vp = renderer_.viewport();
  *x = (wx * kx - vp.offsetX) / vp.scale;
  *y = (wy * ky - vp.offsetY) / vp.scale;
}

void WindowDisplay::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  AppShell::Get().NotifyPause(background);
}

// The place the player gave the window, for the next start (not a maximised or full-screen one).
void WindowDisplay::StorePlace() {
#ifndef __EMSCRIPTEN__
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
  WindowRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.w, &r.h);
  StoreWindowPlace(r);
#endif
}

void WindowDisplay::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      surfaceLost_ = true;
      StorePlace();
      break;
    case SDL_WINDOWEVENT_MOVED:
      StorePlace();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      SetBackground(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      SetBackground(minimised_);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      SetBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      SetBackground(!focused_);
      break;
    default:
      break;
  }
}

void WindowDisplay::HandleMouse(const SDL_Event& e) {
  auto& input = Input::Get();
  float x, y;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      ToDesign(e.button.x, e.button.y, &x, &y);
      mouseDown_ = true;
      input.PointerDown(x, y);
      break;
    case SDL_MOUSEMOTION:
      if (!mouseDown_) break;  // a finger only moves while it touches
      ToDesign(e.motion.x, e.motion.y, &x, &y);
      input.PointerMove(x, y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      ToDesign(e.button.x, e.button.y, &x, &y);
      mouseDown_ = false;
      input.PointerUp(x, y);
      break;
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      ToDesign(mx, my, &x, &y);
      float notches = static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0) input.Wheel(x, y, notches);
      break;
    }
    default:
      break;
  }
}

bool WindowDisplay::PumpEvents() {
  auto& input = Input::Get();
  SDL_Event e;
  bool open = true;
  // One pump reads the X connection; then the queue is drained without reading it again. A
  // wait that saw nothing come has just done both, so the frame after it does neither (anything
  // queued meanwhile ends the next wait at once); a wait that woke for the connection has read
  // it already.
  bool quiet = waitedOut_;
  if (!quiet && !pumped_) SDL_PumpEvents();
  waitedOut_ = pumped_ = false;
#ifdef __EMSCRIPTEN__
  int vw, vh, ww, wh;
  web::ViewportPixels(&vw, &vh);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (vw > 0 && vh > 0 && (vw != ww || vh != wh)) {
    SDL_SetWindowSize(window_, vw, vh);
    surfaceLost_ = true;
  }
  if (web::SafeAreaChanged() && !surfaceLost_) FollowTarget();
#endif
  while (!quiet && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
        HandleMouse(e);
        break;
      case SDL_KEYDOWN: {
        std::string name = KeyName(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0);
        if (!name.empty()) input.KeyDown(name);
        break;
      }
      default:
        break;  // touch arrives as mouse events (SDL's touch-to-mouse)
    }
  }
  // A resize is followed before the frame runs, so the frame is laid out for the new shape.
  if (surfaceLost_) AttachSurface();
  if (audio_) audio_->Tick(SDL_GetTicks64() / 1000.0);
  return open;
}

void WindowDisplay::Draw(Widget* root) {
  if (surfaceLost_ && !AttachSurface()) return;
  if (exposed_) {
    renderer_.Invalidate();
    exposed_ = false;
  }
  const auto& damage = renderer_.Render(root);
  if (damage.empty()) return;
  if (x11_) {
    x11_->Present(damage);
    return;
  }
  if (canvas_) {
    canvas_->Present(damage);
    return;
  }
  std::vector<SDL_Rect> rects;
  rects.reserve(damage.size());
  for (const auto& r : damage) rects.push_back({r.x, r.y, r.w, r.h});
  if (staging_) {
    for (auto& r : rects) {
      SDL_Rect dst = r;
      SDL_BlitSurface(staging_, &r, surface_, &dst);
    }
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool WindowDisplay::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  surfaceLost_ = true;
  return AttachSurface();
}

bool WindowDisplay::SaveScreenshot(Widget* root, const std::string& path, std::string* error) {
  if (root) root->ApplyLayout();
  Draw(root);
  return WritePng(renderer_.target(), path, error);
}

WindowDisplay::Wake WindowDisplay::SleepForEvent(Uint64 now, Uint64 deadline) {
  bool forever = deadline == UINT64_MAX;
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return Wake::Event;  // queued already
  if (x11wait_) {
    // One sleep on the connection, then one read of it for this wake.
    double left = forever ? HUGE_VAL : static_cast<double>(deadline - now) / 1000.0;
    if (!x11wait_->Sleep(left)) {
      waitedOut_ = true;
      return Wake::TimedOut;
    }
    SDL_PumpEvents();
    pumped_ = true;
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ? Wake::Event : Wake::NothingSeen;
  }
  int ms = forever ? -1 : static_cast<int>(std::min<Uint64>(deadline - now, INT32_MAX));
  if (!SDL_WaitEventTimeout(nullptr, ms)) {
    waitedOut_ = !forever && SDL_GetTicks64() >= deadline;
    return Wake::TimedOut;
  }
  return Wake::Event;
}

bool WindowDisplay::DropHover() {
  // A mouse moving over the window without a button down means nothing to the game: it is
  // dropped instead of running a frame for it.
  SDL_Event e;
  if (mouseDown_ || SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return false;
  if (e.type != SDL_MOUSEMOTION) return false;
  SDL_FlushEvent(SDL_MOUSEMOTION);
  return true;
}

void WindowDisplay::WaitForEvents(double seconds) {
  if (!(seconds > 0)) return;
  Uint64 deadline =
      std::isfinite(seconds) ? SDL_GetTicks64() + static_cast<Uint64>(std::ceil(seconds * 1000)) : UINT64_MAX;
  while (true) {
    Uint64 now = SDL_GetTicks64();
    if (now >= deadline) return;
    switch (SleepForEvent(now, deadline)) {
      case Wake::TimedOut:
        return;
      case Wake::NothingSeen:
        continue;  // the connection woke for nothing the game sees
      case Wake::Event:
        if (!DropHover()) return;
    }
  }
}

}  // namespace plat::sdl
