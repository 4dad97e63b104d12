// JavaScript the page's game needs from Emscripten's library: SDL2 built from source calls
// these from its inline JavaScript (audio), which the linker cannot see.
mergeInto(LibraryManager.library, {
  sudoku_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  sudoku_keep_sdl_helpers: function () {},
});
