#pragma once

// The mistakes limit switched on in a game that has already made three or more mistakes counts
// from the next mistake: every game in progress (the four Classic ones, the daily one played and
// the kept daily ones, the custom one played and those set aside) is left at two mistakes, so
// its label reads 2/3 and its next mistake is the third. The count is stored, so a restart
// continues the game the same way.

namespace sudoku {

// A game's mistakes once the limit is switched on: at most two.
constexpr int CountUnderNewLimit(int count) { return count > 2 ? 2 : count; }

// Applies CountUnderNewLimit to every game in progress.
void LimitFromNextMistake();

}  // namespace sudoku
