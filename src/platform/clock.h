#pragma once

// Wall clock of the game. Nothing in the game reads the OS clock directly: the frame loop
// advances this clock, in virtual time for headless runs (fixed frames from --now) or from the
// OS clock in a window.

#include <cstdint>
#include <string>

namespace plat {

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Days since 1970-01-01 for a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int y, int m, int d);
void CivilFromDays(int64_t z, int& y, int& m, int& d);
int DaysInMonth(int y, int m);
int WeekdayOf(int y, int m, int d);  // 0 = Sunday
// Parses "YYYY-MM-DDTHH:MM:SS"; false on malformed text.
bool ParseDateTime(const std::string& text, DateTime& out);

class Clock {
 public:
  static Clock& Get();
  // Local date and time now.
  DateTime NowLocal() const;
  // Seconds since 1970-01-01 00:00:00 UTC, with fraction.
  double NowUtcSeconds() const;

  // Virtual clock: local wall time `start`, advanced by Advance(). The offset of local time to
  // UTC is taken from the system time zone at that moment.
  void SetVirtual(const DateTime& localStart);
  // Real clock (the default), optionally shifted so that local now equals `localStart`.
  void SetReal();
  void SetRealFrom(const DateTime& localStart);
  void Advance(double seconds);
  bool isVirtual() const { return virtual_; }

 private:
  bool virtual_ = false;
  double utcSeconds_ = 0;   // virtual UTC now
  double realShift_ = 0;    // added to the OS clock in real mode
  int64_t tzOffset_ = 0;    // local - UTC, seconds
};

}  // namespace plat
