#pragma once

// The daily games in progress: one for each day played and neither won nor lost this month (a
// day of an earlier month, reached by browsing back, too). Each keeps its board (digits and
// notes), its time and its mistakes under keys of its own named after its day, rewritten after
// every move, so playing that day again continues it; a win or a loss of the day clears its
// game, a new month clears them all.
//
//   "KeptDailyGame2026_7_18"   the board, in the board JSON form
//   "KeptDailyTime2026_7_18"   seconds played
//   "KeptDailyWrong2026_7_18"  mistakes
//   "KeptDailyDays"            the kept days' stamps, joined by ","
//   "KeptDailyPlayDay"         the day of the daily game played last
//
// The running daily game's time and mistakes are GameManager::GameTime and DailyWrong (the keys
// the clock and the mistake count write as the game goes on); they belong to `PlayDay`. Turning
// to another day first parks them under the previous day's keys.

#include <string>
#include <vector>

#include "model/data_game.h"
#include "state/pref_props.h"

namespace sudoku {

struct KeptDailyGame {
  static inline const StringProp PlayDay{{"KeptDailyPlayDay"}, ""};

  // The daily game of `day` (a day stamp) is the one played from now on: the previous day's time
  // and mistakes are parked under its keys (while its game is kept), and those of `day` are
  // taken up from its keys (when its game is kept).
  static void TurnTo(const std::string& day);
  // The kept board of `day`; false when none is kept (or it cannot be read).
  static bool Load(const std::string& day, DataGame& board);
  // Keeps `board` as the game of `day`, with the running time and mistakes.
  static void Save(const std::string& day, const DataGame& board);
  static bool Has(const std::string& day);
  static void Clear(const std::string& day);
  static void ClearAll();
  static std::vector<std::string> Days();
  // Replaces the mistakes of every kept game by `rule` of them.
  static void LimitMistakes(int (*rule)(int));
};

}  // namespace sudoku
