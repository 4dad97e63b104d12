#include "platform/web/browser_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/input.h"
#include "platform/prefs.h"

extern "C" void sudoku_keep_sdl_helpers();  // library_sudoku.js

namespace plat::web {

namespace {

std::function<double()> gFrame;
std::function<void(const std::string&)> gScriptStart;
double gNextDue = 0;  // ms on the page's clock
uint64_t gSyncedWrites = 0;
bool gForce = false;

// Input the page saw since the last frame (index.html sets the flag from its listeners).
bool TakeWake() {
  return EM_ASM_INT({
    var w = Module.sudokuWake;
    Module.sudokuWake = 0;
    return w ? 1 : 0;
  }) != 0;
}

bool gPaused = false;

// Back to frames at the display rate (input, a script, the next due frame).
void Resume() {
  if (!gPaused) return;
  gPaused = false;
  EM_ASM({ clearTimeout(Module.sudokuIdleTimer); Module.sudokuIdle = false; });
  emscripten_resume_main_loop();
}

void Tick() {
  double now = emscripten_get_now();
  // The animation callback comes a little early or late; a frame due within half a frame runs.
  if (!TakeWake() && !gForce && now + 8 < gNextDue) {
    // Idle: no animation callbacks at all until the next frame is due or the page sees input
    // (with nothing due, no timer either).
    if (gNextDue - now > 40) {
      gPaused = true;
      emscripten_pause_main_loop();
      EM_ASM({
        Module.sudokuIdle = true;
        if (isFinite($0)) Module.sudokuIdleTimer = setTimeout(function() { Module._sudoku_wake(); }, Math.min($0, 2147483647));
      }, gNextDue - now - 12);
    }
    return;
  }
  gForce = false;
  double wait = gFrame();
  if (wait < 0) {  // the player quit
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.sudokuEnded) Module.sudokuEnded(); });
    return;
  }
  gNextDue = now + wait * 1000.0;
  EM_ASM({ if (Module.sudokuFrameDone) Module.sudokuFrameDone(); });
  // A frame whose commit reached the store: the page copies the file to IndexedDB.
  uint64_t writes = PrefsStore::Get().DiskWrites();
  if (writes != gSyncedWrites) {
    gSyncedWrites = writes;
    EM_ASM({ if (Module.sudokuStoreChanged) Module.sudokuStoreChanged(); });
  }
}

}  // namespace

void RunFrames(std::function<double()> frame) {
  sudoku_keep_sdl_helpers();
  gFrame = std::move(frame);
  gSyncedWrites = PrefsStore::Get().DiskWrites();
  // The first frame now, in the task that started the game, rather than an animation frame
  // later: the page shows it at its next paint.
  Tick();
  emscripten_set_main_loop(Tick, 0, 1);
  __builtin_unreachable();
}

void ViewportPixels(int* width, int* height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  double ratio = emscripten_get_device_pixel_ratio();
  *width = static_cast<int>(std::lround(w * ratio));
  *height = static_cast<int>(std::lround(h * ratio));
}

void SafeAreaPixels(int* left, int* top, int* right, int* bottom) {
  double ratio = emscripten_get_device_pixel_ratio();
  auto side = [ratio](int which) {
    double css = EM_ASM_DOUBLE({
      const probe = document.getElementById("safe");
      if (!probe) return 0;
      const s = getComputedStyle(probe);
      return parseFloat([s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom][$0]) || 0;
    }, which);
    return static_cast<int>(std::lround(css * ratio));
  };
  *left = side(0);
  *top = side(1);
  *right = side(2);
  *bottom = side(3);
}

bool SafeAreaChanged() {
  return EM_ASM_INT({
    if (!Module.sudokuInsetsChanged) return 0;
    Module.sudokuInsetsChanged = 0;
    return 1;
  });
}

void ShowPageMessage(const std::string& text) {
  EM_ASM({ if (Module.sudokuMessage) Module.sudokuMessage(UTF8ToString($0)); }, text.c_str());
}

void SetScriptHandler(std::function<void(const std::string& text)> start) { gScriptStart = std::move(start); }

void FinishScript(bool ok, const std::string& message) {
  EM_ASM({ if (Module.sudokuScriptDone) Module.sudokuScriptDone($0 ? "done" : "failed", UTF8ToString($1)); },
         ok, message.c_str());
}

void PublishDump(const std::string& name, const std::string& json) {
  EM_ASM({ if (Module.sudokuDump) Module.sudokuDump(UTF8ToString($0), UTF8ToString($1)); }, name.c_str(),
         json.c_str());
}

}  // namespace plat::web

// Calls of the page (index.html).
extern "C" {

// Input in the page, or the idle wait is over: frames again from the next animation callback.
EMSCRIPTEN_KEEPALIVE void sudoku_wake() {
  plat::web::gForce = true;
  plat::web::Resume();
}

EMSCRIPTEN_KEEPALIVE void sudoku_run_script(const char* text) {
  if (plat::web::gScriptStart) plat::web::gScriptStart(text);
  sudoku_wake();
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void sudoku_back() {
  plat::Input::Get().KeyDown("back");
  sudoku_wake();
}

// A frame now: the page is being hidden or left (a pause and the store's commit land before the
// browser freezes the page), or a tap or a key was just queued (its picture is ready before the
// next animation frame).
EMSCRIPTEN_KEEPALIVE void sudoku_frame_now() {
  if (!plat::web::gFrame) return;
  plat::web::gForce = true;
  plat::web::Tick();
  sudoku_wake();
}

}  // extern "C"
