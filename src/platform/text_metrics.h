#pragma once

// How wide a one-line text is drawn, for layouts that place something beside a text (an icon
// before a button's label), and how tall a text wrapped in a box is, for a box that must hold
// it whole. The backend that draws text installs its measure; until then an estimate is used
// (Latin glyphs about 0.62 em, CJK glyphs one em; lines 1.2 em, 1.45 em with CJK).

#include <string>

namespace plat {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width in design units of `text` on one line at `fontSize` design units.
  virtual float Width(const std::string& text, float fontSize, bool bold) = 0;
  // Height in design units of `text` wrapped at `wrapWidth` design units, its lines as drawn.
  virtual float Height(const std::string& text, float fontSize, bool bold, float wrapWidth) = 0;
};

float TextWidth(const std::string& text, float fontSize, bool bold);
float TextHeight(const std::string& text, float fontSize, bool bold, float wrapWidth);
void SetTextMetrics(TextMetrics* metrics);  // null restores the estimate

}  // namespace plat
