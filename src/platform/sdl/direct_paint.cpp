#include "platform/sdl/direct_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace plat::sdl {

namespace {

bool Whole(float v) { return v == std::floor(v); }

// Each byte of `x` times a / 255, two bytes at a time, rounded as cairo's image backend rounds.
inline uint32_t Mul(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0x00FF00FF) * a + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  uint32_t ag = ((x >> 8) & 0x00FF00FF) * a + 0x00800080;
  ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
  return rb | ag;
}

// Byte by byte x + y, saturating at 255.
inline uint32_t AddSaturated(uint32_t x, uint32_t y) {
  uint32_t rb = (x & 0x00FF00FF) + (y & 0x00FF00FF);
  rb = (rb | (0x01000100 - ((rb >> 8) & 0x00FF00FF))) & 0x00FF00FF;
  uint32_t ag = ((x >> 8) & 0x00FF00FF) + ((y >> 8) & 0x00FF00FF);
  ag = (ag | (0x01000100 - ((ag >> 8) & 0x00FF00FF))) & 0x00FF00FF;
  return rb | ag << 8;
}

// A colour as cairo hands it to its image backend: premultiplied, 16 bits a channel, then the
// top 8 bits of each, as 0xAARRGGBB.
uint32_t Premultiplied(const Color& c) {
  auto unit = [](float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); };
  // cairo's own rounding, of a value already clamped to 0-1 (never negative)
  auto channel = [](double v) {
    return static_cast<uint32_t>(static_cast<uint16_t>(v * 65535.0 + 0.5)) >> 8;  // NOLINT(bugprone-incorrect-roundings)
  };
  double a = unit(c.a);
  return channel(a) << 24 | channel(unit(c.r) * a) << 16 | channel(unit(c.g) * a) << 8 | channel(unit(c.b) * a);
}

// `src` (premultiplied) over `dst`.
inline uint32_t Over(uint32_t src, uint32_t dst) { return AddSaturated(Mul(dst, 255 - (src >> 24)), src); }

// `src` scaled by a coverage of `m` (0-255).
inline uint32_t In(uint32_t src, uint32_t m) { return Mul(src, m); }

uint32_t* Row(uint8_t* pixels, int stride, int y) { return reinterpret_cast<uint32_t*>(pixels + static_cast<long>(y) * stride); }

void Fill(uint8_t* pixels, int stride, const IRect& area, uint32_t color) {
  bool opaque = (color >> 24) == 0xFF;
  for (int y = area.y; y < area.Bottom(); ++y) {
    uint32_t* row = Row(pixels, stride, y);
    for (int x = area.x; x < area.Right(); ++x) row[x] = opaque ? color : Over(color, row[x]);
  }
}

void MaskOver(uint8_t* pixels, int stride, const IRect& area, uint32_t color, const DrawOp& op) {
  cairo_surface_t* s = op.mask->surface;
  const uint8_t* data = cairo_image_surface_get_data(s);
  int mstride = cairo_image_surface_get_stride(s);
  // The mask's top-left pixel lands here.
  int ox = static_cast<int>(op.x) + op.mask->x, oy = static_cast<int>(op.y) + op.mask->y;
  bool opaque = (color >> 24) == 0xFF;
  for (int y = area.y; y < area.Bottom(); ++y) {
    const uint8_t* coverage = data + static_cast<long>(y - oy) * mstride;
    uint32_t* row = Row(pixels, stride, y);
    for (int x = area.x; x < area.Right(); ++x) {
      uint32_t m = coverage[x - ox];
      if (m == 0) continue;
      row[x] = m == 0xFF && opaque ? color : Over(In(color, m), row[x]);
    }
  }
}

// The pixels `op` may touch: for a fill its rectangle, for a mask the mask's extent, within
// its clip.
IRect Extent(const DrawOp& op) {
  IRect r = op.kind == DrawOp::kFill
                ? IRect{static_cast<int>(op.x), static_cast<int>(op.y), static_cast<int>(op.w), static_cast<int>(op.h)}
                : IRect{static_cast<int>(op.x) + op.mask->x, static_cast<int>(op.y) + op.mask->y, op.mask->w, op.mask->h};
  return op.clipped ? r.Intersect(op.clip) : r;
}

// Whether the loops above can composite `op`.
bool PaintsDirect(const DrawOp& op) {
  if (!Whole(op.x) || !Whole(op.y)) return false;
  if (op.kind == DrawOp::kFill) return Whole(op.w) && Whole(op.h);
  return op.sx == 1 && op.sy == 1 && op.mask && op.mask->surface &&
         cairo_image_surface_get_format(op.mask->surface) == CAIRO_FORMAT_A8;
}

}  // namespace

bool PaintDirect(uint8_t* pixels, int stride, const std::vector<DrawOp>& ops, const std::vector<uint32_t>& painted,
                 const std::vector<IRect>& damage) {
  for (uint32_t k : painted)
    for (const IRect& r : damage)
      if (ops[k].bounds.Overlaps(r) && !PaintsDirect(ops[k])) return false;
  for (const IRect& r : damage)
    for (uint32_t k : painted) {
      const DrawOp& op = ops[k];
      if (!op.bounds.Overlaps(r)) continue;
      IRect area = Extent(op).Intersect(r);
      if (area.Empty()) continue;
      uint32_t color = Premultiplied(op.color);
      if ((color >> 24) == 0) continue;
      if (op.kind == DrawOp::kFill)
        Fill(pixels, stride, area, color);
      else
        MaskOver(pixels, stride, area, color, op);
    }
  return true;
}

}  // namespace plat::sdl
