#pragma once

// The game's sound clips, synthesised from short tones and clicks: "note", "value",
// "pencil_on", "pencil_off", "win", "click". 16-bit stereo samples at kSynthRate.

#include <cstdint>
#include <string>
#include <vector>

namespace plat::sdl {

inline constexpr int kSynthRate = 44100;

// Interleaved stereo samples of the named clip (empty for an unknown name).
std::vector<int16_t> SynthesiseClip(const std::string& name);
// The names above, in order.
const std::vector<std::string>& ClipNames();

}  // namespace plat::sdl
