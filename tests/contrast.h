#pragma once

// The WCAG contrast ratio of two opaque colours (1 to 21; readable text needs 4.5).

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

inline double Luminance(const plat::Color& c) {
  auto ch = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
}

inline double Contrast(const plat::Color& a, const plat::Color& b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
