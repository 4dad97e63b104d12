/*
 * Builds rounded-rectangle paths and rasterises them with cairo into coverage masks, filled or as
 * an outline.
 */
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A 40 x 10 box asked for r = 8 gets 5, and a negative radius becomes 0.
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Cairo links each arc to the next with a straight line, which draws the edges.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

MaskPtr RenderBox(int w, int h, float radius, float border) {
  auto mask = std::make_shared<Mask>(w, h);
  if (!mask->surface) return mask;
  cairo_t* cr = cairo_create(mask->surface);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  RoundedPath(cr, 0, 0, w, h, radius);
  if (border > 0) {
    // The even-odd rule cuts the inner path out of the outer one. Radius 8 with border 3 gives an
    // inner radius of 5.
    double b = std::min<double>(border, std::min(w, h) / 2.0);
    RoundedPath(cr, b, b, w - 2 * b, h - 2 * b, std::max(0.0, radius - b));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  }
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask->surface);
  return mask;
}

}  // namespace plat::sdl
