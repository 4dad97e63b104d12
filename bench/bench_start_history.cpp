// Budget: a start does not grow with history. The first painted frame of the start screen (the
// store opened, the screen built and started, one frame run and drawn) with a store that holds
// ten years of daily play (47,000 rows) at most 1.1 times the same with a fresh store, whose
// figure is printed beside it as the floor.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/screens.h"
#include "platform/app_shell.h"
#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/sdl/renderer.h"
#include "platform/widget.h"
#include "state/game_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHistoryRows = 47000;

// A returning player's store (the guide seen, a game in progress), and the same with years of
// daily keys: nine per-day keys for each day back from today, and the records of the levels.
struct Stores {
  fs::path dir = fs::temp_directory_path() / ("sudoku-bench-history-" + std::to_string(::getpid()));
  fs::path fresh = dir / "fresh.sqlite3", history = dir / "history.sqlite3", run = dir / "run" / "prefs.sqlite3";
  Stores() {
    fs::remove_all(dir);
    fs::create_directories(run.parent_path());
    auto& store = plat::PrefsStore::Get();
    store.Open(fresh.string());
    sudoku::GameManager::IsFirstOpen = false;
    sudoku::GameManager::LastEasyLoaded = 3;
    sudoku::GameManager::TotalOpenGame = 40;
    sudoku::GameManager::InstallGame = std::string("2016_3_9");
    store.Close();
    fs::copy_file(fresh, history);
    sqlite3* db = nullptr;
    sqlite3_open(history.c_str(), &db);
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, 'int', ?2);", -1, &st, nullptr);
    const char* const perDay[] = {"DayOpenGame", "DayStartGame", "DayWinGame", "DayFailGame", "DayTimeGame",
                                  "firstHint",   "DayCurrentLevel", "TodayBackGame"};
    int64_t today = plat::DaysFromCivil(2026, 3, 9);
    int rows = 0;
    for (int64_t day = today; rows < kHistoryRows; --day) {
      int y = 0, m = 0, d = 0;
      plat::CivilFromDays(day, y, m, d);
      std::string stamp = std::to_string(y) + "_" + std::to_string(m) + "_" + std::to_string(d);
      std::vector<std::string> keys(std::begin(perDay), std::end(perDay));
      for (auto& k : keys) k += stamp;
      keys.push_back(stamp + "ShowFiveStart");
      for (const auto& k : keys) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, rows % 7);
        sqlite3_step(st);
        if (++rows == kHistoryRows) break;
      }
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ~Stores() { fs::remove_all(dir); }
};

// One start on a copy of `file`: the seconds from opening the store to the first frame drawn.
double FirstFrame(const fs::path& file, const fs::path& run) {
  for (const char* companion : {"", "-wal", "-shm"}) fs::remove(run.string() + companion);
  fs::copy_file(file, run);
  auto root = std::make_unique<plat::Widget>("Root");
  root->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  plat::Widget* screen = root->CreateChild("Screen");
  screen->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  auto& shell = plat::AppShell::Get();
  plat::sdl::Renderer renderer;
  renderer.SetOwnTarget(540, 960);
  auto start = std::chrono::steady_clock::now();
  plat::PrefsStore::Get().Open(run.string());
  shell.SetScreenParent(screen);
  shell.SetPersistentParent(root->CreateChild("Persistent"));
  plat::FrameLoop::Get().SetRoot(root.get());
  design::ReplaceScreen(design::kFirstScreen, screen);
  plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60);
  benchmark::DoNotOptimize(renderer.Render(root.get()).size());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  plat::FrameLoop::Get().SetRoot(nullptr);
  plat::Scheduler::Get().Reset();
  shell.SetScreenParent(nullptr);
  shell.SetPersistentParent(nullptr);
  root.reset();
  plat::Widget::FlushGraveyard();
  plat::PrefsStore::Get().Close();
  return seconds;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_OpenStoreWithHistory(benchmark::State& state) {
  plat::SetErrorsToStderr(false);
  plat::ResourceLoader::Get().SetRoot(SUDOKU_DATA_DIR);
  plat::Localization::Get().Load("en");
  plat::Clock::Get().SetVirtual(plat::DateTime{2026, 3, 9, 8, 30, 0});
  Stores stores;
  FirstFrame(stores.fresh, stores.run);  // fonts and caches warm for both
  std::vector<double> fresh, history;
  for (auto _ : state) {
    // The two in turns, so that a slow spell of the machine falls on both.
    fresh.push_back(FirstFrame(stores.fresh, stores.run));
    double h = FirstFrame(stores.history, stores.run);
    history.push_back(h);
    state.SetIterationTime(h);
  }
  double floor = Median(fresh), with = Median(history);
  state.counters["floor_ms"] = floor * 1e3;  // the fresh store's first frame
  state.counters["history_ms"] = with * 1e3;
  state.counters["ratio"] = floor > 0 ? with / floor : 0;
  state.SetLabel(std::to_string(kHistoryRows) + " rows; budget: ratio <= 1.1 " +
                 (with <= 1.1 * floor ? "(kept)" : "(MISSED)"));
  plat::PrefsStore::Get().OpenInMemory();
}
BENCHMARK(BM_OpenStoreWithHistory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
