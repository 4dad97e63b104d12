#pragma once

// Fills the links of the class-wide parts (the store facade, the board's colours). They reach
// the objects of a screen only through those classes' class-wide instances, so they stay right
// while screens come and go. Called before the first screen is built; calling again is harmless.

namespace design {

void WireClassWideLinks();

}  // namespace design
