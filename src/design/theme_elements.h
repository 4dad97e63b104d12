#pragma once

// The five lists of screen elements that follow the colour theme: each element takes one
// colour of the current Theme. The theme window recolours them when the player picks a theme;
// the screen design fills the lists and paints them once with the stored theme.

#include <vector>

#include "board/theme.h"
#include "platform/widget.h"

namespace design {

class ThemeElements : public plat::Component {
 public:
  std::vector<plat::Widget*> lightColorElements;   // <- lightColor
  std::vector<plat::Widget*> DarkColorElements;    // <- darkColor
  std::vector<plat::Widget*> BottomNumBgElements;  // <- BottomNumBgColor
  std::vector<plat::Widget*> MainBgElements;       // <- MainBgColor
  std::vector<plat::Widget*> ButtonAllBgElements;  // <- ButtonAllBgColor

  // Colours every element of the five lists from `theme` (with the theme colour's alpha).
  void Apply(const sudoku::Theme& theme) const {
    auto paint = [](const std::vector<plat::Widget*>& list, plat::Color c) {
      for (plat::Widget* w : list)
        if (w) w->SetColor(c);
    };
    paint(lightColorElements, theme.lightColor);
    paint(DarkColorElements, theme.darkColor);
    paint(BottomNumBgElements, theme.BottomNumBgColor);
    paint(MainBgElements, theme.MainBgColor);
    paint(ButtonAllBgElements, theme.ButtonAllBgColor);
  }
};

}  // namespace design
