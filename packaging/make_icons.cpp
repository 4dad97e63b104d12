// Makes the game's desktop icon from the title mark's own vector art: the mark in the first
// theme's strong colour on a light rounded tile, as a scalable SVG or as a PNG of a given size.
//
//   sudoku_icons FILE.svg
//   sudoku_icons FILE.png SIZE

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "design/icons.h"
#include "design/themes.h"
#include "platform/parse_number.h"
#include "platform/sdl/icons.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const plat::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundSquare(cairo_t* cr, double x, double side, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + side - radius, x + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + side - radius, x + side - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, x + side - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, x + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// The icon on a square of `side` units from the origin. Returns the mark's ink, for the caller
// to destroy once the surface is finished: cairo's SVG surface writes a group used as a mask
// when its page is finished, and leaks it when it was destroyed before.
cairo_pattern_t* DrawDesktopIcon(cairo_t* cr, double side) {
  const auto& theme = design::Themes()[0];
  const double margin = side / 16, tile = side - 2 * margin, border = side / 96;
  RoundSquare(cr, margin + border / 2, tile - border, tile * 0.18);
  SetColor(cr, theme.boxNormalColor);
  cairo_fill_preserve(cr);
  SetColor(cr, theme.lightColor);
  cairo_set_line_width(cr, border);
  cairo_stroke(cr);
  // The mark is drawn as ink and coloured through itself as a mask, as the game tints it (the
  // group is taken in device space: cairo's SVG output misplaces a group made under a scale).
  const double mark = tile * 0.78;
  cairo_push_group(cr);
  cairo_save(cr);
  cairo_translate(cr, (side - mark) / 2, (side - mark) / 2);
  cairo_scale(cr, mark / 24, mark / 24);
  plat::sdl::DrawIcon(cr, design::icon::kSudokuMark);
  cairo_restore(cr);
  cairo_pattern_t* ink = cairo_pop_group(cr);
  SetColor(cr, theme.darkColor);
  cairo_mask(cr, ink);
  return ink;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "sudoku_icons: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: sudoku_icons FILE.svg | FILE.png SIZE");
  std::string file = argv[1];
  cairo_surface_t* surface = nullptr;
  cairo_pattern_t* ink = nullptr;
  if (EndsWith(file, ".svg") && argc == 2) {
    constexpr double kSide = 256;
    surface = cairo_svg_surface_create(file.c_str(), kSide, kSide);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    ink = DrawDesktopIcon(cr, kSide);
    cairo_destroy(cr);
  } else if (EndsWith(file, ".png") && argc == 3) {
    auto size = plat::ParseNumber<int>(argv[2]);
    if (!size || *size < 16 || *size > 4096)
      return Fail("a PNG size from 16 to 4096, got \"" + std::string(argv[2]) + "\"");
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, *size, *size);
    cairo_t* cr = cairo_create(surface);
    ink = DrawDesktopIcon(cr, *size);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      cairo_pattern_destroy(ink);
      return Fail("cannot write " + file);
    }
  } else {
    return Fail("usage: sudoku_icons FILE.svg | FILE.png SIZE");
  }
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  cairo_pattern_destroy(ink);
  return status == CAIRO_STATUS_SUCCESS ? 0 : Fail("cannot write " + file + ": " + cairo_status_to_string(status));
}
