#pragma once

// How wide a one-line text is drawn, for layouts that place something beside a text (an icon
// before a button's label). The backend that draws text installs its measure; until then an
// estimate is used (Latin glyphs about 0.62 em, CJK glyphs one em).

#include <string>

namespace plat {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width in design units of `text` on one line at `fontSize` design units.
  virtual float Width(const std::string& text, float fontSize, bool bold) = 0;
};

float TextWidth(const std::string& text, float fontSize, bool bold);
void SetTextMetrics(TextMetrics* metrics);  // null restores the estimate

}  // namespace plat
