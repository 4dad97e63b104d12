// Rendering budgets of the game screen at the design resolution (720x1280): a full repaint,
// a frame where nothing changed, and a frame where one cell's digit changed.

#include <benchmark/benchmark.h>

#include <memory>

#include "board/block.h"
#include "board/sudoku_manager.h"
#include "design/screens.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/sdl/renderer.h"
#include "platform/widget.h"
#include "screen_root.h"

namespace {

// The real game screen of a returning player (no guide over it) with a board loaded and a cell
// selected, run for two virtual seconds.
struct GameScreen {
  std::unique_ptr<plat::Widget> root;
  GameScreen() { root = BuildScreenRoot(design::kClassicScreen, 120, true); }
  ~GameScreen() {
    plat::FrameLoop::Get().SetRoot(nullptr);
    plat::Scheduler::Get().Reset();
    root.reset();
    plat::Widget::FlushGraveyard();
  }
  // The digit label of one cell.
  plat::Widget* CellLabel(int index) {
    auto* m = sudoku::SudokuManager::intance;
    return m && index < static_cast<int>(m->blocks.size()) ? m->blocks[index]->lbl : nullptr;
  }
};

GameScreen& Screen() {
  static GameScreen s;
  return s;
}

void BM_FullRedraw(benchmark::State& state) {
  plat::sdl::Renderer r;
  r.SetOwnTarget(720, 1280);
  r.Render(Screen().root.get());
  for (auto _ : state) {
    r.Invalidate();
    r.Render(Screen().root.get());
  }
  state.counters["ops"] = static_cast<double>(r.stats().ops);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

void BM_FirstFrameColdCaches(benchmark::State& state) {
  for (auto _ : state) {
    plat::sdl::Renderer r;
    r.SetOwnTarget(720, 1280);
    r.Render(Screen().root.get());
  }
}
BENCHMARK(BM_FirstFrameColdCaches)->Unit(benchmark::kMicrosecond);

void BM_UnchangedFrame(benchmark::State& state) {
  plat::sdl::Renderer r;
  r.SetOwnTarget(720, 1280);
  r.Render(Screen().root.get());
  for (auto _ : state) benchmark::DoNotOptimize(r.Render(Screen().root.get()).size());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// The tree changed but nothing visible did (the renderer compares and paints nothing).
void BM_InvisibleChange(benchmark::State& state) {
  plat::sdl::Renderer r;
  r.SetOwnTarget(720, 1280);
  r.Render(Screen().root.get());
  for (auto _ : state) {
    plat::Widget::Touch();
    benchmark::DoNotOptimize(r.Render(Screen().root.get()).size());
  }
}
BENCHMARK(BM_InvisibleChange)->Unit(benchmark::kMicrosecond);

void BM_OneCellChange(benchmark::State& state) {
  plat::sdl::Renderer r;
  r.SetOwnTarget(720, 1280);
  plat::Widget* label = Screen().CellLabel(40);
  if (!label) {
    state.SkipWithError("no board");
    return;
  }
  std::string before = label->text();
  r.Render(Screen().root.get());
  bool flip = false;
  long long pixels = 0;
  for (auto _ : state) {
    flip = !flip;
    label->SetText(flip ? "7" : "8");
    r.Render(Screen().root.get());
    pixels = r.stats().paintedPixels;
  }
  label->SetText(before);
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_OneCellChange)->Unit(benchmark::kMicrosecond);

// Idle with the clock ticking: one frame a second of real time, in which only the clock's
// label changes, then the repaint (the window's work per second while a player thinks).
void BM_ClockTickFrame(benchmark::State& state) {
  plat::sdl::Renderer r;
  r.SetOwnTarget(540, 960);
  r.Render(Screen().root.get());
  long long pixels = 0;
  for (auto _ : state) {
    plat::FrameLoop::Get().RunFrame(1.0, 1.0);
    r.Render(Screen().root.get());
    pixels = r.stats().paintedPixels;
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_ClockTickFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
