// Every theme keeps digits and labels readable: a contrast of at least 4.5:1 (the WCAG
// measure) between each text colour and every background it is drawn on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/themes.h"

namespace {

using sudoku::Theme;

double Luminance(const plat::Color& c) {
  auto ch = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
}

double Contrast(const plat::Color& a, const plat::Color& b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Field = plat::Color Theme::*;
struct Pair {
  const char* what;
  std::vector<Field> texts;
  std::vector<Field> backgrounds;
};

TEST(ThemeContrast, TextIsReadableOnEveryBackgroundInEveryTheme) {
  const std::vector<Field> cellBackgrounds = {&Theme::boxNormalColor, &Theme::boxSelectedColor, &Theme::boxHighlight,
                                              &Theme::boxWithWorngNum, &Theme::lightColor};
  const Pair pairs[] = {
      {"digits and notes on cells",
       {&Theme::defultNumColor, &Theme::rightNumColor, &Theme::wroungNumColor, &Theme::hintNumColor},
       cellBackgrounds},
      {"labels and captions on the screen, cards and buttons",
       {&Theme::defultNumColor, &Theme::hintNumColor},
       {&Theme::MainBgColor, &Theme::boxNormalColor, &Theme::ButtonAllBgColor, &Theme::BottomNumBgColor}},
      {"number pad digits and secondary button labels (the theme's strong colour)",
       {&Theme::darkColor},
       {&Theme::BottomNumBgColor, &Theme::ButtonAllBgColor, &Theme::MainBgColor, &Theme::boxNormalColor}},
      {"labels on primary buttons and badges", {&Theme::boxNormalColor}, {&Theme::darkColor}},
  };
  const auto& themes = design::Themes();
  for (size_t i = 0; i < themes.size(); ++i)
    for (const Pair& p : pairs)
      for (Field text : p.texts)
        for (Field bg : p.backgrounds)
          EXPECT_GE(Contrast(themes[i].*text, themes[i].*bg), 4.5) << "theme " << i << ": " << p.what;
}

}  // namespace
