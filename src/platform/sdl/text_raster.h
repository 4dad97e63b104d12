#pragma once

// Text to coverage masks with SDL2_ttf. Latin text uses DejaVu Sans; characters it lacks
// (Chinese) come from WenQuanYi Micro Hei, loaded on first need. Lines break at '\n' and wrap
// at spaces or between CJK characters when they are wider than the box.

#include <string>

#include "platform/sdl/mask_cache.h"
#include "platform/text_metrics.h"
#include "platform/widget.h"

namespace plat::sdl {

class TextRaster {
 public:
  static TextRaster& Get();
  // False when no font file could be found (text then draws nothing; logged once).
  bool Available();
  // Lays the text out in a box of w x h pixels at a font size of `px` pixels (em size),
  // centred vertically and aligned horizontally.
  MaskPtr Render(const std::string& text, float px, bool bold, TextAlign align, int w, int h);
  // Width and height in pixels of the laid-out text (for tests and layout checks).
  void Measure(const std::string& text, float px, bool bold, int wrapWidth, int* w, int* h);
  // True for text of digits, colons and spaces only (a clock's): Render puts it together from
  // cached glyphs, without shaping or rasterising.
  static bool FromCachedGlyphs(const std::string& text);
  // Widths and heights in design units as this raster lays the text out (measured large, for
  // sub-unit precision): what the game's layouts measure with once a display is made.
  static TextMetrics& Metrics();
  // Render through the general line layout, whatever the text; Render takes a shortcut for a
  // clock's text on one line that must give the same pixels.
  MaskPtr RenderLaidOut(const std::string& text, float px, bool bold, TextAlign align, int w, int h);

  ~TextRaster();

 private:
  TextRaster() = default;
  struct Impl;
  Impl* impl();
  MaskPtr RenderClock(const std::string& text, int px, bool bold, TextAlign align, int w, int h);
  Impl* impl_ = nullptr;
};

}  // namespace plat::sdl
