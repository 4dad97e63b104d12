#pragma once

#include <cairo.h>

#include "platform/sdl/mask_cache.h"

namespace plat::sdl {

// Adds a w x h rectangle with corners rounded by `r` (at most half the shorter side; a plain
// rectangle for 0) to the current path, as a sub-path of its own.
void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r);

// Coverage of a w x h pixel box with rounded corners of `radius` pixels: the filled box, or
// with border > 0 only its outline of that width (drawn inside the box).
MaskPtr RenderBox(int w, int h, float radius, float border);

}  // namespace plat::sdl
