/*
 * Supplies the day stamp and a delayed call whose coroutine keeps action and obj by value across
 * the wait.
 */
#include "ui/utils.h"

#include "state/game_manager.h"

namespace sudoku {

std::string Utils::getDate() { return DayStamp(); }

plat::Routine Utils::DelayToInvokeDo(std::function<void(std::any)> action, std::any obj, float delaySeconds) {
  co_await plat::WaitSeconds{delaySeconds};
  action(obj);
}

}  // namespace sudoku
