/*
 * Paints the widget tree into a cairo image the renderer owns and can save that picture as a PNG
 * file.
 */
#include "platform/sdl/offscreen_display.h"

#include "platform/screen.h"
#include "platform/widget.h"

namespace plat::sdl {

OffscreenDisplay::OffscreenDisplay(int width, int height) {
  renderer_.SetOwnTarget(width, height);
  Screen::FitPixels(width, height);
}

bool OffscreenDisplay::Resize(int width, int height) {
  renderer_.SetOwnTarget(width, height);
  Screen::FitPixels(width, height);
  return true;
}

void OffscreenDisplay::Draw(Widget* root) { renderer_.Render(root); }

bool OffscreenDisplay::SaveScreenshot(Widget* root, const std::string& path, std::string* error) {
  // Render expects the layout to be applied already, so a screenshot taken between frames applies
  // it first.
  if (root) root->ApplyLayout();
  renderer_.Render(root);
  return WritePng(renderer_.target(), path, error);
}

bool WritePng(cairo_surface_t* surface, const std::string& path, std::string* error) {
  // A null surface counts as a failure with its own message; `error` may itself be null, and then
  // only the result tells.
  if (!surface) {
    if (error) *error = "nothing drawn yet";
    return false;
  }
  cairo_surface_flush(surface);
  cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(st);
    return false;
  }
  return true;
}

}  // namespace plat::sdl
