// Text rasterising: Chinese comes from the CJK font (no boxes), long text wraps, alignment.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/text_raster.h"

namespace {

using plat::TextAlign;
using plat::sdl::MaskPtr;
using plat::sdl::TextRaster;

// Ink of a mask: the sum of its coverage.
long Ink(const MaskPtr& m) {
  if (!m || !m->surface) return 0;
  cairo_surface_flush(m->surface);
  const unsigned char* d = cairo_image_surface_get_data(m->surface);
  int stride = cairo_image_surface_get_stride(m->surface);
  long sum = 0;
  for (int y = 0; y < m->h; ++y)
    for (int x = 0; x < m->w; ++x) sum += d[y * stride + x];
  return sum;
}

bool SamePixels(const MaskPtr& a, const MaskPtr& b) {
  if (a->w != b->w || a->h != b->h) return false;
  int sa = cairo_image_surface_get_stride(a->surface), sb = cairo_image_surface_get_stride(b->surface);
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a->surface) + y * sa,
                    cairo_image_surface_get_data(b->surface) + y * sb, a->w) != 0)
      return false;
  return true;
}

class RenderText : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TextRaster::Get().Available()) GTEST_SKIP() << "no fonts installed";
  }
  MaskPtr Render(const std::string& s, int w = 400, int h = 80, TextAlign a = TextAlign::Center, bool bold = false) {
    return TextRaster::Get().Render(s, 40, bold, a, w, h);
  }
};

TEST_F(RenderText, ChineseGlyphsAreDrawnNotReplacedByBoxes) {
  // A font without the glyphs would draw the same box for each character.
  const char* words[] = {"经", "典", "每", "日"};
  MaskPtr first = Render(words[0]);
  ASSERT_GT(Ink(first), 0);
  for (const char* w : {words[1], words[2], words[3]}) {
    MaskPtr m = Render(w);
    EXPECT_GT(Ink(m), 0) << w;
    EXPECT_FALSE(SamePixels(first, m)) << w << " looks like " << words[0];
  }
  // Mixed text keeps both scripts on one line at full width.
  int w = 0, h = 0, wl = 0, hl = 0;
  TextRaster::Get().Measure("经典模式", 40, false, 0, &w, &h);
  TextRaster::Get().Measure("Easy", 40, false, 0, &wl, &hl);
  EXPECT_GE(w, 4 * 36) << "CJK characters are about one em wide";
  EXPECT_GT(wl, 0);
}

TEST_F(RenderText, LongTextWrapsAndSingleWordsDoNot) {
  int oneLine = Render("Hello")->h;
  MaskPtr wrapped = Render("A long sentence that must wrap over several lines in a narrow box", 240, 300);
  EXPECT_GE(wrapped->h, 3 * oneLine);
  EXPECT_LE(wrapped->w, 240 + 10);
  MaskPtr word = Render("Statistics", 60, 80);  // wider than its box: overflows, stays whole
  EXPECT_EQ(word->h, oneLine);
  MaskPtr chinese = Render("每日挑战每日挑战每日挑战每日挑战", 200, 300);
  EXPECT_GE(chinese->h, 2 * oneLine) << "CJK text breaks between characters";
  MaskPtr lines = Render("one\ntwo", 400, 200);
  EXPECT_EQ(lines->h, 2 * oneLine);
}

TEST_F(RenderText, ChineseLinesNeverStartWithClosingPunctuationNorEndWithAnOpeningOne) {
  // A box four characters wide: the greedy break would put the full stop (or the comma, or the
  // closing bracket) first on the second line, or leave an opening bracket last on the first.
  int four = 0, h = 0;
  TextRaster::Get().Measure("谜题谜题", 40, false, 0, &four, &h);
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"谜题谜题。谜题", "谜题谜\n题。谜题"},
      {"谜题谜题，谜题", "谜题谜\n题，谜题"},
      {"谜题谜题）谜题", "谜题谜\n题）谜题"},
      {"谜题谜（题谜题", "谜题谜\n（题谜题"},
  };
  for (const Case& c : cases) {
    MaskPtr wrapped = Render(c.text, four, 300, TextAlign::Left);
    MaskPtr broken = Render(c.expected, four, 300, TextAlign::Left);
    EXPECT_TRUE(SamePixels(wrapped, broken)) << c.text;
  }
}

TEST_F(RenderText, AlignmentPlacesTheTextInItsBox) {
  const int boxW = 400, boxH = 80;
  MaskPtr left = Render("12:34", boxW, boxH, TextAlign::Left);
  MaskPtr right = Render("12:34", boxW, boxH, TextAlign::Right);
  MaskPtr centre = Render("12:34", boxW, boxH, TextAlign::Center);
  EXPECT_EQ(left->x, 0);
  EXPECT_EQ(right->x + right->w, boxW);
  EXPECT_NEAR(centre->x + centre->w / 2.0, boxW / 2.0, 1.0);
  EXPECT_NEAR(centre->y + centre->h / 2.0, boxH / 2.0, 1.0) << "centred vertically";
  EXPECT_GT(Ink(Render("8", boxW, boxH, TextAlign::Center, true)), Ink(Render("8", boxW, boxH))) << "bold is heavier";
  EXPECT_EQ(Ink(Render("")), 0);
}

TEST_F(RenderText, ClockTextGivesTheSamePixelsAsTheLineLayout) {
  // A clock's text takes a shortcut past the line layout; it must place and draw every glyph
  // as the layout does, in boxes it fits, boxes it overflows and boxes it would wrap in.
  struct Case {
    const char* text;
    float px;
    int boxW;
  } cases[] = {
      {"03 : 27", 40, 400}, {"12:34", 40, 400}, {"1", 17.6f, 30},   {"00:00:00", 23, 0},
      {"59 : 59", 13, 60},  {"12:34", 40, 20},  {"03 : 27", 40, 40}, {" 8 ", 31, 2},
      {"  ", 40, 400},      {"10:09", 64, 161},
  };
  for (const Case& c : cases)
    for (bool bold : {false, true})
      for (TextAlign a : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        MaskPtr fast = TextRaster::Get().Render(c.text, c.px, bold, a, c.boxW, 57);
        MaskPtr laidOut = TextRaster::Get().RenderLaidOut(c.text, c.px, bold, a, c.boxW, 57);
        std::string what = std::string(c.text) + " px " + std::to_string(c.px) + " box " + std::to_string(c.boxW) +
                           (bold ? " bold" : "") + " align " + std::to_string(static_cast<int>(a));
        EXPECT_EQ(fast->x, laidOut->x) << what;
        EXPECT_EQ(fast->y, laidOut->y) << what;
        ASSERT_EQ(!fast->surface, !laidOut->surface) << what;
        if (fast->surface) {
          EXPECT_TRUE(SamePixels(fast, laidOut)) << what;
        }
      }
}

TEST_F(RenderText, AClockMaskStillHeldIsNeverDrawnOver) {
  // Clock masks are drawn into again once nothing holds them; one a frame still shows keeps
  // its pixels while the clock ticks on.
  MaskPtr held = Render("12:34");
  MaskPtr again = TextRaster::Get().RenderLaidOut("12:34", 40, false, TextAlign::Center, 400, 80);
  for (const char* tick : {"12:35", "12:36", "12:37", "12:38", "12:39", "12:40"}) {
    MaskPtr next = Render(tick);
    EXPECT_NE(next, held) << tick;
    EXPECT_TRUE(SamePixels(held, again)) << tick;
  }
}

}  // namespace
