// Desktop keys to the game's key names, and the synthesised sound clips.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/synth.h"
#include "temp_folder.h"

namespace {

using plat::sdl::KeyName;

// An empty name means the game ignores the key. The rows pair accepted and refused forms of a key,
// so a change to the modifier or repeat handling shows up: z counts only with Ctrl, p only without
// it.
TEST(RenderKeys, DesktopKeysMapToTheGameKeys) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    bool repeat;
    const char* name;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, 0, false, "back"},     {SDLK_AC_BACK, 0, false, "back"},
      {SDLK_UP, 0, false, "up"},           {SDLK_LEFT, 0, true, "left"},  // arrows repeat while held
      {SDLK_1, 0, false, "1"},             {SDLK_9, 0, false, "9"},
      {SDLK_KP_5, 0, false, "5"},          {SDLK_0, 0, false, ""},
      {SDLK_5, 0, true, ""},               // a held digit enters once
      {SDLK_BACKSPACE, 0, false, "backspace"}, {SDLK_DELETE, 0, false, "delete"},
      {SDLK_n, 0, false, "n"},             {SDLK_u, 0, false, "u"},
      {SDLK_z, KMOD_LCTRL, false, "ctrl+z"}, {SDLK_z, 0, false, ""},
      {SDLK_h, 0, false, "h"},             {SDLK_p, 0, false, "p"},
      {SDLK_p, KMOD_RCTRL, false, ""},     {SDLK_q, 0, false, ""},
      {SDLK_RETURN, 0, false, "enter"},    {SDLK_KP_ENTER, 0, false, "enter"},
      {SDLK_SPACE, 0, false, "space"},     {SDLK_RETURN, 0, true, ""},  // a held Enter presses once
      {SDLK_TAB, 0, false, "tab"},         {SDLK_TAB, KMOD_LSHIFT, false, "shift+tab"},
      // Redo, filling the notes, a digit's places.
      {SDLK_y, KMOD_LCTRL, false, "ctrl+y"}, {SDLK_y, 0, false, ""},
      {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, false, "ctrl+shift+z"},
      {SDLK_f, 0, false, "f"},             {SDLK_f, KMOD_LCTRL, false, ""},
      {SDLK_5, KMOD_LSHIFT, false, "shift+5"}, {SDLK_5, KMOD_LSHIFT, true, ""},
      {SDLK_SLASH, KMOD_LSHIFT, false, "?"}, {SDLK_QUESTION, 0, false, "?"},  // the coach
      {SDLK_SLASH, 0, false, ""},
      {SDLK_v, KMOD_LCTRL, false, "ctrl+v"}, {SDLK_c, KMOD_RCTRL, false, "ctrl+c"},
      {SDLK_v, 0, false, ""},              {SDLK_c, 0, false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.sym, c.mod, c.repeat), c.name) << SDL_GetKeyName(c.sym);
}

// Each clip is compared with those made before it, so every pair is checked once.
TEST(RenderSound, ClipsAreShortDistinctAndEndSilently) {
  std::vector<std::vector<int16_t>> clips;
  for (const auto& name : plat::sdl::ClipNames()) {
    SCOPED_TRACE(name);
    auto s = plat::sdl::SynthesiseClip(name);
    ASSERT_FALSE(s.empty());
    // The division by 2 treats the samples as two interleaved channels; the 88 samples checked at
    // the end are therefore 44 per channel.
    double seconds = s.size() / 2.0 / plat::sdl::kSynthRate;
    EXPECT_LT(seconds, name == "win" ? 1.5 : 0.3);
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32700) << "not clipped";
    // No click at the end: the last millisecond is near silence.
    for (size_t i = s.size() - 88; i < s.size(); ++i) EXPECT_LT(std::abs(static_cast<int>(s[i])), 1200) << i;
    for (const auto& other : clips) EXPECT_NE(other, s);
    clips.push_back(s);
  }
  // An unknown name yields an empty clip rather than a failure.
  EXPECT_TRUE(plat::sdl::SynthesiseClip("nonsense").empty());
}

TEST(RenderSound, VoicesAreSummedClippedAndFreedAtTheirEnd) {
  const std::vector<int16_t> loud(6, 30000), soft{100, -200, 300}, low(4, -30000);
  // A voice points at its samples and does not own them, so the vectors above must outlive the
  // mixing. The third starts at index 2 of 4 and has two samples left; the fourth is empty and
  // must add nothing.
  std::array<plat::sdl::Voice, 4> voices{{{&loud, 0}, {&soft, 0}, {&low, 2}, {}}};
  std::vector<int> scratch;
  int16_t out[4];
  plat::sdl::MixVoices(voices.data(), voices.size(), out, 4, scratch);
  // loud + soft + low (from its third sample, two left), clipped to 16 bits.
  EXPECT_EQ(out[0], 100);      // 30000 + 100 - 30000
  EXPECT_EQ(out[1], -200);     // 30000 - 200 - 30000
  EXPECT_EQ(out[2], 30300);    // 30000 + 300
  EXPECT_EQ(out[3], 30000);
  EXPECT_EQ(voices[1].samples, nullptr) << "a clip that ended frees its voice";
  EXPECT_EQ(voices[2].samples, nullptr);
  // Four of the loud clip's six samples are used, which leaves two for the next call.
  EXPECT_EQ(voices[0].at, 4u);
  const std::vector<int16_t> more(2, 20000);
  // Reuses the voice freed above. Its two samples meet the loud clip's last two: 30000 + 20000 =
  // 50000, beyond the 16-bit limit of 32767.
  voices[1] = {&more, 0};
  plat::sdl::MixVoices(voices.data(), voices.size(), out, 4, scratch);
  EXPECT_EQ(out[0], 32767) << "clipped, not wrapped";
  // The buffer still held 30300 here from the first call, so the mixer must overwrite it even when
  // no voice is left.
  EXPECT_EQ(out[2], 0) << "silence after every clip ended";
  EXPECT_EQ(voices[0].samples, nullptr);
}

// The library writes to the process's stderr itself, so the test redirects file descriptor 2 to a
// file, plays, restores it and then reads the file back.
TEST(RenderSound, AMissingSoundDeviceIsSaidOnceInTheLogAndNothingOnTheTerminal) {
  // ALSA without a sound card prints "ALSA lib ..." lines of its own; with a card the clip
  // simply plays. Either way the terminal stays quiet.
  std::vector<std::string> lines;
  // The listener holds a reference to the local lines, so it has to be removed before the test
  // returns.
  int id = plat::AddLogListener([&](const std::string& t, const std::string&, plat::LogKind) { lines.push_back(t); });
  // Set before the audio object exists, because SDL reads the driver choice when its audio starts.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::string path = test_support::TempPath("quiet_alsa_stderr.txt").string();
  std::fflush(stderr);
  // Keeps a copy of the real stderr, which the first dup2 would otherwise close for good.
  int saved = dup(2);
  FILE* capture = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(capture);
  dup2(fileno(capture), 2);
  {
    // The inner scope destroys the audio object while stderr is still redirected, so anything
    // printed on shutdown is captured too.
    plat::sdl::SdlAudio audio;
    for (int i = 0; i < 3; ++i) audio.PlayOneShot(plat::AudioClip{"click"});
  }
  // Flushed before the descriptor is switched back, or buffered text would reach the terminal
  // instead of the file.
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(capture);
  unsetenv("SDL_AUDIODRIVER");
  plat::RemoveLogListener(id);
  std::stringstream printed;
  printed << std::ifstream(path).rdbuf();
  EXPECT_EQ(printed.str().find("ALSA lib"), std::string::npos) << printed.str();
  // At most one, not exactly one: with a working card no such line is needed, and without one
  // three plays must not log three.
  EXPECT_LE(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("sound:") == 0; }), 1);
}

}  // namespace
