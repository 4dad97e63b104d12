#pragma once

// The screen's texts and cards that follow the theme besides the theme window's five element
// lists: labels in the theme's text or secondary text colour, and cards (and the light labels
// on strong buttons) in its card colour. Without them a switch between a light and the dark
// theme would leave dark text on a dark screen until the next screen change. Each element keeps
// its own alpha.

#include <algorithm>
#include <functional>
#include <vector>

#include "board/theme.h"
#include "platform/widget.h"

namespace design {

class ThemeInks : public plat::Component {
 public:
  std::vector<plat::WidgetRef> texts;     // <- defultNumColor
  std::vector<plat::WidgetRef> subTexts;  // <- hintNumColor
  std::vector<plat::WidgetRef> cards;     // <- boxNormalColor
  // Parts that pick their texts' inks by their own state (the calendar's day numbers): told the
  // theme after the lists are painted, they repaint themselves.
  std::vector<std::function<void(const sudoku::Theme&)>> repaints;

  // Leaves the widget to the theme window's lists, which colour it otherwise.
  void Forget(const plat::Widget* w) {
    for (auto* list : {&texts, &subTexts, &cards})
      std::erase_if(*list, [w](const plat::WidgetRef& ref) { return ref.Is(w); });
  }

  // Copies of the template `w` (cells made later from it) join the list `w` is in. Takes the
  // template's clone hook.
  void FollowOnClones(plat::Widget* w) {
    w->SetCloneHook([this](const plat::Widget& from, plat::Widget& to) {
      for (auto* list : {&texts, &subTexts, &cards})
        if (std::any_of(list->begin(), list->end(), [&from](const plat::WidgetRef& ref) { return ref.Is(&from); }))
          list->push_back(&to);
    });
  }

  void Apply(const sudoku::Theme& theme) const {
    auto paint = [](const std::vector<plat::WidgetRef>& list, plat::Color c) {
      for (const plat::WidgetRef& ref : list)
        if (plat::Widget* w = ref.get()) w->SetColor(c.WithAlpha(w->color().a));
    };
    paint(texts, theme.defultNumColor);
    paint(subTexts, theme.hintNumColor);
    paint(cards, theme.boxNormalColor);
    for (const auto& repaint : repaints) repaint(theme);
  }
};

}  // namespace design
