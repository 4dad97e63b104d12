/*
 * Decides from the values passed in alone when each window is due, keeping no state between calls.
 */
#include "screens/dialog_rules.h"

namespace sudoku::rules {

bool ExplainsThreeMistakes(bool mistakesLimit, int mistakes, bool seenBefore) {
  return mistakesLimit && mistakes >= 3 && !seenBefore;
}

// The streak must be above 0 because 0 % 5 is also 0; 5 and 10 qualify, 6 does not.
bool OffersHarderLevel(bool classic, int difficulty, int winStreak) {
  return classic && difficulty >= 0 && difficulty < 3 && winStreak > 0 && winStreak % 5 == 0;
}

bool OffersFreeHints(bool playedBefore, int hoursAway) { return playedBefore && hoursAway >= 24; }

bool AsksForRating(const RatingFacts& f) {
  if (f.startFive != 1 || f.submitted) return false;
  if (f.daysSinceInstall < 0 || f.daysSinceInstall < f.startFiveDay) return false;
  if (f.gamesStarted < f.startFiveStartGame) return false;
  // With an interval of 7, 6 days fail and 7 pass; -1 passes as well.
  return f.daysSinceShown < 0 || f.daysSinceShown >= f.startFiveInterval;
}

bool CompletesAllLevels(int level, int levelCount) { return levelCount > 0 && level == levelCount - 1; }

AfterWin ChooseAfterWin(bool harderLevel, bool rating) {
  if (harderLevel) return AfterWin::HarderLevel;
  return rating ? AfterWin::Rating : AfterWin::NextBoard;
}

}  // namespace sudoku::rules
