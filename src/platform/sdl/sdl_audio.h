#pragma once

// Sound through SDL's audio device with a small mixer of our own: each clip is synthesised on
// its first play; each play takes a free voice of 16 so clips overlap. The audio device opens
// on the first play and closes again after a few silent seconds, so an idle game keeps no audio
// thread busy. No device is not an error: the game stays silent.

#include <SDL.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat::sdl {

// One clip playing: its samples (null: a free voice) and how far it has got.
struct Voice {
  const std::vector<int16_t>* samples = nullptr;
  size_t at = 0;
};

// Sums the next `n` samples of every voice into `out`, clipped to 16 bits; a voice that reaches
// its end becomes free. `scratch` is reused between calls.
void MixVoices(Voice* voices, size_t count, int16_t* out, size_t n, std::vector<int>& scratch);

class SdlAudio : public AudioPlayer {
 public:
  SdlAudio();
  ~SdlAudio() override;
  void PlayOneShot(const AudioClip& clip) override;
  // Called once per frame with the real time in seconds: closes the device after silence.
  void Tick(double now);

 private:
  bool Open();
  void Close();
  bool Playing();
  // The clip's samples (synthesised on first use); null for an unknown name.
  const std::vector<int16_t>* Samples(const std::string& name);
  // SDL's audio thread asks for the next `bytes` of sound.
  static void Fill(void* self, Uint8* out, int bytes);

  std::map<std::string, std::vector<int16_t>> clips_;
  std::array<Voice, 16> voices_{};  // shared with the audio thread, under SDL's device lock
  std::vector<int> mix_;            // the audio thread's sum of the voices
  SDL_AudioDeviceID device_ = 0;
  bool unavailable_ = false;
#ifdef __EMSCRIPTEN__
  bool suspended_ = false;  // the page's device, kept through silence (see Close)
#endif
  double lastPlay_ = 0;
  double now_ = 0;
};

}  // namespace plat::sdl
