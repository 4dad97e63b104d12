#pragma once

// Short sound clips played once, overlapping whatever is playing. Clips are synthesised by the
// backend at start-up; the game refers to them by handle. No audio device is not an error.

#include <string>

namespace plat {

struct AudioClip {
  std::string name;  // "note", "value", "pencil_on", "pencil_off", "win", "click"
};

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual void PlayOneShot(const AudioClip& clip) = 0;
};

// The player the game uses; a silent one until a backend installs its own.
AudioPlayer& Audio();
void SetAudio(AudioPlayer* player);  // null restores the silent player
// The shared clip objects of the game (stable addresses).
const AudioClip* Clip(const std::string& name);

}  // namespace plat
