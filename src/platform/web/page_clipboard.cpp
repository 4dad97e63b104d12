#include "platform/web/page_clipboard.h"

#include <emscripten.h>

#include <string>

#include "platform/clipboard.h"

extern "C" void sudoku_wake();  // browser_loop.cpp

namespace plat::web {

namespace {

// Best effort: a browser may refuse the write (no focus, no permission); the game's own copy
// is kept either way.
EM_JS(void, sudoku_page_copy, (const char* text), {
  var t = UTF8ToString(text);
  try {
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(t).catch(function(){});
  } catch (e) { /* no clipboard in this browser */
  }
});

EM_JS(void, sudoku_page_ask_puzzle, (), {
  if (Module.sudokuAskPuzzle) Module.sudokuAskPuzzle();
});

// This page's address (without its query) with ?p=LINE, into `out` of `size` bytes.
EM_JS(void, sudoku_page_link, (const char* line, char* out, int size), {
  var link = location.origin + location.pathname + "?p=" + encodeURIComponent(UTF8ToString(line));
  stringToUTF8(link, out, size);
});

}  // namespace

void UsePageClipboard() {
  Clipboard::Backend b;
  b.setText = [](const std::string& text) { sudoku_page_copy(text.c_str()); };
  b.askText = [] { sudoku_page_ask_puzzle(); };
  b.linkTo = [](const std::string& line) {
    char out[2048] = {};
    sudoku_page_link(line.c_str(), out, sizeof out);
    return std::string(out);
  };
  Clipboard::Get().SetBackend(std::move(b));
}

}  // namespace plat::web

extern "C" {

// The page's paste event, or the text of its field: the player pasted it.
EMSCRIPTEN_KEEPALIVE void sudoku_paste(const char* text) {
  plat::Clipboard::Get().Paste(text ? text : "");
  sudoku_wake();
}

}  // extern "C"
