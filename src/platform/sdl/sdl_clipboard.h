#pragma once

namespace plat::sdl {

// Puts the system's clipboard (SDL's) behind plat::Clipboard; needs SDL's video to be up.
void UseSystemClipboard();

}  // namespace plat::sdl
