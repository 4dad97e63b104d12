#pragma once

// One-shot tasks after a delay of game time, run as a small routine on the scheduling component.

#include <functional>

#include "platform/widget.h"

namespace sudoku {

class Timer {
 public:
  using Task = std::function<void()>;
  // The component on which the last task was scheduled.
  static inline plat::Component* behaviour = nullptr;
  // Runs `task` once, `delay` game-time seconds from now (never inside this call).
  static void Schedule(plat::Component* _behaviour, float delay, Task task);
};

}  // namespace sudoku
