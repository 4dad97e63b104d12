#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/dev_host.h"
#include "app/frame_pacer.h"
#include "app/script_runner.h"
#include "app/shot_command.h"
#include "design/screens.h"
#include "host/out_log.h"
#include "platform/app_shell.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/frame_loop.h"
#include "platform/geometry.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "screens/desktop_keys.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
plat::Display* gDisplay = nullptr;
plat::Widget* gOverlay = nullptr;
Options gOptions;

void Fail(const std::string& message) { std::fprintf(stderr, "sudoku: %s\n", message.c_str()); }

// Creates the data directory and proves it can be written.
bool PrepareDataDir(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::error_code statError;
  if (!fs::is_directory(dir, statError)) {
    if (!ec) ec = statError;
    error = "cannot create the data directory " + dir + (ec ? ": " + ec.message() : "");
    return false;
  }
  fs::path probe = fs::path(dir) / ".write-test";
  {
    std::ofstream f(probe);
    f << "ok";
    if (!f) {
      error = "the data directory " + dir + " is not writable";
      return false;
    }
  }
  fs::remove(probe, ec);
  return true;
}

std::string ResourceRoot() {
  if (const char* r = std::getenv("SUDOKU_RESOURCES"); r && *r) return r;
  // Installed next to the binary, else the source tree it was built from.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::is_directory(exe.parent_path() / "data", ec)) return (exe.parent_path() / "data").string();
  return SUDOKU_DATA_DIR;
}

// The three layers under the root: the current screen, objects that outlive screen changes,
// and the overlay (dev host cards, the log list) drawn over everything.
struct Tree {
  std::unique_ptr<plat::Widget> root = std::make_unique<plat::Widget>("Root");
  plat::Widget* screen = nullptr;
  plat::Widget* persistent = nullptr;
  plat::Widget* overlay = nullptr;
  Tree() {
    root->SetSize(plat::kDesignWidth, plat::kDesignHeight);
    root->EditGraphic().raycastTarget = false;
    for (auto* layer : {&screen, &persistent, &overlay}) {
      *layer = root->CreateChild(layer == &screen ? "Screen" : layer == &persistent ? "Persistent" : "Overlay");
      (*layer)->SetSize(plat::kDesignWidth, plat::kDesignHeight);
    }
  }
};

void LoadScreen(Tree& tree, int index) {
  design::ReplaceScreen(index, tree.screen);
  plat::Log("screen " + std::to_string(index) + " loaded");
}

}  // namespace

plat::Display* CurrentDisplay() { return gDisplay; }
plat::Widget* OverlayLayer() { return gOverlay; }
const Options& CurrentOptions() { return gOptions; }

int RunGame(const Options& options) {
  gOptions = options;
  std::string error;
  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  if (!PrepareDataDir(dataDir, error)) return Fail(error), 1;

  std::string resources = ResourceRoot();
  std::error_code resourcesError;
  if (!fs::is_directory(resources, resourcesError)) return Fail("missing game resources: " + resources + " is not a folder"), 1;
  plat::ResourceLoader::Get().SetRoot(resources);
  plat::Localization::Get().Load(options.lang.empty() ? plat::Localization::SystemLanguage() : options.lang);

  plat::DateTime start;
  if (options.now) start = *options.now;
  if (options.headless) {
    if (!options.now) start = plat::Clock::Get().NowLocal();
    plat::Clock::Get().SetVirtual(start);
  } else if (options.now) {
    plat::Clock::Get().SetRealFrom(start);
  }

  if (!plat::PrefsStore::Get().Open((fs::path(dataDir) / "prefs.sqlite3").string(), &error))
    return Fail(error), 1;

  // The desktop stand-in for the phone's host application.
  DevHost devHost;
  devHost.Configure(dataDir, options.adSeconds);
  plat::SetCurrentHost(&devHost);

  ScriptRunner runner;
  RegisterCoreCommands();
  RegisterHostCommands();
  RegisterShotCommand();
  if (!options.script.empty() && !runner.LoadFile(options.script, &error)) return Fail(error), 1;

  plat::DisplayOptions dopts;
  dopts.headless = options.headless;
  dopts.windowWidth = options.windowWidth;
  dopts.windowHeight = options.windowHeight;
  std::unique_ptr<plat::Display> display = plat::CreateDisplay(dopts, &error);
  if (!display && !options.headless) {
    Fail(error + " (to run without a window, use --headless)");
    return 1;
  }

  gDisplay = display.get();
  Tree tree;
  gOverlay = tree.overlay;
  auto& shell = plat::AppShell::Get();
  shell.SetScreenParent(tree.screen);
  shell.SetPersistentParent(tree.persistent);
  shell.SetScreenLoader([&tree](int index) { LoadScreen(tree, index); });
  plat::FrameLoop::Get().SetRoot(tree.root.get());
  // The keyboard taps controls like a finger, on whichever screen is shown.
  tree.persistent->CreateChild("DesktopKeys")->AddComponent<sudoku::DesktopKeys>();
  devHost.SetOverlay(tree.overlay);
  // Error capture to outLog.txt and the on-screen list, before the first screen starts.
  sudoku::OutLog::persistentDataPath = dataDir;
  tree.overlay->CreateChild("OutLog")->AddComponent<sudoku::OutLog>();
  LoadScreen(tree, design::kFirstScreen);

  int status = 0;
  auto& loop = plat::FrameLoop::Get();
  auto last = std::chrono::steady_clock::now();
  auto epoch = last;
  FramePacer pacer(display ? display->FrameInterval() : kHeadlessFrame);
  while (!shell.quitRequested()) {
    if (display && !display->PumpEvents()) break;
    if (!options.script.empty()) {
      auto st = runner.Step();
      if (st == ScriptRunner::Status::Failed) {
        Fail("script " + options.script + ": " + runner.failure());
        status = 1;
        break;
      }
      if (st == ScriptRunner::Status::Done) break;
    }
    if (options.headless) {
      loop.RunFrame(kHeadlessFrame, kHeadlessFrame);
      if (options.script.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
      continue;
    }
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    loop.RunFrame(dt, dt);
    display->Draw(tree.root.get());
    // Frames at the display rate only while something moves (a tween, a frame-stepped
    // animation, particles, a component that asked for it) or input arrives.
    auto& input = plat::Input::Get();
    bool animating = loop.Busy() || input.PointerHeld() || !options.script.empty();
    double end = std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch).count();
    double start = std::chrono::duration<double>(now - epoch).count();
    display->WaitForEvents(pacer.WaitAfterFrame(start, end, animating, input.HadEventsThisFrame(),
                                                plat::Scheduler::Get().RealSecondsUntilNextDue()));
  }
  plat::PrefsStore::Get().Commit();
  plat::FrameLoop::Get().SetRoot(nullptr);
  plat::Scheduler::Get().Reset();
  gOverlay = nullptr;
  devHost.SetOverlay(nullptr);
  shell.SetScreenParent(nullptr);
  shell.SetPersistentParent(nullptr);
  shell.SetScreenLoader(nullptr);
  tree.root.reset();
  plat::Widget::FlushGraveyard();
  plat::SetCurrentHost(nullptr);
  plat::PrefsStore::Get().Close();
  gDisplay = nullptr;
  return status;
}

}  // namespace app
