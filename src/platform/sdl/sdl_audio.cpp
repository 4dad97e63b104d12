#include "platform/sdl/sdl_audio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstring>

#include "platform/log.h"
#include "platform/sdl/quiet_alsa.h"
#include "platform/sdl/synth.h"

namespace plat::sdl {

namespace {
constexpr double kCloseAfterSilence = 4.0;
}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
#ifdef __EMSCRIPTEN__
  if (suspended_) {
    suspended_ = false;
    SDL_PauseAudioDevice(device_, 0);
    EM_ASM({ var a = Module.SDL2 && Module.SDL2.audioContext; if (a && a.state !== "running") a.resume(); });
    return true;
  }
#endif
  if (device_) return true;
  if (unavailable_) return false;
  // Without a sound device this is said once in the log, nothing on the terminal.
  QuietAlsa();
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    Log(std::string("sound: no audio (") + SDL_GetError() + "); playing silently");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kSynthRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &SdlAudio::Fill;
  want.userdata = this;
  // SDL converts from our format when the device wants another.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) {
    unavailable_ = true;
    Log(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

#ifndef __EMSCRIPTEN__
void SdlAudio::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // waits for the audio thread to stop
  device_ = 0;
  voices_ = {};
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
#else
// A page may start sound only from a touch; closing the device would throw away the audio
// context the first touch unlocked. So the page keeps the device and suspends the context in
// silence instead.
void SdlAudio::Close() {
  if (!device_ || suspended_) return;
  SDL_LockAudioDevice(device_);
  voices_ = {};
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 1);
  EM_ASM({ var a = Module.SDL2 && Module.SDL2.audioContext; if (a && a.state === "running") a.suspend(); });
  suspended_ = true;
}
#endif

void MixVoices(Voice* voices, size_t count, int16_t* out, size_t n, std::vector<int>& scratch) {
  scratch.assign(n, 0);  // allocates on the first call only
  for (size_t k = 0; k < count; ++k) {
    Voice& v = voices[k];
    if (!v.samples) continue;
    size_t take = std::min(n, v.samples->size() - v.at);
    for (size_t i = 0; i < take; ++i) scratch[i] += (*v.samples)[v.at + i];
    v.at += take;
    if (v.at >= v.samples->size()) v = Voice{};
  }
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::clamp(scratch[i], -32768, 32767));
}

void SdlAudio::Fill(void* self, Uint8* out, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  MixVoices(audio->voices_.data(), audio->voices_.size(), reinterpret_cast<int16_t*>(out),
            static_cast<size_t>(bytes) / sizeof(int16_t), audio->mix_);
}

const std::vector<int16_t>* SdlAudio::Samples(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    // Synthesised on its first play, not at start-up.
    const auto& names = ClipNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    it = clips_.emplace(name, SynthesiseClip(name)).first;
  }
  return it->second.empty() ? nullptr : &it->second;
}

void SdlAudio::PlayOneShot(const AudioClip& clip) {
  if (!Open()) return;
  const std::vector<int16_t>* samples = Samples(clip.name);
  if (!samples) return;
  SDL_LockAudioDevice(device_);
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.samples; });
  if (free != voices_.end()) *free = Voice{samples, 0};  // no free voice: this one is skipped
  SDL_UnlockAudioDevice(device_);
  lastPlay_ = now_;
}

bool SdlAudio::Playing() {
  SDL_LockAudioDevice(device_);
  bool any = std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples != nullptr; });
  SDL_UnlockAudioDevice(device_);
  return any;
}

void SdlAudio::Tick(double now) {
  now_ = now;
#ifdef __EMSCRIPTEN__
  if (suspended_) return;
#endif
  if (device_ && now - lastPlay_ > kCloseAfterSilence && !Playing()) Close();
}

}  // namespace plat::sdl
