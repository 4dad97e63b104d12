#pragma once

// The screen the game lays out on, in design units. The 720x1280 reference screen of the design
// always fits whole at one uniform scale, and the screen reaches past it on the window's longer
// side: a tall phone is 720 units wide and taller than 1280, a wide window 1280 tall and wider
// than 720. The display sets it from its pixels; the widget tree, hit tests and the layout read it.

#include <cstdint>

#include "platform/geometry.h"

namespace plat {

// Edges that controls keep clear of (a phone's notch and rounded corners, the browser's bars, a
// host's banner), in design units. Backgrounds still reach the edges.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

// The uniform scale (pixels per design unit) and the screen's size in design units for a
// window of `width` x `height` pixels.
struct ScreenFit {
  float scale = 1;
  Vec2 size{kDesignWidth, kDesignHeight};
};
ScreenFit FitScreen(int width, int height);

class Screen {
 public:
  static Vec2 Size() { return size_; }
  // Pixels of the window per design unit (1 without a window).
  static float PixelScale() { return pixelScale_; }
  // The safe area's insets plus the strip a host's banner or the game's notice takes at the
  // bottom (the notice lies over a banner when both show).
  static Insets Clear();
  static Insets SafeArea() { return safe_; }
  static float Banner() { return banner_; }
  // Each change moves the layout (Widget::LayoutRevision): the next layout pass follows it.
  static void SetSize(Vec2 size);
  // The screen of a window of `width` x `height` pixels (FitScreen).
  static void FitPixels(int width, int height);
  static void SetSafeArea(Insets insets);
  // The height of the banner a host shows at the bottom of the screen (0: none).
  static void SetBanner(float height);
  // The height of the strip a notice of the game (that it cannot save, that it repaired its
  // store) takes at the bottom of the screen while it shows (0: none): controls keep above it.
  static void SetNotice(float height);
  // Back to the reference screen with no insets (tests).
  static void Reset();

 private:
  static inline Vec2 size_{kDesignWidth, kDesignHeight};
  static inline float pixelScale_ = 1;
  static inline Insets safe_{};
  static inline float banner_ = 0;
  static inline float notice_ = 0;
};

}  // namespace plat
