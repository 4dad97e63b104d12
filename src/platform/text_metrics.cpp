/*
 * Answers width and height questions through the installed measure, read anew at each call, or
 * else estimates both from the bytes of the UTF-8 text; the estimate ignores `bold`.
 */
#include "platform/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
TextMetrics* g_metrics = nullptr;

float Estimate(const std::string& text, float fontSize) {
  float em = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length, so each character counts once: "aé" is 1 + 2 bytes
    // and 1.24 em.
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    em += len >= 3 ? 1.0f : 0.62f;
    i += len;
  }
  return em * fontSize;
}

float EstimateHeight(const std::string& text, float fontSize, float wrapWidth) {
  bool cjk = false;
  for (unsigned char c : text) cjk = cjk || c >= 0xE0;
  // Empty text still counts as one line; a width of 250 wrapped at 100 gives 3.
  float lines = wrapWidth > 0 ? std::max(1.0f, std::ceil(Estimate(text, fontSize) / wrapWidth)) : 1.0f;
  return lines * (cjk ? 1.45f : 1.2f) * fontSize;
}
}  // namespace

float TextWidth(const std::string& text, float fontSize, bool bold) {
  return g_metrics ? g_metrics->Width(text, fontSize, bold) : Estimate(text, fontSize);
}

float TextHeight(const std::string& text, float fontSize, bool bold, float wrapWidth) {
  return g_metrics ? g_metrics->Height(text, fontSize, bold, wrapWidth) : EstimateHeight(text, fontSize, wrapWidth);
}

void SetTextMetrics(TextMetrics* metrics) { g_metrics = metrics; }

}  // namespace plat
