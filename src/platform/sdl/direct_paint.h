#pragma once

// Small repaints without cairo. A repaint of a few thousand pixels (the clock's tick) costs
// little in pixels but a lot in cairo's set-up, which is cold after a second asleep; operations
// on whole pixels (unscaled masks at whole-pixel places, fills with whole-pixel edges) are
// composited here with exactly the arithmetic cairo's image backend uses, so the picture is
// the same to the bit.

#include <cstdint>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace plat::sdl {

// Composites the operations ops[k], k in `painted` (in draw order), into `pixels` (xRGB, 4 bytes
// per pixel), each within `damage`. The first of them must cover the damage with an opaque
// fill; an operation left out must not touch the damage. Returns false, having painted
// nothing, when an operation that touches the damage is not on whole pixels (or is a scaled
// mask).
bool PaintDirect(uint8_t* pixels, int stride, const std::vector<DrawOp>& ops, const std::vector<uint32_t>& painted,
                 const std::vector<IRect>& damage);

}  // namespace plat::sdl
