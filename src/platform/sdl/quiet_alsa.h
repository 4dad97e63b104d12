#pragma once

// ALSA prints its own errors to the terminal when it finds no sound card ("ALSA lib ...
// cannot find card '0'"). A missing sound device is not an error for the game: this turns
// ALSA's printing off before SDL opens the audio device. Nothing happens where ALSA is not
// installed.

namespace plat::sdl {

void QuietAlsa();

}  // namespace plat::sdl
