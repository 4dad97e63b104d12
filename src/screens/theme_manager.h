#pragma once

// ThemeManager: the theme controller of the game screen, on the theme window. Six toggles in
// one group choose one of six themes; the choice is stored under "SelectedTheme" and recolours
// the screen's five element lists at once. The board takes CurrentTheme at its next repaint.
//
// The design fills the lists (an empty slot is skipped), the toggles and the themes, and turns
// on the toggle of the stored theme when it builds the window, so CurrentTheme is right before
// the window is first opened.

#include <array>
#include <functional>
#include <vector>

#include "board/theme.h"
#include "platform/widget.h"

namespace sudoku {

class ThemeManager : public plat::Component {
 public:
  static inline ThemeManager* intance = nullptr;

  // ---- set with the screen, in declaration order ----
  // Elements painted on a theme change; null once destroyed.
  std::vector<plat::WidgetRef> lightColorElements;   // <- lightColor
  std::vector<plat::WidgetRef> DarkColorElements;    // <- darkColor
  std::vector<plat::WidgetRef> BottomNumBgElements;  // <- BottomNumBgColor
  std::vector<plat::WidgetRef> MainBgElements;       // <- MainBgColor
  std::vector<plat::WidgetRef> ButtonAllBgElements;  // <- ButtonAllBgColor
  std::vector<plat::Widget*> themeToggles;           // six, in theme order
  std::array<Theme, 6> themes{};

  // Further colouring of the screen after the five lists (the design's texts and cards).
  struct Links {
    std::function<void(const Theme&)> RecolourMore;  // design: texts and cards of the screen
  };
  Links links;

  // The first toggle that is on; 0 when none is.
  int SelectedToggle() const;
  const Theme& CurrentTheme() const { return themes[SelectedToggle()]; }

  void Awake() override;
  void Start() override;  // SetUpToggle
  void OnDestroy() override;

  void SetUpToggle();
  void UpdateTheme();
  void OnClickSkin();
  // Fades the window in over 0.5 s (also callable by name).
  void Canvasalpha();

  static constexpr float kFadeSeconds = 0.5f;
};

}  // namespace sudoku
