#include "app/app.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/clipboard_commands.h"
#include "app/dev_host.h"
#include "app/frame_pacer.h"
#include "app/game_commands.h"
#include "app/resource_root.h"
#include "app/script_runner.h"
#include "app/shot_command.h"
#include "design/save_notice.h"
#include "design/screens.h"
#include "host/out_log.h"
#include "logic/puzzle_import.h"
#include "platform/app_shell.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/data_folder_lock.h"
#include "platform/display.h"
#include "platform/error.h"
#include "platform/frame_loop.h"
#include "platform/geometry.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/message_dialog.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/widget.h"
#include "screens/desktop_keys.h"
#include "screens/import_text.h"
#ifdef __EMSCRIPTEN__
#include "app/page_mirror_view.h"
#include "platform/web/browser_loop.h"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kSaveRetrySeconds = 0.5;
plat::Display* gDisplay = nullptr;
plat::Widget* gOverlay = nullptr;
Options gOptions;

void Report(const std::string& message) { std::fprintf(stderr, "sudoku: %s\n", message.c_str()); }

std::string Capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// A failure that ends the run. Started from a desktop, the player sees no terminal: in a window
// it is said in a small dialog too.
void ReportEnd(const std::string& message, bool headless) {
  Report(message);
  if (!headless) plat::ShowErrorDialog("Sudoku", Capitalized(message));
}

// Creates the data directory and proves it can be written.
bool PrepareDataDir(const std::string& dir, std::string* error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::error_code statError;
  if (!fs::is_directory(dir, statError)) {
    if (!ec) ec = statError;
    return plat::Fail(error, "cannot create the data directory " + dir + (ec ? ": " + ec.message() : ""));
  }
  // A new file of our own, removed at once. What stands under its name (a probe left by a start
  // killed here, a link planted in its place) goes first: the name, never what a link points at.
  std::string probe = (fs::path(dir) / ".write-test").string();
  ::unlink(probe.c_str());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool written = fd >= 0 && ::write(fd, "ok", 2) == 2;
  int why = errno;
  if (fd >= 0) ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return plat::Fail(error, "the data directory " + dir + " is not writable: " + std::strerror(why));
  return true;
}

// The three layers under the root: the current screen, objects that outlive screen changes,
// and the overlay (dev host cards, the log list) drawn over everything.
struct Tree {
  std::unique_ptr<plat::Widget> root = std::make_unique<plat::Widget>("Root");
  plat::Widget* screen = nullptr;
  plat::Widget* persistent = nullptr;
  plat::Widget* overlay = nullptr;
  Tree() {
    // The root and its layers cover the screen, whatever its shape (platform/screen.h).
    root->SetStretch(true);
    root->EditGraphic().raycastTarget = false;
    for (auto* layer : {&screen, &persistent, &overlay}) {
      *layer = root->CreateChild(layer == &screen ? "Screen" : layer == &persistent ? "Persistent" : "Overlay");
      (*layer)->SetStretch(true);
    }
    root->ApplyLayout();
  }
};

void LoadScreen(Tree& tree, int index) {
  design::ReplaceScreen(index, tree.screen);
  plat::Log("screen " + std::to_string(index) + " loaded");
}

// One run of the game. Start sets everything up in order; Headless or Windowed runs the frame
// loop; the destructor takes down what Start set up, in reverse order, however the run ended.
class Run {
 public:
  explicit Run(const Options& options) : options_(options) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  bool Start(std::string* error);
  // Fixed frames of virtual time, as fast as the script allows (at about 60 a second without one).
  // Its moves are not synced to the disk after each frame (see WindowFrame): a headless run is a
  // test or a scripted demo, which a power cut costs nothing, and thousands of its moves would
  // each wait for the disk.
  int Headless();
  // Frames at the display's pace while something moves, otherwise waiting for events.
  int Windowed();
  // The last changes, tried once more at the end of the run after the screens have gone: 1
  // with a message naming the data folder when they could not be saved, else `status`.
  int SaveLast(int status);
  int startStatus() const { return startStatus_; }
#ifdef __EMSCRIPTEN__
  // The same frames from the browser's animation callback, for as long as the page is open;
  // window.sudoku.run(text) plays scripts on them.
  [[noreturn]] void InBrowser();
#endif

 private:
  bool PrepareFiles(std::string* error);  // data folder, resources, language, clock, store
  bool PrepareHost(std::string* error);   // dev host, script commands, the script
  bool CheckPuzzle(std::string* error);   // --puzzle: a puzzle the game can play
  void BuildTree();                       // layers, shell, keys, log capture, first screen
  void DestroyTree();                     // the screens go, with their last writes
  // Events and the script's commands before a frame; false when the run ends here.
  bool BeforeFrame(int& status);
  // A script that ended; false when the run ends with it (at the command line; in the page the
  // game plays on and the page learns the outcome).
  bool ScriptEnded(bool ok, int& status);
  // One frame in the window; returns how long the game may wait for events after it.
  double WindowFrame();
  // The store's whole check, once, right after the first frame: years of history make it a few
  // milliseconds, which the first picture does not wait for.
  void CheckStoreAfterFirstFrame();

  const Options& options_;
  std::string dataDir_;
  plat::DataFolderLock folderLock_;  // held until the run ends
  DevHost devHost_;
  ScriptRunner runner_;
  std::unique_ptr<plat::Display> display_;
  std::unique_ptr<Tree> tree_;
  bool storeOpen_ = false;
  bool hostSet_ = false;
  bool scripted_ = false;  // a script is playing
  bool storeChecked_ = false;
  int startStatus_ = 1;    // the exit status of a run that could not start
  std::chrono::steady_clock::time_point epoch_, last_;
  std::unique_ptr<FramePacer> pacer_;
};

bool Run::PrepareFiles(std::string* error) {
  dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  if (!PrepareDataDir(dataDir_, error)) return false;
  // Two games on one folder would each overwrite the other's moves.
  if (!folderLock_.Acquire(dataDir_, error)) return false;

  std::string resources = FindResourceRoot(BuiltResourcePlaces()).string();
  std::error_code resourcesError;
  if (!fs::is_directory(resources, resourcesError))
    return plat::Fail(error, "missing game resources: " + resources + " is not a folder");
  plat::ResourceLoader::Get().SetRoot(resources);
  plat::Localization::Get().Load(options_.lang.empty() ? plat::Localization::SystemLanguage() : options_.lang);
  if (!CheckPuzzle(error)) return false;  // before the store: a refused puzzle changes nothing

  plat::DateTime start;
  if (options_.now) start = *options_.now;
  if (options_.headless) {
    if (!options_.now) start = plat::Clock::Get().NowLocal();
    plat::Clock::Get().SetVirtual(start);
  } else if (options_.now) {
    plat::Clock::Get().SetRealFrom(start);
  }

  storeOpen_ = plat::PrefsStore::Get().Open((fs::path(dataDir_) / "prefs.sqlite3").string(), error);
#ifdef __EMSCRIPTEN__
  if (!storeOpen_) {
    // In the page the game still plays, without saving, and says so.
    plat::web::ShowPageMessage("This browser does not let the game save: " + *error);
    plat::PrefsStore::Get().OpenInMemory();
    storeOpen_ = true;
  }
#endif
  return storeOpen_;
}

bool Run::PrepareHost(std::string* error) {
  // The desktop stand-in for the phone's host application.
#ifdef __EMSCRIPTEN__
  // In the page its call log stays out of the persistent store (each copy to IndexedDB would
  // take it along) and also goes to the browser console.
  devHost_.Configure("/tmp", options_.adSeconds, options_.banner || options_.adSeconds > 0);
#else
  devHost_.Configure(dataDir_, options_.adSeconds, options_.banner || options_.adSeconds > 0);
#endif
  plat::SetCurrentHost(&devHost_);
  hostSet_ = true;
  plat::AppShell::Get().SetURLOpener([this](const std::string& url) { devHost_.OpenAddress(url); });

  RegisterCoreCommands();
  RegisterClipboardCommands();
  RegisterHostCommands();
  RegisterShotCommand();
  RegisterGameCommands();
  scripted_ = !options_.script.empty();
  return !scripted_ || runner_.LoadFile(options_.script, error);
}

void Run::BuildTree() {
  gDisplay = display_.get();
  tree_ = std::make_unique<Tree>();
  Tree& tree = *tree_;
  gOverlay = tree.overlay;
  auto& shell = plat::AppShell::Get();
  shell.SetScreenParent(tree.screen);
  shell.SetPersistentParent(tree.persistent);
  shell.SetScreenLoader([&tree](int index) { LoadScreen(tree, index); });
  plat::FrameLoop::Get().SetRoot(tree.root.get());
  // The keyboard taps controls like a finger, on whichever screen is shown.
  tree.persistent->CreateChild("DesktopKeys")->AddComponent<sudoku::DesktopKeys>();
  devHost_.SetOverlay(tree.overlay);
  // Error capture to outLog.txt and the on-screen list, before the first screen starts.
  sudoku::OutLog::persistentDataPath = dataDir_;
  sudoku::OutLog::showOnScreen = options_.showLog;
  plat::Widget* outLog = tree.overlay->CreateChild("OutLog");
  // The list is laid out on a reference screen: at the top-left corner of the real one.
  plat::KeepAt(outLog, {0, 1}, {plat::kDesignWidth / 2, -plat::kDesignHeight / 2});
  outLog->AddComponent<sudoku::OutLog>();
  design::BuildSaveNotice(tree.overlay);
  LoadScreen(tree, design::kFirstScreen);
}

bool Run::CheckPuzzle(std::string* error) {
#ifndef __EMSCRIPTEN__
  // At the command line a puzzle that cannot be played ends the run (in a page the game opens
  // and says why, over the start screen).
  if (!options_.puzzle) return true;
  sudoku::logic::Import verdict = sudoku::logic::ImportPuzzle(*options_.puzzle);
  bool nothing = options_.puzzle->find_first_not_of(" \t\r\n") == std::string::npos;
  if (verdict.ok() && !nothing) return true;
  startStatus_ = 2;
  return plat::Fail(error, "--puzzle: " + sudoku::RefusalText(verdict, nothing, plat::Tr));
#else
  (void)error;
  return true;
#endif
}

bool Run::Start(std::string* error) {
  plat::AppShell::Get().ClearQuit();  // a quit belongs to the run that asked for it
  if (!PrepareFiles(error) || !PrepareHost(error)) return false;
  plat::DisplayOptions dopts;
  dopts.headless = options_.headless;
  dopts.windowWidth = options_.windowWidth;
  dopts.windowHeight = options_.windowHeight;
  dopts.windowSizeGiven = options_.windowGiven || options_.headless;
  std::string displayError;
  display_ = plat::CreateDisplay(dopts, &displayError);
  // Headless runs go on without a surface; only screenshots need one.
  if (!display_ && !options_.headless)
    return plat::Fail(error, displayError + " (to run without a window, use --headless)");
  BuildTree();
  // The start screen shows the puzzle's grade before play (or why it cannot be played).
  if (options_.puzzle) plat::Clipboard::Get().Paste(*options_.puzzle);
  return true;
}

void Run::DestroyTree() {
  if (!tree_) return;
  plat::FrameLoop::Get().SetRoot(nullptr);
  plat::Scheduler::Get().Reset();
  gOverlay = nullptr;
  devHost_.SetOverlay(nullptr);
  auto& shell = plat::AppShell::Get();
  shell.SetScreenParent(nullptr);
  shell.SetPersistentParent(nullptr);
  shell.SetScreenLoader(nullptr);
  tree_.reset();
  plat::Widget::FlushGraveyard();
}

Run::~Run() {
  auto& store = plat::PrefsStore::Get();
  if (storeOpen_) store.Commit();
  DestroyTree();
  if (hostSet_) {
    plat::SetCurrentHost(nullptr);
    plat::AppShell::Get().SetURLOpener(nullptr);
  }
  if (storeOpen_) store.Close();
  gDisplay = nullptr;
  plat::Screen::Reset();
}

bool Run::BeforeFrame(int& status) {
  if (plat::AppShell::Get().quitRequested() || (display_ && !display_->PumpEvents())) {
    // A script may end with the quit, not before it.
    if (scripted_ && !runner_.GameQuit().empty()) ScriptEnded(false, status);
    return false;
  }
  if (!scripted_) return true;
  auto st = runner_.Step();
  if (st == ScriptRunner::Status::Running) return true;
  scripted_ = false;
  return ScriptEnded(st == ScriptRunner::Status::Done, status);
}

bool Run::ScriptEnded(bool ok, int& status) {
#ifdef __EMSCRIPTEN__
  plat::web::FinishScript(ok, runner_.failure());
  return true;
#else
  if (!ok) {
    Report("script " + options_.script + ": " + runner_.failure());
    status = 1;
  }
  return false;
#endif
}

void Run::CheckStoreAfterFirstFrame() {
  if (storeChecked_ || !storeOpen_) return;
  storeChecked_ = true;
  plat::PrefsStore::Get().CheckFile();
}

int Run::Headless() {
  int status = 0;
  auto& loop = plat::FrameLoop::Get();
  while (BeforeFrame(status)) {
    loop.RunFrame(kHeadlessFrame, kHeadlessFrame);
    CheckStoreAfterFirstFrame();
    if (options_.script.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return status;
}

double Run::WindowFrame() {
  auto& loop = plat::FrameLoop::Get();
  auto now = std::chrono::steady_clock::now();
  double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  loop.RunFrame(dt, dt);
  display_->Draw(tree_->root.get());
  // A move reaches the disk itself once its picture is up: its frame does not wait for it.
  plat::PrefsStore::Get().SyncMoves();
  CheckStoreAfterFirstFrame();
  // Frames at the display rate only while something moves (a tween, a frame-stepped
  // animation, particles, a component that asked for it) or input arrives.
  auto& input = plat::Input::Get();
  bool animating = loop.Busy() || input.PointerHeld() || scripted_;
  double end = std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
  double start = std::chrono::duration<double>(now - epoch_).count();
  double wait = pacer_->WaitAfterFrame(start, end, animating, input.HadEventsThisFrame(),
                                       plat::Scheduler::Get().RealSecondsUntilNextDue());
  // Changes the disk refused are tried again at the next frames, also on a still screen.
  auto& store = plat::PrefsStore::Get();
  if (store.saveProblem() != plat::SaveProblem::None) wait = std::min(wait, kSaveRetrySeconds);
  store.CommitBeforeSleep(plat::Scheduler::Get().RealTime(), wait);
  return wait;
}

int Run::Windowed() {
  int status = 0;
  epoch_ = last_ = std::chrono::steady_clock::now();
  pacer_ = std::make_unique<FramePacer>(display_->FrameInterval());
  while (BeforeFrame(status)) display_->WaitForEvents(WindowFrame());
  return status;
}

int Run::SaveLast(int status) {
  // The screens write their last values as they go (a won game's best time not booked yet).
  DestroyTree();
  if (!storeOpen_) return status;
  auto& store = plat::PrefsStore::Get();
  if (store.Commit()) return status;
  ReportEnd("could not save the last changes to the data folder " + dataDir_ + ": " + store.saveError(),
            options_.headless);
  return 1;
}

#ifdef __EMSCRIPTEN__
void Run::InBrowser() {
  epoch_ = last_ = std::chrono::steady_clock::now();
  pacer_ = std::make_unique<FramePacer>(display_->FrameInterval());
  plat::web::SetScriptHandler([this](const std::string& text) {
    std::string why;
    runner_ = ScriptRunner();
    scripted_ = runner_.LoadText(text, &why);
    if (!scripted_) plat::web::FinishScript(false, why);
  });
  app::web::StartMirror();
  plat::web::RunFrames([this]() -> double {
    int status = 0;
    if (!BeforeFrame(status)) return -1;
    double wait = WindowFrame();
    app::web::MirrorAfterFrame();
    return wait;
  });
}
#endif

}  // namespace

plat::Display* CurrentDisplay() { return gDisplay; }
plat::Widget* OverlayLayer() { return gOverlay; }
const Options& CurrentOptions() { return gOptions; }

int RunGame(const Options& options) {
  gOptions = options;
#ifdef __EMSCRIPTEN__
  // The page keeps the run while it is open; the browser calls its frames.
  auto* page = new Run(gOptions);
  std::string failure;
  if (!page->Start(&failure)) {
    Report(failure);
    plat::web::ShowPageMessage("The game cannot start: " + failure);
    return 1;
  }
  page->InBrowser();
#endif
  Run run(options);
  std::string error;
  if (!run.Start(&error)) {
    ReportEnd(error, options.headless);
    return run.startStatus();
  }
  return run.SaveLast(options.headless ? run.Headless() : run.Windowed());
}

}  // namespace app
