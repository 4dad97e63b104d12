#pragma once

// Paints the widget tree into a 32-bit pixel target (a window surface or an off-screen
// image). Each call flattens the tree only when it changed (Widget::Revision) or when
// particles move, compares the result with the previous frame and repaints just the pixels
// whose operations differ. An unchanged frame costs a revision check.

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/mask_cache.h"

namespace plat {
class Widget;
}

namespace plat::sdl {

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Paints into caller-owned pixels (xRGB, 4 bytes per pixel, native byte order).
  void SetTarget(void* pixels, int width, int height, int stride);
  // Paints into an image of its own.
  void SetOwnTarget(int width, int height);
  cairo_surface_t* target() const { return target_; }
  const Viewport& viewport() const { return vp_; }

  // The next Render repaints everything (the target's pixels were lost or replaced).
  void Invalidate() { full_ = true; }
  // Whether Render would have anything to compare (tree changed, particles, invalidated).
  bool NeedsRender() const;
  // Repaints what changed; returns the rectangles painted (empty when nothing changed). The
  // tree's layout is expected to be applied (the frame loop does it at the end of a frame).
  const std::vector<IRect>& Render(Widget* root);

  struct Stats {
    size_t ops = 0;          // operations in the current frame
    size_t paintedOps = 0;   // operations composited in the last Render
    long long paintedPixels = 0;
    size_t masksMade = 0;    // masks rasterised so far
    bool patched = false;    // the last Render redrew only widgets whose text or colour changed
    bool direct = false;     // the last Render composited without cairo (a small repaint)
  };
  const Stats& stats() const { return stats_; }
  MaskCache& cache() { return cache_; }
  // Small repaints of whole-pixel operations skip cairo (the same pixels either way); off, every
  // repaint goes through cairo (tests compare the two).
  void SetDirectPaint(bool on) { directPaint_ = on; }
  // Up to this many pixels a repaint may skip cairo; above it cairo's vector code is faster.
  static constexpr long long kDirectPaintPixels = 16384;

  // What shows where nothing is drawn. A screen's background covers it everywhere: a picture
  // with this colour at its edges shows a screen that does not reach them.
  static constexpr uint32_t kClear = 0x15171C;

 private:
  void Diff(std::vector<IRect>& damage);
  void Paint(const std::vector<IRect>& damage);
  // The steps of Paint: the operations that touch the damage into hits_ (true when an opaque
  // fill covers it all, and the ones below it are dropped), and compositing them with cairo.
  bool CollectHits(const std::vector<IRect>& damage, const IRect& box);
  void PaintWithCairo(const std::vector<IRect>& damage, bool covered);
  void ReleaseTarget();
  // Takes the new surface: the viewport fits its size and the next Render paints it whole.
  void UseTarget(cairo_surface_t* surface, int width, int height);

  cairo_surface_t* target_ = nullptr;
  Viewport vp_;
  MaskCache cache_;
  DrawMemo memo_;
  DrawList prev_, cur_;
  std::vector<IRect> damage_;
  std::vector<uint32_t> hits_;  // the operations a repaint composites, in draw order
  uint64_t revision_ = 0;
  uint64_t shapeAt_ = 0;  // Widget::ShapeRevision at the last full build
  // Repaints only the widgets whose text or colour changed since the last Render, when that is
  // all that changed; false when the list must be built anew.
  bool Patch(std::vector<IRect>& damage);
  bool full_ = true;
  bool directPaint_ = true;
  Stats stats_;
};

// Merges rectangles that overlap (or nearly so) and keeps at most `maxRects`.
void MergeDamage(std::vector<IRect>& rects, size_t maxRects = 12);

}  // namespace plat::sdl
