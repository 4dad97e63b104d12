#pragma once

// FireBaseStats: a second route to the host's analytics. At start it sends "GameOpen" / "all"
// through "logEvent"; the game otherwise uses only its date function.

#include <cstdint>
#include <string>

#include "ui/singleton.h"

namespace sudoku {

class FireBaseStats : public Singleton<FireBaseStats> {
 public:
  void Start() override;

  // "logEvent" with the three texts / with two texts.
  void SendEvent(const std::string& category, const std::string& action, const std::string& label);
  void SendEvent(const std::string& category, const std::string& bundle);

  // Local date as year, month and day joined by "_" without leading zeros.
  static std::string getDate();
  // Local wall-clock time since 1970-01-01 00:00, in milliseconds / whole seconds.
  static int64_t getCurrentMilTime();
  static int64_t getCurrentSecTime();
};

}  // namespace sudoku
