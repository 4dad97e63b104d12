#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/sdl/synth.h"

namespace plat::sdl {

namespace {
constexpr double kCloseAfterSilence = 4.0;
constexpr int kChannels = 16;
}  // namespace

SdlAudio::SdlAudio() {
  for (const auto& name : ClipNames()) clips_[name].samples = SynthesiseClip(name);
}

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
  if (open_) return true;
  if (unavailable_) return false;
  // The device converts from our format, so the clips stay valid across reopening.
  if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
    unavailable_ = true;
    Log(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
    return false;
  }
  Mix_AllocateChannels(kChannels);
  for (auto& [name, clip] : clips_)
    if (!clip.samples.empty())
      clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                     static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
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

void SdlAudio::PlayOneShot(const AudioClip& clip) {
  auto it = clips_.find(clip.name);
  if (it == clips_.end()) return;
  if (!Open() || !it->second.chunk) return;
  Mix_PlayChannel(-1, it->second.chunk, 0);  // no free channel: this one is skipped
  lastPlay_ = now_;
}

void SdlAudio::Tick(double now) {
  now_ = now;
  if (open_ && now - lastPlay_ > kCloseAfterSilence && Mix_Playing(-1) == 0) Close();
}

}  // namespace plat::sdl
