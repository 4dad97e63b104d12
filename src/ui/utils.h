#pragma once

#include <any>
#include <functional>
#include <string>

#include "platform/scheduler.h"

namespace sudoku {

class Utils {
 public:
  // Day stamp of the local date now: "2026_3_9" (no leading zeros).
  static std::string getDate();
  // A routine, not yet started, that waits `delaySeconds` of game time and then calls
  // action(obj) once. The caller starts it on one of its own components.
  static plat::Routine DelayToInvokeDo(std::function<void(std::any)> action, std::any obj, float delaySeconds);
};

}  // namespace sudoku
