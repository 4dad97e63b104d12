// Makes the game's icons from the title mark's own vector art: the mark in the first theme's
// strong colour on a light rounded tile, as a scalable SVG or as a PNG of a given size; and the
// browser page's app manifest with its icons (192 and 512 px, and a full-bleed 512 px one that
// a phone may cut to its own shape), in the first theme's colours.
//
//   sudoku_icons FILE.svg
//   sudoku_icons FILE.png SIZE
//   sudoku_icons --page DIR     DIR/manifest.json, DIR/icon-192.png, icon-512.png, icon-maskable-512.png

#include <cairo.h>
#if CAIRO_HAS_SVG_SURFACE
#include <cairo-svg.h>
#endif

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "design/icons.h"
#include "design/themes.h"
#include "platform/parse_number.h"
#include "platform/sdl/icons.h"
#include "platform/sdl/shapes.h"

namespace {

void SetColor(cairo_t* cr, const plat::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The title mark, `mark` units wide, in the middle of a square of `side` units. Returns the
// mark's ink, for the caller to destroy once the surface is finished: cairo's SVG surface writes
// a group used as a mask when its page is finished, and leaks it when it was destroyed before.
cairo_pattern_t* DrawMark(cairo_t* cr, double side, double mark) {
  // The mark is drawn as ink and coloured through itself as a mask, as the game tints it (the
  // group is taken in device space: cairo's SVG output misplaces a group made under a scale).
  cairo_push_group(cr);
  cairo_save(cr);
  cairo_translate(cr, (side - mark) / 2, (side - mark) / 2);
  cairo_scale(cr, mark / 24, mark / 24);
  plat::sdl::DrawIcon(cr, design::icon::kSudokuMark);
  cairo_restore(cr);
  cairo_pattern_t* ink = cairo_pop_group(cr);
  SetColor(cr, design::Themes()[0].darkColor);
  cairo_mask(cr, ink);
  return ink;
}

// The icon on a square of `side` units from the origin (the mark's ink returned as DrawMark's).
cairo_pattern_t* DrawDesktopIcon(cairo_t* cr, double side) {
  const auto& theme = design::Themes()[0];
  const double margin = side / 16, tile = side - 2 * margin, border = side / 96;
  const double at = margin + border / 2;
  plat::sdl::RoundedPath(cr, at, at, tile - border, tile - border, tile * 0.18);
  SetColor(cr, theme.boxNormalColor);
  cairo_fill_preserve(cr);
  SetColor(cr, theme.lightColor);
  cairo_set_line_width(cr, border);
  cairo_stroke(cr);
  return DrawMark(cr, side, tile * 0.78);
}

// The icon a phone cuts to its own shape (a circle, a rounded square): the tile's colour to
// every edge, the mark within the middle 80 % circle that every shape keeps.
cairo_pattern_t* DrawMaskableIcon(cairo_t* cr, double side) {
  SetColor(cr, design::Themes()[0].boxNormalColor);
  cairo_paint(cr);
  return DrawMark(cr, side, side * 0.8 / std::sqrt(2.0));
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "sudoku_icons: %s\n", message.c_str());
  return 1;
}

using Draw = cairo_pattern_t* (*)(cairo_t*, double);

bool WritePng(const std::string& file, int size, Draw draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_pattern_t* ink = draw(cr, size);
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  cairo_pattern_destroy(ink);
  return ok;
}

#if CAIRO_HAS_SVG_SURFACE
int WriteSvg(const std::string& file) {
  constexpr double kSide = 256;
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kSide, kSide);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  cairo_pattern_t* ink = DrawDesktopIcon(cr, kSide);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  cairo_pattern_destroy(ink);
  return status == CAIRO_STATUS_SUCCESS ? 0 : Fail("cannot write " + file + ": " + cairo_status_to_string(status));
}
#endif


// What the browser needs to install the page as an app: its names, how it opens (a window of
// its own, upright), its colours (the first theme's: the strong colour for the browser's bars,
// the page colour behind the splash) and its icons.
int WritePage(const std::string& dir) {
  struct Icon {
    const char* file;
    int size;
    Draw draw;
    const char* purpose;
  };
  const Icon icons[] = {{"icon-192.png", 192, DrawDesktopIcon, "any"},
                        {"icon-512.png", 512, DrawDesktopIcon, "any"},
                        {"icon-maskable-512.png", 512, DrawMaskableIcon, "maskable"}};
  const auto& theme = design::Themes()[0];
  nlohmann::ordered_json manifest = {
      {"name", "Sudoku"},
      {"short_name", "Sudoku"},
      {"description", "Sudoku in four difficulties, with a daily challenge; plays offline"},
      {"lang", "en"},
      {"id", "./"},
      {"start_url", "./"},
      {"scope", "./"},
      {"display", "standalone"},
      {"orientation", "portrait"},
      {"theme_color", theme.darkColor.Hex()},
      {"background_color", theme.MainBgColor.Hex()},
      {"categories", {"games", "puzzle"}},
      {"icons", nlohmann::ordered_json::array()},
  };
  for (const Icon& icon : icons) {
    if (!WritePng(dir + "/" + icon.file, icon.size, icon.draw)) return Fail("cannot write " + dir + "/" + icon.file);
    std::string size = std::to_string(icon.size);
    manifest["icons"].push_back(
        {{"src", icon.file}, {"sizes", size + "x" + size}, {"type", "image/png"}, {"purpose", icon.purpose}});
  }
  std::ofstream out(dir + "/manifest.json");
  out << manifest.dump(1) << "\n";
  return out.good() ? 0 : Fail("cannot write " + dir + "/manifest.json");
}

int Run(int argc, char** argv) {
  const std::string usage = "usage: sudoku_icons FILE.svg | FILE.png SIZE | --page DIR";
  if (argc < 2) return Fail(usage);
  const std::string file = argv[1];
  if (file == "--page" && argc == 3) return WritePage(argv[2]);
  if (EndsWith(file, ".png") && argc == 3) {
    auto size = plat::ParseNumber<int>(argv[2]);
    if (!size || *size < 16 || *size > 4096)
      return Fail("a PNG size from 16 to 4096, got \"" + std::string(argv[2]) + "\"");
    return WritePng(file, *size, DrawDesktopIcon) ? 0 : Fail("cannot write " + file);
  }
#if CAIRO_HAS_SVG_SURFACE
  if (EndsWith(file, ".svg") && argc == 2) return WriteSvg(file);
#endif
  return Fail(usage);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {  // no memory, a JSON text that cannot be written
    return Fail(e.what());
  }
}
