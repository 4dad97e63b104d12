/*
 * Sends analytics straight to the current host, bypassing AdSdk, and drops an event silently when
 * there is no host. It also supplies the local date and time.
 */
#include "host/fire_base_stats.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/host.h"
#include "ui/utils.h"

namespace sudoku {

namespace {
void LogEvent(const std::vector<plat::HostValue>& args) {
  if (auto* host = plat::CurrentHost()) host->Call("logEvent", args);
}

// Milliseconds of local wall-clock time since 1970-01-01 00:00.
int64_t LocalMillis() {
  plat::DateTime t = plat::Clock::Get().NowLocal();
  int64_t days = plat::DaysFromCivil(t.year, t.month, t.day);
  // Days, hours and minutes are folded into minutes before scaling: 1970-01-02 01:02:03.004 gives
  // 1502 minutes, so 90120000 + 3000 + 4 = 90123004. The 64-bit day count keeps the product from
  // overflowing.
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + int64_t{t.second} * 1000 + t.millisecond;
}
}  // namespace

void FireBaseStats::Start() { SendEvent("GameOpen", "all", ""); }

void FireBaseStats::SendEvent(const std::string& category, const std::string& action, const std::string& label) {
  LogEvent({category, action, label});
}

void FireBaseStats::SendEvent(const std::string& category, const std::string& bundle) {
  LogEvent({category, bundle});
}

std::string FireBaseStats::getDate() { return Utils::getDate(); }
int64_t FireBaseStats::getCurrentMilTime() { return LocalMillis(); }
int64_t FireBaseStats::getCurrentSecTime() { return LocalMillis() / 1000; }

}  // namespace sudoku
