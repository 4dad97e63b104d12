#pragma once

// The game in a browser page: the browser calls the frames, the store lives on the page's
// persistent file system, and the page talks to the game through a few exported calls
// (window.sudoku in index.html). Built only for the WebAssembly page.

#include <functional>
#include <string>

namespace plat::web {

// Hands the frames to the browser's animation callback and returns only to the browser (the
// caller's locals stay alive: the C stack is not unwound). `frame` runs one frame and returns
// how long the game may idle before the next one; a negative value ends the frames. While idle
// the loop stops asking for animation callbacks: a timer or the page's input wakes it.
[[noreturn]] void RunFrames(std::function<double()> frame);

// The window size the page offers, in device pixels (the CSS viewport times the device pixel
// ratio), so the board is drawn sharp at the phone's resolution.
void ViewportPixels(int* width, int* height);

// The safe area's insets (the phone's notch, rounded corners, home bar, and the page's message
// at the bottom), in device pixels; and whether the page changed them since the last call.
void SafeAreaPixels(int* left, int* top, int* right, int* bottom);
bool SafeAreaChanged();

// A line of text shown over the page (the store could not be opened, ...).
void ShowPageMessage(const std::string& text);

// window.sudoku.run(text) hands its script to `start`; the game calls FinishScript once it
// ended, which resolves the page's promise with {status, message}.
void SetScriptHandler(std::function<void(const std::string& text)> start);
void FinishScript(bool ok, const std::string& message);

// `dump FILE` in the page: the JSON also becomes window.sudoku.dumps[FILE].
void PublishDump(const std::string& name, const std::string& json);

}  // namespace plat::web
