/*
 * Measures text with the installed TextMetrics, or estimates from UTF-8 lead bytes while there is
 * none.
 */
#include "platform/text_metrics.h"

namespace plat {

namespace {
TextMetrics* g_metrics = nullptr;

float Estimate(const std::string& text, float fontSize) {
  float em = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: one Latin letter and one Chinese character make
    // 1.62 em.
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    em += len >= 3 ? 1.0f : 0.62f;
    i += len;
  }
  return em * fontSize;
}
}  // namespace

float TextWidth(const std::string& text, float fontSize, bool bold) {
  return g_metrics ? g_metrics->Width(text, fontSize, bold) : Estimate(text, fontSize);
}

void SetTextMetrics(TextMetrics* metrics) { g_metrics = metrics; }

}  // namespace plat
