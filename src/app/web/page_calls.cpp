// Calls the page's tests make into the running game (window.sudoku in index.html).
#include <emscripten.h>

#include "app/script_runner.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/widget.h"

extern "C" {

// Where a finger would touch the widget at PATH, in design units (the page maps them to its
// pixels); false when no active widget there takes the pointer.
EMSCRIPTEN_KEEPALIVE int sudoku_locate(const char* path, float* xy) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return 0;
  root->ApplyLayout();
  plat::Widget* w = app::FindScriptPath(root, path);
  if (!w) return 0;
  auto reach = plat::Input::ReachAtCentre(root, w);
  if (!reach.hit || !reach.reachable) return 0;
  xy[0] = reach.point.x;
  xy[1] = reach.point.y;
  return 1;
}

}  // extern "C"
