#pragma once

#include "platform/sdl/mask_cache.h"

namespace plat::sdl {

// Coverage of a w x h pixel box with rounded corners of `radius` pixels: the filled box, or
// with border > 0 only its outline of that width (drawn inside the box).
MaskPtr RenderBox(int w, int h, float radius, float border);

}  // namespace plat::sdl
