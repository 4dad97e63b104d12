// The rules that decide when the dialogs no button opens appear.

#include <gtest/gtest.h>

#include "screens/dialog_rules.h"

using namespace sudoku::rules;

// Checks by table when each dialog may appear: a row holds the inputs and the expected answer, and
// the loop prints the inputs or a label so that a failure names its row. Most rows sit right
// beside a limit, so a shift of one in a rule turns a row red. The last two tests check which
// window wins after a game and when the set of levels is complete.
TEST(DialogRules, ThreeMistakesAreExplainedOnceWithTheLimitOn) {
  struct Case {
    bool limit;
    int mistakes;
    bool seen;
    bool explains;
  } cases[] = {
      {true, 3, false, true},    // the first game lost at three mistakes
      {true, 3, true, false},    // every later one: the failure window at once
      {false, 3, false, false},  // no limit, no game over
      {true, 2, false, false},   // not over yet
      {true, 4, false, true},    // a count past three is still a lost game
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExplainsThreeMistakes(c.limit, c.mistakes, c.seen), c.explains)
        << c.limit << " " << c.mistakes << " " << c.seen;
}

// Difficulties 0 to 2 can offer; 3 and the out-of-range -1 and 7 cannot. The streak must be a
// positive multiple of five: 10 offers, while 0 does not, although it divides by five.
TEST(DialogRules, EveryFifthClassicWinInARowBelowExpertOffersTheNextDifficulty) {
  struct Case {
    bool classic;
    int difficulty, streak;
    bool offers;
  } cases[] = {
      {true, 0, 5, true},   {true, 1, 10, true}, {true, 2, 5, true},
      {true, 3, 5, false},  // Expert has nothing above it
      {true, 0, 4, false},  {true, 0, 6, false}, {true, 0, 0, false},
      {false, 0, 5, false},  // a daily win
      {true, -1, 5, false}, {true, 7, 5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OffersHarderLevel(c.classic, c.difficulty, c.streak), c.offers)
        << c.classic << " " << c.difficulty << " " << c.streak;
}

// The limit is inclusive: 24 hours offers and 23 does not. Without a stored heartbeat the hour
// count is ignored, however large.
TEST(DialogRules, FreeHintsWelcomeAPlayerBackAfterADay) {
  struct Case {
    bool played;
    int hours;
    bool offers;
  } cases[] = {
      {true, 24, true}, {true, 25, true},  {true, 23, false},
      {true, -30, false},   // the clock went back
      {false, 500000, false},  // never played: no heartbeat stored yet
  };
  for (const Case& c : cases) EXPECT_EQ(OffersFreeHints(c.played, c.hours), c.offers) << c.played << " " << c.hours;
}

TEST(DialogRules, TheRatingWindowNeedsTheSwitchTheDaysTheStartsAndAPause) {
  // These are the lowest passing values: one day or two starts already fail below. The untouched
  // fields keep their defaults, which must let the window through.
  RatingFacts due;
  due.startFive = 1;
  due.daysSinceInstall = 2;
  due.gamesStarted = 3;
  struct Case {
    const char* what;
    void (*change)(RatingFacts&);
    bool asks;
  } cases[] = {
      {"all met", [](RatingFacts&) {}, true},
      {"switch off", [](RatingFacts& f) { f.startFive = 0; }, false},
      {"switch 2", [](RatingFacts& f) { f.startFive = 2; }, false},
      {"installed yesterday", [](RatingFacts& f) { f.daysSinceInstall = 1; }, false},
      {"install date unknown", [](RatingFacts& f) { f.daysSinceInstall = -1; }, false},
      {"two starts", [](RatingFacts& f) { f.gamesStarted = 2; }, false},
      {"shown today", [](RatingFacts& f) { f.daysSinceShown = 0; }, false},
      {"shown 6 days ago", [](RatingFacts& f) { f.daysSinceShown = 6; }, false},
      {"shown 7 days ago", [](RatingFacts& f) { f.daysSinceShown = 7; }, true},
      {"five stars given", [](RatingFacts& f) { f.submitted = true; }, false},
      {"no wait asked", [](RatingFacts& f) {
         // With both limits at zero, zero days and zero starts pass, so the limits are read from
         // the facts and are inclusive.
         f.startFiveDay = 0;
         f.startFiveStartGame = 0;
         f.daysSinceInstall = 0;
         f.gamesStarted = 0;
       }, true},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row keeps one change from leaking into the next.
    RatingFacts f = due;
    c.change(f);
    EXPECT_EQ(AsksForRating(f), c.asks) << c.what;
  }
}

TEST(DialogRules, TheOfferOfTheNextDifficultyComesBeforeTheRating) {
  EXPECT_EQ(ChooseAfterWin(true, true), AfterWin::HarderLevel);
  EXPECT_EQ(ChooseAfterWin(true, false), AfterWin::HarderLevel);
  EXPECT_EQ(ChooseAfterWin(false, true), AfterWin::Rating);
  EXPECT_EQ(ChooseAfterWin(false, false), AfterWin::NextBoard);
}

TEST(DialogRules, OnlyTheLastShippedLevelCompletesTheSet) {
  // The level index counts from zero, so 499 is the last of 500.
  EXPECT_TRUE(CompletesAllLevels(499, 500));
  EXPECT_FALSE(CompletesAllLevels(498, 500));
  EXPECT_FALSE(CompletesAllLevels(0, 500));
  EXPECT_TRUE(CompletesAllLevels(0, 1));
  // An empty set has no last level, so nothing completes it.
  EXPECT_FALSE(CompletesAllLevels(0, 0));
}
