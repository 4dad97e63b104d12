/*
 * Routes sounds to the installed player, or to one that does nothing, and keeps one shared clip
 * object per name.
 */
#include "platform/audio.h"

#include <map>
#include <memory>

namespace plat {

namespace {
class SilentPlayer : public AudioPlayer {
 public:
  void PlayOneShot(const AudioClip&) override {}
};
SilentPlayer g_silent;
AudioPlayer* g_player = &g_silent;
}  // namespace

AudioPlayer& Audio() { return *g_player; }
// The pointer is not owned: pass null before destroying the installed player.
void SetAudio(AudioPlayer* player) { g_player = player ? player : &g_silent; }

const AudioClip* Clip(const std::string& name) {
  static std::map<std::string, std::unique_ptr<AudioClip>> clips;
  auto& c = clips[name];
  if (!c) c = std::make_unique<AudioClip>(AudioClip{name});
  return c.get();
}

}  // namespace plat
