/*
 * Holds the frame in heap memory and converts its damaged rectangles to RGBA for the page's 2D
 * canvas. Open leaves the context on Module, where Present's script finds it and the destructor
 * clears it. Resize has to succeed before painting, as it allocates the image that pixels and
 * pitch describe. Without Emscripten, Open returns null and the other methods are stubs.
 */
#include "platform/sdl/canvas_present.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>

namespace plat::sdl {

std::unique_ptr<CanvasPresent> CanvasPresent::Open() {
  bool ok = EM_ASM_INT({
    var canvas = Module.canvas;
    var ctx = canvas && canvas.getContext("2d", { alpha: false });
    if (!ctx) return 0;
    Module.sudokuCanvasContext = ctx;
    return 1;
  });
  if (!ok) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<CanvasPresent>(new CanvasPresent());
}

CanvasPresent::~CanvasPresent() { EM_ASM({ Module.sudokuCanvasContext = null; }); }

uint8_t* CanvasPresent::pixels() const { return reinterpret_cast<uint8_t*>(pixels_.get()); }
int CanvasPresent::pitch() const { return width_ * 4; }

// A rejected size leaves the old image in place; a successful call frees it, so pointers from an
// earlier pixels() call dangle.
bool CanvasPresent::Resize(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  // Not value-initialised: the first frame paints every pixel.
  pixels_.reset(new uint32_t[static_cast<size_t>(w) * h]);
  width_ = w;
  height_ = h;
  return true;
}

void CanvasPresent::Present(const std::vector<IRect>& rects) {
  for (const IRect& d : rects) {
    // Clipping to the image keeps the row reads below inside pixels_.
    IRect r = d.Intersect({0, 0, width_, height_});
    if (r.Empty()) continue;
    size_t size = static_cast<size_t>(r.w) * r.h;
    if (size > rgbaSize_) {  // not value-initialised either: every pixel is written below
      rgba_.reset(new uint32_t[size]);
      rgbaSize_ = size;
    }
    uint32_t* out = rgba_.get();
    for (int y = r.y; y < r.Bottom(); ++y) {
      const uint32_t* in = pixels_.get() + static_cast<size_t>(y) * width_ + r.x;
      // 0x00RRGGBB in memory as B, G, R, x; the canvas wants R, G, B, A.
      for (int x = 0; x < r.w; ++x) {
        // For example, 0x00112233 becomes 0xFF332211, stored little-endian as 11 22 33 FF.
        uint32_t p = in[x];
        *out++ = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
      }
    }
    // The view is built per call because heap growth replaces HEAPU8.buffer. putImageData copies
    // the pixels before returning, so the next rectangle can reuse rgba_.
    EM_ASM({
      var ctx = Module.sudokuCanvasContext;
      if (!ctx) return;
      var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4), $1, $2);
      ctx.putImageData(image, $3, $4);
    }, rgba_.get(), r.w, r.h, r.x, r.y);
  }
}

}  // namespace plat::sdl

#else

namespace plat::sdl {

std::unique_ptr<CanvasPresent> CanvasPresent::Open() { return nullptr; }
bool CanvasPresent::Resize(int, int) { return false; }
uint8_t* CanvasPresent::pixels() const { return nullptr; }
int CanvasPresent::pitch() const { return 0; }
void CanvasPresent::Present(const std::vector<IRect>&) {}

}  // namespace plat::sdl

#endif
