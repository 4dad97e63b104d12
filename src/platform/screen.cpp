/*
 * Turns a window's pixel size into a screen in design units and holds it, with the insets and
 * bottom strips, in static state. A setter given the value already held returns early; otherwise
 * it stores the value and calls Widget::LayoutTouched.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/widget.h"

namespace plat {

ScreenFit FitScreen(int width, int height) {
  ScreenFit fit;
  if (width <= 0 || height <= 0) return fit;
  // The smaller ratio wins so both reference sides fit: 1080x2400 gives min(1.5, 1.875) = 1.5 and
  // a 720x1600 screen.
  fit.scale = std::min(width / kDesignWidth, height / kDesignHeight);
  // The short side is exactly the reference's; rounding never leaves it a hair smaller.
  fit.size = {std::max(kDesignWidth, width / fit.scale), std::max(kDesignHeight, height / fit.scale)};
  return fit;
}

void Screen::FitPixels(int width, int height) {
  ScreenFit fit = FitScreen(width, height);
  pixelScale_ = fit.scale;
  SetSize(fit.size);
}

Insets Screen::Clear() {
  Insets c = safe_;
  // The strips overlap, so a banner of 100 and a notice of 60 add 100, not 160.
  c.bottom += std::max(banner_, notice_);
  return c;
}

void Screen::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  Widget::LayoutTouched();
}

void Screen::SetSafeArea(Insets insets) {
  if (insets == safe_) return;
  safe_ = insets;
  Widget::LayoutTouched();
}

void Screen::SetBanner(float height) {
  if (height == banner_) return;
  banner_ = height;
  Widget::LayoutTouched();
}

void Screen::SetNotice(float height) {
  if (height == notice_) return;
  notice_ = height;
  Widget::LayoutTouched();
}

void Screen::Reset() {
  pixelScale_ = 1;
  SetSize({kDesignWidth, kDesignHeight});
  SetSafeArea({});
  SetBanner(0);
  SetNotice(0);
}

}  // namespace plat
