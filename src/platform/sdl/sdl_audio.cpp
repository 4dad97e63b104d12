#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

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

}  // namespace plat::sdl
