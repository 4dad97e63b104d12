#pragma once

// Desktop keys to the names the game reads from Input::KeyDown: Escape and the platform back
// button are "back"; arrows move, 1-9 enter, Backspace/Delete erase, N notes, U or Ctrl+Z
// undo, H hint, P pause, ? the coach, Ctrl+V paste and Ctrl+C copy a puzzle. Other keys give an
// empty name.

#include <SDL.h>

#include <string>

namespace plat::sdl {

// `repeat`: the key is held and the system repeats it; only moves repeat.
std::string KeyName(SDL_Keycode sym, Uint16 mod, bool repeat);

}  // namespace plat::sdl
