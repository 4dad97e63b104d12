#pragma once

// The only way the game shows and hides its windows. Activate and Deactivate also keep the
// names of the open windows in the screen's StackManager, which the back key acts on; a
// window's name is its object name. A null window is ignored.

#include "platform/widget.h"

namespace sudoku {

class ExtentionMethods {
 public:
  static constexpr float INIT_SCALE = 0.8f;

  // Shows the window in front of its siblings, runs its show transition, registers its name.
  static void Activate(plat::Widget* window);
  // Runs the hide transition (or hides at once without one) and unregisters the name at once.
  static void Deactivate(plat::Widget* window);
  // The show transition alone (true when the window has one); no activation, no registry.
  static bool OnWindowActivateLoad(plat::Widget* window);
  // The hide transition alone (true when the window has one); no registry change.
  static bool OnWindowRemove(plat::Widget* window);
  // Scale INIT_SCALE and active; dtime is unused; no registry change.
  static void ScaleActivate(plat::Widget* window, float dtime);
  // Only with directHide: scale INIT_SCALE and inactive; no registry change.
  static void ScaleDeactivate(plat::Widget* window, float dtime, bool directHide);
};

}  // namespace sudoku
