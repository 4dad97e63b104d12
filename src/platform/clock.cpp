/*
 * Gives the game's time from the system clock plus a shift, or from a counter that only Advance
 * moves, and converts between dates and day counts. Both modes work in UTC seconds and add an
 * offset for local time. Real mode looks the offset up at each reading, while virtual mode keeps
 * the one found by SetVirtual, even across a daylight-saving change.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace plat {

int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: for April the month term is (153 * 1 + 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing, so the last day of the 400-year cycle, 146096, gives
  // 145999 / 365 = 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2) return (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 29 : 28;
  return days[(m - 1 + 12) % 12];
}

int WeekdayOf(int y, int m, int d) {
  int64_t z = DaysFromCivil(y, m, d);
  // Adding 7 keeps days before 1970 from going negative: day -1 gives (-1 + 7 + 4) % 7 = 3, a
  // Wednesday.
  return static_cast<int>(((z % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

bool ParseDateTime(const std::string& text, DateTime& out) {
  DateTime t;
  char tail = 0;
  // The final %c matches only if text follows the seconds, which makes the count 7 and refuses it.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second, &tail) != 6)
    return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour < 0 ||
      t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return false;
  out = t;
  return true;
}

namespace {
double OsUtcNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t LocalOffsetAt(double utc) {
  std::time_t t = static_cast<std::time_t>(std::floor(utc));
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

double LocalToUtc(const DateTime& l) {
  std::tm tm{};
  tm.tm_year = l.year - 1900;
  tm.tm_mon = l.month - 1;
  tm.tm_mday = l.day;
  tm.tm_hour = l.hour;
  tm.tm_min = l.minute;
  tm.tm_sec = l.second;
  // Lets mktime work out whether daylight saving applies.
  tm.tm_isdst = -1;
  return static_cast<double>(std::mktime(&tm));
}
}  // namespace

Clock& Clock::Get() {
  static Clock c;
  return c;
}

double Clock::NowUtcSeconds() const { return virtual_ ? utcSeconds_ : OsUtcNow() + realShift_; }

DateTime Clock::NowLocal() const {
  double utc = NowUtcSeconds();
  double local = utc + static_cast<double>(virtual_ ? tzOffset_ : LocalOffsetAt(utc));
  double whole = std::floor(local);
  int64_t secs = static_cast<int64_t>(whole);
  // Rounds down, since plain division rounds toward zero: second -1 gives day -1 with 86399 left,
  // so 23:59:59.
  int64_t days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
  int64_t rem = secs - days * 86400;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem / 60 % 60);
  t.second = static_cast<int>(rem % 60);
  t.millisecond = static_cast<int>((local - whole) * 1000);
  return t;
}

void Clock::SetVirtual(const DateTime& localStart) {
  double utc = LocalToUtc(localStart);
  virtual_ = true;
  utcSeconds_ = utc;
  tzOffset_ = LocalOffsetAt(utc);
}

void Clock::SetReal() {
  virtual_ = false;
  realShift_ = 0;
}

void Clock::SetRealFrom(const DateTime& localStart) {
  virtual_ = false;
  realShift_ = LocalToUtc(localStart) - OsUtcNow();
}

void Clock::Advance(double seconds) {
  // Real mode ignores this, so the frame loop can call it in either mode.
  if (virtual_) utcSeconds_ += seconds;
}

}  // namespace plat
