// What the X server shows in the game's window is what the game painted: after the first
// frame, after a small repaint, and after the window is resized. Needs an X display; ctest runs
// these under an X server of their own (tests/with_x_server.sh).

#include <gtest/gtest.h>

#if SUDOKU_X11_PRESENT

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs.h"
#include "platform/sdl/window_display.h"
#include "platform/widget.h"
#include "platform/window_place.h"
#include "temp_folder.h"
// Last: Xlib's macros (None, Bool, Status) would clash with the game's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using plat::Color;
using plat::Widget;

class WindowPresent : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X display (ctest runs this under tests/with_x_server.sh)";
    std::string error;
    window = plat::sdl::WindowDisplay::Open(540, 960, &error);
    ASSERT_TRUE(window) << error;
    root->SetSize(720, 1280);
    plat::MakeBox(root.get(), "Bg", {720, 1280}, Color::Rgb(0xF4F6FA));
    dot = plat::MakeBox(root.get(), "Dot", {60, 60}, Color::Rgb(0x3B6FD8));
    dot->SetLocalPosition(100, -200);
    plat::MakeText(root.get(), "Clock", "00 : 07", 48, Color::Rgb(0x1E2633), {300, 80});
  }
  void TearDown() override {
    window.reset();
    std::filesystem::remove(shot);
  }

  // The window the display opened (SDL numbers windows from 1 in each process).
  static SDL_Window* Window() {
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
  }

  // Draws a frame and compares every pixel of the window with the game's own picture of it.
  void ExpectTheWindowShowsTheFrame(const char* when) {
    SCOPED_TRACE(when);
    for (int i = 0; i < 5; ++i) window->PumpEvents();
    std::string error;
    ASSERT_TRUE(window->SaveScreenshot(root.get(), shot, &error)) << error;
    cairo_surface_t* painted = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(painted), CAIRO_STATUS_SUCCESS);
    int w = cairo_image_surface_get_width(painted), h = cairo_image_surface_get_height(painted);

    SDL_Window* sdlWindow = Window();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(sdlWindow, &info));
    int ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(sdlWindow, &ww, &wh);
    EXPECT_EQ(ww, w);
    EXPECT_EQ(wh, h);
    XImage* shown = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    ASSERT_NE(shown, nullptr);
    const auto* data = cairo_image_surface_get_data(painted);
    int stride = cairo_image_surface_get_stride(painted);
    int wrong = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t want = reinterpret_cast<const uint32_t*>(data + static_cast<long>(y) * stride)[x] & 0xFFFFFF;
        uint32_t got = static_cast<uint32_t>(XGetPixel(shown, x, y)) & 0xFFFFFF;
        if (want != got && wrong++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << firstX << "," << firstY;
    XDestroyImage(shown);
    cairo_surface_destroy(painted);
  }

  std::unique_ptr<plat::sdl::WindowDisplay> window;
  std::unique_ptr<Widget> root = std::make_unique<Widget>("Root");
  Widget* dot = nullptr;
  std::string shot = test_support::TempPath("window-present.png").string();
};

TEST_F(WindowPresent, TheWindowShowsEachFrameAsPaintedThroughARepaintAndAResize) {
  ExpectTheWindowShowsTheFrame("first frame");
  dot->SetColor(Color::Rgb(0xD83B3B));
  ExpectTheWindowShowsTheFrame("a small repaint");
  SDL_SetWindowSize(Window(), 400, 900);
  ExpectTheWindowShowsTheFrame("smaller window");
  SDL_SetWindowSize(Window(), 760, 600);  // still all on the test screen, as XGetImage needs
  dot->SetColor(Color::Rgb(0x2E9E5B));
  ExpectTheWindowShowsTheFrame("wider window");
}

// A window that places itself opens at a size that suits the screen, and keeps its place in the
// store as it is moved and resized (where a stored place opens it is ChooseWindowPlace's rule);
// it does not go below the smallest readable size.
TEST(WindowPresentPlace, AWindowKeepsItsPlaceInTheStoreAndItsReadableSize) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs an X display (ctest runs this under tests/with_x_server.sh)";
  plat::PrefsStore::Get().OpenInMemory();
  std::string error;
  auto window = plat::sdl::WindowDisplay::Open(540, 960, &error, true);
  ASSERT_TRUE(window) << error;
  SDL_Window* w = nullptr;  // the display's window (SDL numbers windows from 1 in each process)
  for (Uint32 id = 1; id < 64 && !w; ++id) w = SDL_GetWindowFromID(id);
  ASSERT_NE(w, nullptr);
  int width = 0, height = 0;
  SDL_GetWindowSize(w, &width, &height);
  EXPECT_GT(height, width) << "the test screen is upright: a portrait window";
  EXPECT_GE(height, 1280 * 3 / 4);
  SDL_SetWindowPosition(w, 40, 60);
  SDL_SetWindowSize(w, 700, 900);
  // The X server reports the move and the resize when it has made them.
  auto stored = plat::StoredWindowPlace();
  for (int i = 0; i < 100 && !(stored && stored->w == 700 && stored->h == 900); ++i) {
    SDL_WaitEventTimeout(nullptr, 20);
    window->PumpEvents();
    stored = plat::StoredWindowPlace();
  }
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->w, 700);
  EXPECT_EQ(stored->h, 900);
  SDL_SetWindowSize(w, 200, 300);
  window->PumpEvents();
  SDL_GetWindowSize(w, &width, &height);
  EXPECT_GE(width, plat::kMinWindowWidth);
  EXPECT_GE(height, plat::kMinWindowHeight);
  window.reset();
  plat::PrefsStore::Get().Close();
}

}  // namespace

#endif
