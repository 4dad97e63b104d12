// Every theme keeps digits and labels readable: a contrast of at least 4.5:1 (the WCAG
// measure) between each text colour and every background it is drawn on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "contrast.h"
#include "design/themes.h"

namespace {

using sudoku::Theme;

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
