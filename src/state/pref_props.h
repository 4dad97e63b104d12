#pragma once

// Typed views of single preference keys. Each property object reads or writes the store at
// every access (nothing is cached); a composed key is built at the moment of each access.
//
//   GameManager::EasyWrongNumber = 2;      // write
//   int n = GameManager::EasyWrongNumber;  // read (default when missing)
//   GameManager::Hints += 1;

#include <cstdint>
#include <string>

#include "model/data_game.h"

namespace sudoku {

enum class KeyForm {
  Fixed,      // the base text
  PerDay,     // base + day stamp ("DayOpenGame2026_1_5")
  DayFirst,   // day stamp + base ("2026_1_5ShowFiveStart")
  PerMode,    // base + name of GameManager.GameMode ("HighScoreEasy")
  PerIndex,   // base + GameManager.Index ("AllAward5")
  PerLevel,   // base + the board controller's current level ("CurrentGameWin12")
};

struct PrefKey {
  const char* base;
  KeyForm form = KeyForm::Fixed;
  std::string Build() const;
};

// a + b, held to the int range.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t sum = int64_t{a} + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

struct IntProp {
  PrefKey key;
  int32_t def = 0;
  int32_t (*defFn)() = nullptr;  // default computed at each access, when set
  int32_t Get() const;
  void Set(int32_t v) const;
  operator int32_t() const { return Get(); }
  // The key has a row that holds no int the game can read (damaged, or of another kind): it reads
  // as the default.
  bool Unreadable() const;
  const IntProp& operator=(int32_t v) const {
    Set(v);
    return *this;
  }
  // Counters stop at the ends of the int range instead of overflowing (a store may hold
  // anything).
  const IntProp& operator+=(int32_t v) const {
    Set(SaturatingAdd(Get(), v));
    return *this;
  }
};

// Booleans are stored as ints: only 1 reads true; a missing key reads true.
struct BoolProp {
  PrefKey key;
  bool Get() const;
  void Set(bool v) const;
  operator bool() const { return Get(); }
  const BoolProp& operator=(bool v) const {
    Set(v);
    return *this;
  }
};

struct FloatProp {
  PrefKey key;
  float def = 0;
  float Get() const;
  void Set(float v) const;
  operator float() const { return Get(); }
  const FloatProp& operator=(float v) const {
    Set(v);
    return *this;
  }
  const FloatProp& operator+=(float v) const {
    Set(Get() + v);
    return *this;
  }
};

struct StringProp {
  PrefKey key;
  const char* def = "";
  std::string Get() const;
  void Set(const std::string& v) const;
  operator std::string() const { return Get(); }
  const StringProp& operator=(const std::string& v) const {
    Set(v);
    return *this;
  }
  const StringProp& operator+=(const std::string& v) const {
    Set(Get() + v);
    return *this;
  }
};

// A board in the board JSON form. A missing key reads as a board with no cells; text that is
// not a board also reads as no cells (logged at error level, naming the key).
struct BoardProp {
  PrefKey key;
  DataGame Get() const;
  // Like Get, but tells whether the stored text was a readable board (missing counts as read).
  bool TryGet(DataGame& out, std::string* error = nullptr) const;
  void Set(const DataGame& g) const;
  operator DataGame() const { return Get(); }
  const BoardProp& operator=(const DataGame& g) const {
    Set(g);
    return *this;
  }
};

}  // namespace sudoku
