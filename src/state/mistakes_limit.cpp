/*
 * Lowers the stored mistake counts in place, including those set aside, since a parked count would
 * otherwise bring back its old value when its game resumes.
 */
#include "state/mistakes_limit.h"

#include "state/custom_puzzles.h"
#include "state/game_manager.h"
#include "state/kept_daily_game.h"

namespace sudoku {

void LimitFromNextMistake() {
  for (int mode = 0; mode < 4; ++mode) {
    // The selector is null outside 0-3, which the loop bounds rule out.
    const IntProp& wrong = *GameManager::WrongNumberOf(mode);
    wrong = CountUnderNewLimit(wrong);
  }
  GameManager::DailyWrong = CountUnderNewLimit(GameManager::DailyWrong);
  GameManager::CustomWrongNumber = CountUnderNewLimit(GameManager::CustomWrongNumber);
  LimitSetAsideMistakes(CountUnderNewLimit);
  KeptDailyGame::LimitMistakes(CountUnderNewLimit);
}

}  // namespace sudoku
