#pragma once

// Sound through SDL2_mixer: each clip is synthesised on its first play; each play takes a free
// channel so clips overlap. The audio device opens on the first play and closes again after
// a few silent seconds, so an idle game keeps no audio thread busy. No device is not an
// error: the game stays silent.

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat::sdl {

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
  struct Clip {
    std::vector<int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  // The clip ready to play on the open device (made on first use); null for an unknown name.
  Clip* Loaded(const std::string& name);
  std::map<std::string, Clip> clips_;
  bool open_ = false;
  bool unavailable_ = false;
#ifdef __EMSCRIPTEN__
  bool suspended_ = false;  // the page's device, kept through silence (see Close)
#endif
  double lastPlay_ = 0;
  double now_ = 0;
};

}  // namespace plat::sdl
