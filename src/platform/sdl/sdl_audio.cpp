#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl/quiet_alsa.h"
#include "platform/sdl/synth.h"

namespace plat::sdl {

namespace {
constexpr double kCloseAfterSilence = 4.0;
constexpr int kChannels = 16;
}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
#ifdef __EMSCRIPTEN__
  if (suspended_) {
    suspended_ = false;
    SDL_PauseAudio(0);
    EM_ASM({ var a = Module.SDL2 && Module.SDL2.audioContext; if (a && a.state !== "running") a.resume(); });
    return true;
  }
#endif
  if (open_) return true;
  if (unavailable_) return false;
  // The device converts from our format, so the clips stay valid across reopening. Without
  // a sound device this is said once in the log, nothing on the terminal.
  QuietAlsa();
  if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
    unavailable_ = true;
    Log(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

#ifndef __EMSCRIPTEN__
void SdlAudio::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) {
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
    clip.chunk = nullptr;
  }
  Mix_CloseAudio();
  open_ = false;
}
#endif

SdlAudio::Clip* SdlAudio::Loaded(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    // Synthesised on its first play, not at start-up.
    const auto& names = ClipNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    it = clips_.emplace(name, Clip{SynthesiseClip(name), nullptr}).first;
  }
  Clip& c = it->second;
  if (!c.chunk && !c.samples.empty())
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                static_cast<Uint32>(c.samples.size() * sizeof(int16_t)));
  return c.chunk ? &c : nullptr;
}

void SdlAudio::PlayOneShot(const AudioClip& clip) {
  if (!Open()) return;
  Clip* c = Loaded(clip.name);
  if (!c) return;
  Mix_PlayChannel(-1, c->chunk, 0);  // no free channel: this one is skipped
  lastPlay_ = now_;
}

void SdlAudio::Tick(double now) {
  now_ = now;
  if (open_ && now - lastPlay_ > kCloseAfterSilence && Mix_Playing(-1) == 0) Close();
}

#ifdef __EMSCRIPTEN__
// A page may start sound only from a touch; closing the device would throw away the audio
// context the first touch unlocked. So the page keeps the device and suspends the context in
// silence instead.
void SdlAudio::Close() {
  if (!open_ || suspended_) return;
  Mix_HaltChannel(-1);
  SDL_PauseAudio(1);
  EM_ASM({ var a = Module.SDL2 && Module.SDL2.audioContext; if (a && a.state === "running") a.suspend(); });
  suspended_ = true;
}
#endif

}  // namespace plat::sdl
