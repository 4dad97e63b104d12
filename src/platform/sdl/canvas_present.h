#pragma once

// The page's picture: the renderer paints into memory of our own and each frame puts only its
// damaged rectangles on the canvas (as RGBA, through the canvas's 2D context). SDL's window
// surface would clear a second full-screen image at start and copy and put the whole canvas
// after every update, 11 MB a frame on a phone screen at device pixels.
//
// Only in the browser build; elsewhere Open gives null.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace plat::sdl {

class CanvasPresent {
 public:
  static std::unique_ptr<CanvasPresent> Open();
#ifdef __EMSCRIPTEN__
  ~CanvasPresent();  // lets go of the canvas's context
#else
  ~CanvasPresent() = default;
#endif
  CanvasPresent(const CanvasPresent&) = delete;
  CanvasPresent& operator=(const CanvasPresent&) = delete;

  // An image of the canvas's size in device pixels (its contents undefined until painted).
  bool Resize(int w, int h);
  uint8_t* pixels() const;
  int pitch() const;
  // Puts the rectangles of the image on the canvas.
  void Present(const std::vector<IRect>& rects);

 private:
  CanvasPresent() = default;
#ifdef __EMSCRIPTEN__
  std::unique_ptr<uint32_t[]> pixels_;  // xRGB, as the renderer paints
  std::unique_ptr<uint32_t[]> rgba_;    // one rectangle at a time, as the canvas takes it
  size_t rgbaSize_ = 0;
  int width_ = 0, height_ = 0;
#endif
};

}  // namespace plat::sdl
