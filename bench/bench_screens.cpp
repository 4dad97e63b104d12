// Budgets of the screens: a change of screen (the old tree destroyed and freed, the next built
// and started, without the fade's waiting) at most 5 ms, and the settings page's first frame
// (activated, one frame run, drawn) at most 2 ms once its tree exists; the screen reader's look
// at the game screen is measured beside them.

#include <benchmark/benchmark.h>

#include <memory>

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
#include "screens/screen_reader.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

namespace {

// The application's layers: the screen and what outlives screen changes (the fader, GameMaster).
struct Layers {
  std::unique_ptr<plat::Widget> root = std::make_unique<plat::Widget>("Root");
  plat::Widget* screen = nullptr;
  Layers() {
    plat::SetErrorsToStderr(false);
    plat::PrefsStore::Get().OpenInMemory();
    plat::ResourceLoader::Get().SetRoot(SUDOKU_DATA_DIR);
    plat::Localization::Get().Load("en");
    plat::Clock::Get().SetVirtual(plat::DateTime{2026, 3, 9, 8, 30, 0});
    sudoku::GameManager::IsFirstOpen = false;  // no guide over the game
    root->SetSize(plat::kDesignWidth, plat::kDesignHeight);
    screen = root->CreateChild("Screen");
    screen->SetSize(plat::kDesignWidth, plat::kDesignHeight);
    auto& shell = plat::AppShell::Get();
    shell.SetScreenParent(screen);
    shell.SetPersistentParent(root->CreateChild("Persistent"));
    plat::FrameLoop::Get().SetRoot(root.get());
  }
  // What a screen change costs: destroy, free, build, and the frame in which it starts.
  void Change(int index) {
    design::ReplaceScreen(index, screen);
    Frames(1);
    plat::Widget::FlushGraveyard();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60);
  }
};

Layers& App() {
  static Layers layers;
  return layers;
}

void ScreenChange(benchmark::State& state, int from, int to) {
  Layers& app = App();
  for (auto _ : state) {
    state.PauseTiming();
    app.Change(from);
    state.ResumeTiming();
    app.Change(to);
  }
}

void BM_ScreenChangeStartToGame(benchmark::State& state) { ScreenChange(state, design::kStartScreen, design::kClassicScreen); }
BENCHMARK(BM_ScreenChangeStartToGame)->Unit(benchmark::kMillisecond);

void BM_ScreenChangeGameToStart(benchmark::State& state) { ScreenChange(state, design::kClassicScreen, design::kStartScreen); }
BENCHMARK(BM_ScreenChangeGameToStart)->Unit(benchmark::kMillisecond);

// The game screen drawn, then the settings page opened: activated, one frame, drawn.
void BM_SettingsWindowFirstFrame(benchmark::State& state) {
  Layers& app = App();
  app.Change(design::kClassicScreen);
  app.Frames(90);
  plat::sdl::Renderer r;
  r.SetOwnTarget(720, 1280);
  r.Render(app.root.get());
  plat::Widget* settings = sudoku::StackManager::Instance->SettingMenu;
  for (auto _ : state) {
    sudoku::ExtentionMethods::Activate(settings);
    app.Frames(1);
    benchmark::DoNotOptimize(r.Render(app.root.get()).size());
    state.PauseTiming();
    sudoku::ExtentionMethods::Deactivate(settings);
    app.Frames(40);
    r.Render(app.root.get());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SettingsWindowFirstFrame)->Unit(benchmark::kMicrosecond);

// A whole frame of the settings page on screen, drawn from nothing (every row and switch).
void BM_SettingsPageFullRedraw(benchmark::State& state) {
  Layers& app = App();
  app.Change(design::kClassicScreen);
  app.Frames(90);
  sudoku::ExtentionMethods::Activate(sudoku::StackManager::Instance->SettingMenu);
  app.Frames(40);
  plat::sdl::Renderer r;
  r.SetOwnTarget(720, 1280);
  r.Render(app.root.get());
  for (auto _ : state) {
    r.Invalidate();
    benchmark::DoNotOptimize(r.Render(app.root.get()).size());
  }
}
BENCHMARK(BM_SettingsPageFullRedraw)->Unit(benchmark::kMicrosecond);

// The page's screen-reader mirror looks at the game screen again after a frame that changed
// something: the board's cells, every control and text, and what a finger reaches.
void BM_ScreenReaderLookGameScreen(benchmark::State& state) {
  Layers& app = App();
  app.Change(design::kClassicScreen);
  app.Frames(90);
  for (auto _ : state) {
    sudoku::ScreenReader reader;  // never looked: it looks whatever the revision
    benchmark::DoNotOptimize(reader.Look(app.root.get()));
  }
}
BENCHMARK(BM_ScreenReaderLookGameScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
