#pragma once

// The two navigation markers the screens keep in the store: where the player is (TempScence)
// and where the daily calendar was entered from (DailyNumber). Each stored value is the integer
// of its name; the names say which screen state it is.

#include <cstdint>

#include "state/pref_props.h"

namespace sudoku {

// GameManager::TempScence: the screen state the player is in.
enum class ScreenState : int32_t {
  StartScreen = 0,
  CalendarFromStart = 1,  // the calendar, reached from the start screen or by quitting a daily game
  DailyGame = 2,
  ClassicGame = 3,
  CalendarFromGame = 4,             // the calendar, reached from the game screen
  ClassicSettingsOutsideGame = 5,   // settings opened in Classic mode while no game is running
  DailySettings = 6,                // settings opened in Daily mode
  DailyStatistics = 7,              // statistics opened in Daily mode
  ClassicStatistics = 8,            // statistics opened in Classic mode
  ClassicSettingsInGame = 10,       // settings opened from a running Classic game
  ThemePanel = 20,
};

// GameManager::DailyNumber: which screen the calendar's back action returns to.
enum class CalendarEntry : int32_t {
  Unset = 0,  // never entered: back does nothing
  FromStartScreen = 1,
  FromGameScreen = 2,
};

// A marker in the store: an int under its key, read and written as its enumeration.
template <class E>
struct MarkerProp {
  IntProp stored;
  E Get() const { return static_cast<E>(stored.Get()); }
  void Set(E v) const { stored.Set(static_cast<int32_t>(v)); }
  operator E() const { return Get(); }
  const MarkerProp& operator=(E v) const {
    Set(v);
    return *this;
  }
};

}  // namespace sudoku
