#pragma once

// When the windows that no button opens appear: the three-mistakes explanation, the offer of
// the next difficulty, the free hints for a returning player, the rating window and the
// completion of every shipped puzzle. Each rule is a plain function of the facts it needs, so
// that the game screen asks it in one place and the tests can try it on a table of cases.

namespace sudoku::rules {

// The third mistake ends the game with the limit on: the first time ever, the two-page
// explanation of the rule opens in place of the failure window.
bool ExplainsThreeMistakes(bool mistakesLimit, int mistakes, bool seenBefore);

// Leaving the win dialog of a Classic win that brought the difficulty's win streak to a
// multiple of 5, below Expert (3), offers the next difficulty.
bool OffersHarderLevel(bool classic, int difficulty, int winStreak);

// A start of the game screen at least 24 hours after the player last played offers free hints.
// `playedBefore` is false while no heartbeat was ever stored.
bool OffersFreeHints(bool playedBefore, int hoursAway);

// What the rating rule looks at. Days are whole calendar days; `daysSinceShown` is -1 when the
// window was not shown within the interval looked at.
struct RatingFacts {
  int startFive = 0;           // remote switch: only 1 turns the rule on
  int startFiveDay = 2;        // days since install at least
  int startFiveStartGame = 3;  // starts of the game at least
  int startFiveInterval = 7;   // days between two showings at least
  int daysSinceInstall = 0;    // -1 when the install date is unknown
  int gamesStarted = 0;
  int daysSinceShown = -1;
  bool submitted = false;      // "isSubmit" is 1
};
bool AsksForRating(const RatingFacts& f);

// The finished level was the last shipped puzzle of its difficulty: the cycle starts again.
bool CompletesAllLevels(int level, int levelCount);

// What leaving a win dialog leads to besides the next board. The raise-difficulty offer comes
// first; a rating that is due then waits for the next win.
enum class AfterWin { NextBoard, HarderLevel, Rating };
AfterWin ChooseAfterWin(bool harderLevel, bool rating);

}  // namespace sudoku::rules
