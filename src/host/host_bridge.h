#pragma once

// What the screen design places on a screen that talks to the host: the bridge first (it must
// be registered before the remote configuration reads through it), then the configuration
// holder. Returns the node that carries both.

#include "platform/widget.h"

namespace sudoku {

plat::Widget* AddHostBridge(plat::Widget* parent);

}  // namespace sudoku
