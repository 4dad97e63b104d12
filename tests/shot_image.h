#pragma once

// A screenshot (PNG) read back into pixels, for tests that check what a player sees.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/geometry.h"

struct ShotImage {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; }
  static ShotImage Load(const std::filesystem::path& file) {
    ShotImage s;
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      s.w = cairo_image_surface_get_width(img);
      s.h = cairo_image_surface_get_height(img);
      int stride = cairo_image_surface_get_stride(img);
      const unsigned char* d = cairo_image_surface_get_data(img);
      s.px.resize(static_cast<size_t>(s.w) * s.h);
      for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
          s.px[static_cast<size_t>(y) * s.w + x] = reinterpret_cast<const uint32_t*>(d + y * stride)[x];
    }
    cairo_surface_destroy(img);
    return s;
  }
};

// Whether pixel `p` (0xRRGGBB) is within `tol` of colour `c` in each channel.
inline bool NearColour(uint32_t p, const plat::Color& c, int tol) {
  int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return std::abs(r - static_cast<int>(std::lround(c.r * 255))) <= tol &&
         std::abs(g - static_cast<int>(std::lround(c.g * 255))) <= tol &&
         std::abs(b - static_cast<int>(std::lround(c.b * 255))) <= tol;
}
