// The calendar's budget: one full refresh of the month on show (the 42 day cells laid out with
// their trophies, the title, the month labels and the award bar), at most 0.5 ms.

#include <benchmark/benchmark.h>

#include "daily/calendar.h"
#include "daily/daily_jump.h"
#include "design/screens.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "screen_root.h"
#include "state/game_manager.h"

namespace {

// The game screen on 18 July 2026 with the calendar open and a few days won.
struct CalendarScreen {
  std::unique_ptr<plat::Widget> root;
  sudoku::Calendar* calendar = nullptr;
  CalendarScreen() {
    plat::Localization::Get().Load("en");
    plat::Clock::Get().SetVirtual(plat::DateTime{2026, 7, 18, 9, 0, 0});
    root = BuildScreenRoot(design::kClassicScreen, 90);
    sudoku::DailyJump::intance->Show();
    for (int i = 0; i < 60; ++i) plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60);
    calendar = sudoku::Calendar::instance;
    for (int position : {4, 9, 13, 19}) plat::PrefsStore::Get().SetInt("AllAward" + std::to_string(position), position);
    sudoku::GameManager::DailyWin = 11;
  }
};

void BM_CalendarRefresh(benchmark::State& state) {
  static CalendarScreen s;
  for (auto _ : state) {
    s.calendar->RefreshCalendar();
    s.calendar->RefreshTimeButtonContent();
  }
}
BENCHMARK(BM_CalendarRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
