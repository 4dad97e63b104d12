// Desktop keys to the game's key names, and the synthesised sound clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/key_map.h"
#include "platform/sdl/synth.h"

namespace {

using plat::sdl::KeyName;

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
  };
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.sym, c.mod, c.repeat), c.name) << SDL_GetKeyName(c.sym);
}

TEST(RenderSound, ClipsAreShortDistinctAndEndSilently) {
  std::vector<std::vector<int16_t>> clips;
  for (const auto& name : plat::sdl::ClipNames()) {
    SCOPED_TRACE(name);
    auto s = plat::sdl::SynthesiseClip(name);
    ASSERT_FALSE(s.empty());
    double seconds = s.size() / 2.0 / plat::sdl::kSynthRate;
    EXPECT_LT(seconds, name == "win" ? 1.5 : 0.3);
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32700) << "not clipped";
    // No click at the end: the last millisecond is near silence.
    for (size_t i = s.size() - 88; i < s.size(); ++i) EXPECT_LT(std::abs(static_cast<int>(s[i])), 1200) << i;
    for (const auto& other : clips) EXPECT_NE(other, s);
    clips.push_back(s);
  }
  EXPECT_TRUE(plat::sdl::SynthesiseClip("nonsense").empty());
}

}  // namespace
