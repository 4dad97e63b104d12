/*
 * Runs a task once after a wait; the coroutine owns its delay and task, so both outlive the
 * Schedule call.
 */
#include "ui/timer.h"

#include "platform/scheduler.h"

namespace sudoku {

namespace {
plat::Routine RunLater(float delay, Timer::Task task) {
  co_await plat::WaitSeconds{delay};
  task();
}
}  // namespace

void Timer::Schedule(plat::Component* _behaviour, float delay, Task task) {
  behaviour = _behaviour;
  plat::Scheduler::Get().StartRoutine(behaviour, RunLater(delay, std::move(task)));
}

}  // namespace sudoku
