#pragma once

// The game's vector icons, drawn with cairo in a 24x24 unit grid centred in the box:
// pencil, eraser, undo, bulb, pause, play, settings, home, calendar, trophy, cup (also
// cup_bronze, cup_silver, cup_gold), medal, star, star_outline, stars, video, close, back, next,
// check, plus, minus, sound, mute, palette, chart, help, lock, heart, heart_broken, mail,
// restart, circle, ring, dot, menu, crown, gift, share; plus a few aliases.

#include <string>

#include "platform/sdl/mask_cache.h"

namespace plat::sdl {

// True when `name` is a known icon (aliases included).
bool IsKnownIcon(const std::string& name);
// Draws the icon in black ink (of varying alpha) in a 24x24 unit grid at the origin of the
// current transform; false for an unknown name. The same art as RenderIcon, for any cairo
// surface (the desktop icon's vector file and pictures are made with it).
bool DrawIcon(cairo_t* cr, const std::string& name);
// Coverage mask of the icon filling a w x h pixel box (empty for an unknown name).
MaskPtr RenderIcon(const std::string& name, int w, int h);

}  // namespace plat::sdl
