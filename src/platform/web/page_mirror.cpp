#include "platform/web/page_mirror.h"

#include <emscripten.h>

#include "platform/input.h"

extern "C" void sudoku_wake();  // browser_loop.cpp

namespace plat::web {

namespace {
MirrorCalls gCalls;
}  // namespace

void PublishMirror(const std::string& json) {
  EM_ASM({ if (Module.sudokuMirror) Module.sudokuMirror(UTF8ToString($0)); }, json.c_str());
}

void SetMirrorCalls(MirrorCalls calls) { gCalls = std::move(calls); }

void LookLater(double ms, bool afterPaint) {
  EM_ASM({
    if (Module.sudokuLookTimer) return;
    Module.sudokuLookTimer = -1;
    var look = function() {
      Module.sudokuLookTimer = 0;
      Module._sudoku_mirror_look();
    };
    var wait = function() { setTimeout(look, $0); };
    if ($1) requestAnimationFrame(wait); else wait();
  }, ms, afterPaint);
}

}  // namespace plat::web

// Calls of the page's mirror (mirror.js); each wakes the frame loop.
extern "C" {

EMSCRIPTEN_KEEPALIVE void sudoku_mirror_press(const char* key) {
  if (plat::web::gCalls.press) plat::web::gCalls.press(key ? key : "");
  sudoku_wake();
}

EMSCRIPTEN_KEEPALIVE void sudoku_mirror_focus(const char* key) {
  if (plat::web::gCalls.focus) plat::web::gCalls.focus(key ? key : "");
  sudoku_wake();
}

EMSCRIPTEN_KEEPALIVE void sudoku_mirror_look() {
  if (plat::web::gCalls.look) plat::web::gCalls.look();
}

// A key of the page, by the game's name for it ("up", "5", "shift+5", "ctrl+z", "back", ...).
EMSCRIPTEN_KEEPALIVE void sudoku_key(const char* name) {
  if (name && *name) plat::Input::Get().KeyDown(name);
  sudoku_wake();
}

}  // extern "C"
