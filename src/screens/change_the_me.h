#pragma once

// ChangeTheMe: colours the start screen's title and its four difficulty buttons with the
// colour of the stored theme when the screen starts (any index beyond the six themes leaves
// them as designed).

#include "platform/widget.h"

namespace sudoku {

class ChangeTheMe : public plat::Component {
 public:
  // ---- set with the screen, in declaration order ----
  plat::Color theMe_00{1, 1, 1, 1};
  plat::Color theMe_01{1, 1, 1, 1};
  plat::Color theMe_02{1, 1, 1, 1};
  plat::Color theMe_03{1, 1, 1, 1};
  plat::Color theMe_04{1, 1, 1, 1};
  plat::Color theMe_05{1, 1, 1, 1};
  plat::Widget* title_image = nullptr;
  plat::Widget* easy_bt = nullptr;
  plat::Widget* medium_bt = nullptr;
  plat::Widget* hard_bt = nullptr;
  plat::Widget* expert_bt = nullptr;

  void Start() override;
};

}  // namespace sudoku
