#pragma once

// The words the screen reader's mirror uses beside the visible texts: the names of the
// controls that show only a picture, of the parts of the game screen, and which texts are read
// out as soon as they change.

namespace design {

void WireScreenReader();

}  // namespace design
