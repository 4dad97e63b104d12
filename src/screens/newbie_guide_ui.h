#pragma once

// NewBieGuideUI: the onboarding guide ("NewbieGuidePanel"), four pages that teach the game. It
// sits on the window itself; every showing starts on page 1.

#include <array>

#include "platform/widget.h"

namespace sudoku {

class NewBieGuideUI : public plat::Component {
 public:
  plat::Widget* hint1 = nullptr;  // the four pages
  plat::Widget* hint2 = nullptr;
  plat::Widget* hint3 = nullptr;
  plat::Widget* hint4 = nullptr;

  void OnEnable() override { ShowPage(1); }
  void hint1_next() { ShowPage(2); }
  void hint2_next() { ShowPage(3); }
  void hint3_next() { ShowPage(4); }
  void hint2_up() { ShowPage(1); }
  void hint3_up() { ShowPage(2); }
  void hint4_up() { ShowPage(3); }
  void skipBtOnclick();
  void doneBtOnclick();

 private:
  // Shows page `n` (1-4) and hides the other three.
  void ShowPage(int n);
};

}  // namespace sudoku
