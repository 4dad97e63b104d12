/*
 * Draws small pictures by name with cairo, onto a caller's context or into a coverage mask of a
 * given pixel size. A picture is a function that builds paths in a 24x24 grid and paints them, and
 * a static map ties names to these functions. DrawIcon looks a name up, sets the pen and ink, and
 * runs the function between save and restore; RenderIcon first fits the grid into the pixel box
 * and then calls DrawIcon. The pictures share the context's current path, so one shape must be
 * painted, or a new subpath begun, before an unrelated one starts.
 */
#include "platform/sdl/icons.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/sdl/shapes.h"

namespace plat::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;
using Draw = std::function<void(cairo_t*)>;

// Paints the whole current path and leaves it empty, so shapes that need different widths must be
// stroked one after the other. The width is in grid units and scales with the icon.
void Stroke(cairo_t* cr, double width = 2.0) {
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Only adds an open subpath; nothing shows until a Stroke. Several lines can therefore be gathered
// and painted at one width.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// Cuts a shape out of what was drawn so far.
template <class F>
void Cut(cairo_t* cr, F shape) {
  // The clearing operator lasts only until the restore, so `shape` must fill or stroke its own
  // path before it returns. Cut comes after the solid parts, because ink painted later would cover
  // the hole again.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  shape();
  cairo_restore(cr);
}

// Adds a five-pointed star without painting it. Ten corners, 36 degrees apart, alternate between
// the outer and the inner radius. The first is at -90 degrees, which is straight up because y
// grows downwards: centre (12, 12.8) with outer radius 10.5 starts at (12, 2.3). The move at the
// first corner begins a new subpath, so several stars fit in one path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? inner : outer;
    double a = -kPi / 2 + i * kPi / 5;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Drawn lying flat around the origin, then turned 45 degrees anticlockwise about the middle of the
// grid: the tip at (-10.5, 0) lands near (4.6, 19.4), at the bottom left.
void Pencil(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 12, 12);
  cairo_rotate(cr, -kPi / 4);
  // Body from the tip (left) to the rubber end (right).
  cairo_move_to(cr, -10.5, 0);
  cairo_line_to(cr, -6.5, -3);
  cairo_line_to(cr, 7.5, -3);
  // The half circle runs from (7.5, -3) to (7.5, 3), so it joins both long edges without a step.
  cairo_arc(cr, 7.5, 0, 3, -kPi / 2, kPi / 2);
  cairo_line_to(cr, -6.5, 3);
  cairo_close_path(cr);
  Line(cr, -6.5, -3, -6.5, 3);
  Line(cr, 4.5, -3, 4.5, 3);
  Stroke(cr, 1.9);
  // The solid point follows the taper of the body: 1.9 units from the tip the half width is 1.9 *
  // 3 / 4, about 1.4.
  cairo_move_to(cr, -10.5, 0);
  cairo_line_to(cr, -8.6, -1.4);
  cairo_line_to(cr, -8.6, 1.4);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Eraser(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 12.5, 11);
  cairo_rotate(cr, -kPi / 4);
  RoundedPath(cr, -8.5, -4.5, 17, 9, 2);
  Stroke(cr, 1.9);
  RoundedPath(cr, -8.5, -4.5, 7.5, 9, 2);
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore, so this line stays level while the body above it is tilted.
  Line(cr, 9, 20.5, 20.5, 20.5);
  Stroke(cr, 1.9);
}

void Undo(cairo_t* cr) {
  cairo_move_to(cr, 9, 4.5);
  cairo_line_to(cr, 4.5, 9);
  cairo_line_to(cr, 9, 13.5);
  cairo_move_to(cr, 5, 9);
  cairo_line_to(cr, 14, 9);
  // With centre y 14.25 and radius 5.25 the arc starts at y 9 and ends at y 19.5, exactly on the
  // two straight parts it connects.
  cairo_arc(cr, 14, 14.25, 5.25, -kPi / 2, kPi / 2);
  cairo_line_to(cr, 8, 19.5);
  Stroke(cr);
}

// Mirrors Undo by mapping x to 24 - x, so the arrow tip at 4.5 moves to 19.5. A change to Undo
// changes this icon too.
void Redo(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 24, 0);
  cairo_scale(cr, -1, 1);
  Undo(cr);
  cairo_restore(cr);
}

// Nine note dots in a cell's frame.
void FillNotes(cairo_t* cr) {
  RoundedPath(cr, 3.5, 3.5, 17, 17, 3);
  Stroke(cr, 1.9);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Without a new subpath, cairo_arc would draw a line from the end of the previous dot to the
      // start of this one.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 7.75 + 4.25 * c, 7.75 + 4.25 * r, 1.45, 0, 2 * kPi);
    }
  cairo_fill(cr);
}

// A dashed rounded ring along a cell's edge.
void PlaceRing(cairo_t* cr) {
  RoundedPath(cr, 0.75, 0.75, 22.5, 22.5, 4);
  const double dash[] = {2.9, 1.9};
  // The round caps set by DrawIcon lengthen each dash by the line width of 1.25, so 2.9 on and 1.9
  // off show as about 4.15 of ink and 0.65 of gap. A wider line would close the gaps.
  cairo_set_dash(cr, dash, 2, 1.4);
  Stroke(cr, 1.25);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A right triangle filling the top-left half of the box: a flag in a cell's corner.
void CornerFlag(cairo_t* cr) {
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 24, 0);
  cairo_line_to(cr, 0, 24);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Refresh(cairo_t* cr) {
  // Sweeps from -63 to 270 degrees, leaving a gap of 27 degrees just right of the top. The
  // arrowhead below sits around the arc's start, near (15.4, 5.3).
  cairo_arc(cr, 12, 12, 7.5, -kPi * 0.35, kPi * 1.5);
  Stroke(cr);
  cairo_move_to(cr, 13, 1.8);
  cairo_line_to(cr, 18.5, 4.6);
  cairo_line_to(cr, 14.5, 9.2);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Bulb(cairo_t* cr) {
  // Sweeps about 259 degrees and stays open at the bottom; the lines that follow narrow the glass
  // down to the neck, and closing the path draws its second side.
  cairo_arc(cr, 12, 9.5, 6.5, kPi * 0.78, kPi * 2.22);
  cairo_line_to(cr, 15, 16.5);
  cairo_line_to(cr, 9, 16.5);
  cairo_close_path(cr);
  Stroke(cr);
  Line(cr, 9.5, 19.5, 14.5, 19.5);
  Line(cr, 10.5, 22, 13.5, 22);
  Stroke(cr);
  // Spark inside the bulb.
  cairo_move_to(cr, 12, 7);
  cairo_arc(cr, 12, 9.5, 2.5, -kPi / 2, 0);
  Stroke(cr, 1.5);
}

// One fill paints both bars, which relies on RoundedPath adding to the current path instead of
// replacing it.
void Pause(cairo_t* cr) {
  RoundedPath(cr, 6.5, 4.5, 3.8, 15, 1.2);
  RoundedPath(cr, 13.7, 4.5, 3.8, 15, 1.2);
  cairo_fill(cr);
}

void Play(cairo_t* cr) {
  cairo_move_to(cr, 8, 4.5);
  cairo_line_to(cr, 19.5, 12);
  cairo_line_to(cr, 8, 19.5);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Keeps the path so the stroke can run along the same edge. Its round joins soften the corners
  // and grow the triangle by half the line width, 0.75.
  cairo_fill_preserve(cr);
  Stroke(cr, 1.5);
}

void Gear(cairo_t* cr) {
  const int teeth = 8;
  double ro = 10, ri = 7.6;
  // Four points per tooth, 32 in all: phases 1 and 2 lie on the outer radius, phases 0 and 3 on
  // the inner one.
  for (int i = 0; i < teeth * 4; ++i) {
    double a = (i / 4.0) * 2 * kPi / teeth - kPi / teeth * 0.5;
    int phase = i % 4;
    double r = (phase == 1 || phase == 2) ? ro : ri;
    double aa = a + (phase == 0 ? 0 : phase == 1 ? 0.12 : phase == 2 ? 0.55 : 0.67) * 2 * kPi / teeth;
    if (i == 0)
      cairo_move_to(cr, 12 + r * std::cos(aa), 12 + r * std::sin(aa));
    else
      cairo_line_to(cr, 12 + r * std::cos(aa), 12 + r * std::sin(aa));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  Cut(cr, [&] {
    cairo_arc(cr, 12, 12, 3.4, 0, 2 * kPi);
    cairo_fill(cr);
  });
}

void Home(cairo_t* cr) {
  cairo_move_to(cr, 3, 11.5);
  cairo_line_to(cr, 12, 3.5);
  cairo_line_to(cr, 21, 11.5);
  // The walls start at y 9.5, close to where the roof line passes x 5.5, so the two open strokes
  // meet under their own thickness.
  cairo_move_to(cr, 5.5, 9.5);
  cairo_line_to(cr, 5.5, 20.5);
  cairo_line_to(cr, 18.5, 20.5);
  cairo_line_to(cr, 18.5, 9.5);
  Stroke(cr);
  RoundedPath(cr, 10, 14, 4, 6.5, 0.8);
  cairo_fill(cr);
}

void Calendar(cairo_t* cr) {
  RoundedPath(cr, 3.5, 5, 17, 15.5, 2.5);
  Stroke(cr);
  Line(cr, 3.5, 10, 20.5, 10);
  Line(cr, 8, 2.8, 8, 6.8);
  Line(cr, 16, 2.8, 16, 6.8);
  Stroke(cr);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      // Filling each dot at once empties the path, so the next arc starts afresh with no joining
      // line.
      cairo_arc(cr, 8 + c * 4, 13.5 + r * 3.8, 1.05, 0, 2 * kPi);
      cairo_fill(cr);
    }
}

void Trophy(cairo_t* cr) {
  // Bowl, handles, stem and base, filled.
  cairo_move_to(cr, 6.5, 3.5);
  cairo_line_to(cr, 17.5, 3.5);
  cairo_line_to(cr, 17.5, 8.5);
  cairo_curve_to(cr, 17.5, 12.5, 15, 14.5, 12, 14.5);
  cairo_curve_to(cr, 9, 14.5, 6.5, 12.5, 6.5, 8.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The handles end at x 7.5 and 16.5, just inside the filled bowl, so no gap shows where they
  // meet it. The stem likewise starts at y 14, above the bowl's lowest point at 14.5.
  cairo_move_to(cr, 6.5, 5.5);
  cairo_curve_to(cr, 2.5, 5.5, 2.5, 11, 7.5, 11);
  cairo_move_to(cr, 17.5, 5.5);
  cairo_curve_to(cr, 21.5, 5.5, 21.5, 11, 16.5, 11);
  Stroke(cr, 1.7);
  cairo_rectangle(cr, 10.8, 14, 2.4, 4);
  cairo_fill(cr);
  RoundedPath(cr, 7.5, 18, 9, 3, 1);
  cairo_fill(cr);
}

// Trophy must paint first, since the star is cleared out of its bowl.
void Cup(cairo_t* cr) {
  Trophy(cr);
  Cut(cr, [&] {
    StarPath(cr, 12, 8.3, 3.2, 1.35);
    cairo_fill(cr);
  });
}

void Star(cairo_t* cr) {
  StarPath(cr, 12, 12.8, 10.5, 4.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_fill_preserve(cr);
  Stroke(cr, 1.2);
}

// Slightly smaller radii than Star make up for the wider stroke: the tips reach about 10.9 here
// and 11.1 there, so the two look the same size when swapped.
void StarOutline(cairo_t* cr) {
  StarPath(cr, 12, 12.8, 10, 4.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Stroke(cr, 1.8);
}

void Stars(cairo_t* cr) {
  StarPath(cr, 12, 9, 6.5, 2.8);
  StarPath(cr, 5, 17, 4.3, 1.9);
  StarPath(cr, 19, 17, 4.3, 1.9);
  cairo_fill(cr);
}

void Video(cairo_t* cr) {
  RoundedPath(cr, 2.5, 6, 13.5, 12, 2.5);
  cairo_fill(cr);
  cairo_move_to(cr, 17, 10.2);
  cairo_line_to(cr, 21.5, 7.2);
  cairo_line_to(cr, 21.5, 16.8);
  cairo_line_to(cr, 17, 13.8);
  cairo_close_path(cr);
  cairo_fill(cr);
  Cut(cr, [&] {
    cairo_move_to(cr, 7.5, 9);
    cairo_line_to(cr, 12, 12);
    cairo_line_to(cr, 7.5, 15);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
}

void Close(cairo_t* cr) {
  Line(cr, 6, 6, 18, 18);
  Line(cr, 18, 6, 6, 18);
  Stroke(cr, 2.2);
}

void Back(cairo_t* cr) {
  cairo_move_to(cr, 15, 4.5);
  cairo_line_to(cr, 7.5, 12);
  cairo_line_to(cr, 15, 19.5);
  Stroke(cr, 2.2);
}

// The mirror image of Back about x = 12; keep both in step.
void Next(cairo_t* cr) {
  cairo_move_to(cr, 9, 4.5);
  cairo_line_to(cr, 16.5, 12);
  cairo_line_to(cr, 9, 19.5);
  Stroke(cr, 2.2);
}

void Check(cairo_t* cr) {
  cairo_move_to(cr, 4.5, 12.5);
  cairo_line_to(cr, 9.5, 17.5);
  cairo_line_to(cr, 19.5, 6.5);
  Stroke(cr, 2.4);
}

void Plus(cairo_t* cr) {
  Line(cr, 12, 5, 12, 19);
  Line(cr, 5, 12, 19, 12);
  Stroke(cr, 2.2);
}

void Minus(cairo_t* cr) {
  Line(cr, 5, 12, 19, 12);
  Stroke(cr, 2.2);
}

// Shared by Sound and Mute. It ends with a fill, so they continue with an empty path and their
// arcs or lines do not join on to it.
void Speaker(cairo_t* cr) {
  cairo_move_to(cr, 3.5, 9);
  cairo_line_to(cr, 7.5, 9);
  cairo_line_to(cr, 12.5, 4.5);
  cairo_line_to(cr, 12.5, 19.5);
  cairo_line_to(cr, 7.5, 15);
  cairo_line_to(cr, 3.5, 15);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Sound(cairo_t* cr) {
  Speaker(cr);
  cairo_arc(cr, 12.5, 12, 4, -kPi / 3.5, kPi / 3.5);
  // Stroked before the second wave is added; in one path cairo would connect the end of this arc
  // to the start of the next.
  Stroke(cr, 1.8);
  cairo_arc(cr, 12.5, 12, 7.5, -kPi / 3.5, kPi / 3.5);
  Stroke(cr, 1.8);
}

void Mute(cairo_t* cr) {
  Speaker(cr);
  Line(cr, 15.5, 9, 21, 15);
  Line(cr, 21, 9, 15.5, 15);
  Stroke(cr, 1.9);
}

void Palette(cairo_t* cr) {
  cairo_move_to(cr, 12, 3);
  cairo_curve_to(cr, 4.5, 3, 2.5, 10, 3.5, 14.5);
  cairo_curve_to(cr, 4.5, 19.5, 9, 21.5, 12, 21);
  cairo_curve_to(cr, 14, 20.7, 13.5, 18.5, 13, 17.5);
  cairo_curve_to(cr, 12.3, 16, 13.5, 14.8, 15, 15);
  cairo_curve_to(cr, 19, 15.5, 21.5, 13.5, 21, 10);
  cairo_curve_to(cr, 20.5, 6, 17, 3, 12, 3);
  cairo_close_path(cr);
  cairo_fill(cr);
  Cut(cr, [&] {
    const double spots[4][2] = {{7.5, 12}, {8.5, 7.5}, {12.5, 6}, {16.5, 8}};
    for (auto& s : spots) {
      // Keeps the four holes separate, so that the single fill below clears circles and not the
      // lines between them.
      cairo_new_sub_path(cr);
      cairo_arc(cr, s[0], s[1], 1.6, 0, 2 * kPi);
    }
    cairo_fill(cr);
  });
}

void Chart(cairo_t* cr) {
  // In each bar top plus height makes 20.5, the common base line.
  RoundedPath(cr, 4, 12, 4, 8.5, 1);
  RoundedPath(cr, 10, 6, 4, 14.5, 1);
  RoundedPath(cr, 16, 9, 4, 11.5, 1);
  cairo_fill(cr);
}

// A magnifying glass over a small grid: the coach looks for the next step.
void Coach(cairo_t* cr) {
  cairo_arc(cr, 10.5, 10.5, 6.5, 0, 2 * kPi);
  // The lens, the handle and the grid are stroked separately because a stroke has a single width.
  Stroke(cr);
  Line(cr, 15.3, 15.3, 20.5, 20.5);
  Stroke(cr, 3);
  Line(cr, 8.3, 6.8, 8.3, 14.2);
  Line(cr, 12.7, 6.8, 12.7, 14.2);
  Line(cr, 6.8, 8.3, 14.2, 8.3);
  Line(cr, 6.8, 12.7, 14.2, 12.7);
  Stroke(cr, 1.1);
}

void Help(cairo_t* cr) {
  cairo_arc(cr, 12, 12, 9.5, 0, 2 * kPi);
  Stroke(cr);
  cairo_arc(cr, 12, 9.5, 3, -kPi, kPi * 0.3);
  // Continues from the end of the arc, so the hook and the stem of the question mark are one
  // unbroken stroke.
  cairo_curve_to(cr, 13.5, 12, 12, 12.3, 12, 14);
  Stroke(cr, 2);
  cairo_arc(cr, 12, 17.3, 1.2, 0, 2 * kPi);
  cairo_fill(cr);
}

void Lock(cairo_t* cr) {
  RoundedPath(cr, 5, 10.5, 14, 10.5, 2);
  cairo_fill(cr);
  cairo_arc(cr, 12, 8.5, 4, kPi, 2 * kPi);
  cairo_line_to(cr, 16, 10.5);
  // The arc already runs from the left leg over to the right one, so the left leg needs a subpath
  // of its own. Both legs stop at the top edge of the body, y 10.5.
  cairo_move_to(cr, 8, 8.5);
  cairo_line_to(cr, 8, 10.5);
  Stroke(cr);
}

void Heart(cairo_t* cr) {
  cairo_move_to(cr, 12, 20.5);
  cairo_curve_to(cr, 4, 15, 2.5, 11, 3, 8.5);
  cairo_curve_to(cr, 3.6, 4.5, 9, 3, 12, 7.2);
  cairo_curve_to(cr, 15, 3, 20.4, 4.5, 21, 8.5);
  cairo_curve_to(cr, 21.5, 11, 20, 15, 12, 20.5);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void HeartBroken(cairo_t* cr) {
  Heart(cr);
  Cut(cr, [&] {
    cairo_move_to(cr, 12.6, 6);
    cairo_line_to(cr, 10.4, 10.5);
    cairo_line_to(cr, 13.4, 12.8);
    cairo_line_to(cr, 11, 18.5);
    // The width is set inside Cut, whose restore puts the former one back.
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  });
}

void Medal(cairo_t* cr) {
  cairo_move_to(cr, 7, 2.5);
  cairo_line_to(cr, 10.5, 9.5);
  cairo_line_to(cr, 13.5, 9.5);
  cairo_line_to(cr, 10, 2.5);
  cairo_close_path(cr);
  cairo_move_to(cr, 17, 2.5);
  cairo_line_to(cr, 13.5, 9.5);
  cairo_line_to(cr, 10.5, 9.5);
  cairo_line_to(cr, 14, 2.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The disc's top is at y 8.5 and the ribbon ends at 9.5, so the disc hides the ribbon's lower
  // edge.
  cairo_arc(cr, 12, 15, 6.5, 0, 2 * kPi);
  cairo_fill(cr);
  Cut(cr, [&] {
    StarPath(cr, 12, 15.3, 3.4, 1.45);
    cairo_fill(cr);
  });
}

void Mail(cairo_t* cr) {
  RoundedPath(cr, 3, 5.5, 18, 13, 2);
  Stroke(cr);
  cairo_move_to(cr, 3.8, 7);
  cairo_line_to(cr, 12, 13);
  cairo_line_to(cr, 20.2, 7);
  Stroke(cr);
}

void Circle(cairo_t* cr) {
  cairo_arc(cr, 12, 12, 10, 0, 2 * kPi);
  cairo_fill(cr);
}

void Ring(cairo_t* cr) {
  cairo_arc(cr, 12, 12, 9.5, 0, 2 * kPi);
  Stroke(cr, 2);
}

void Dot(cairo_t* cr) {
  cairo_arc(cr, 12, 12, 4, 0, 2 * kPi);
  cairo_fill(cr);
}

void Menu(cairo_t* cr) {
  Line(cr, 4, 6.5, 20, 6.5);
  Line(cr, 4, 12, 20, 12);
  Line(cr, 4, 17.5, 20, 17.5);
  Stroke(cr, 2.2);
}

void Crown(cairo_t* cr) {
  cairo_move_to(cr, 3, 7);
  cairo_line_to(cr, 8, 12);
  cairo_line_to(cr, 12, 4.5);
  cairo_line_to(cr, 16, 12);
  cairo_line_to(cr, 21, 7);
  cairo_line_to(cr, 19, 18);
  cairo_line_to(cr, 5, 18);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 5, 19.5, 14, 2);
  cairo_fill(cr);
}

void Gift(cairo_t* cr) {
  RoundedPath(cr, 3.5, 8, 17, 4, 1);
  cairo_fill(cr);
  cairo_rectangle(cr, 5, 13, 14, 8);
  cairo_fill(cr);
  Cut(cr, [&] {
    cairo_rectangle(cr, 11, 7, 2, 15);
    cairo_fill(cr);
  });
  // The bow comes after the cut: its loops start at (12, 8), inside the cleared strip, and would
  // lose their middle if painted earlier.
  cairo_move_to(cr, 12, 8);
  cairo_curve_to(cr, 8, 2, 4.5, 5.5, 8, 8);
  cairo_move_to(cr, 12, 8);
  cairo_curve_to(cr, 16, 2, 19.5, 5.5, 16, 8);
  Stroke(cr, 1.6);
}

void Share(cairo_t* cr) {
  cairo_arc(cr, 17.5, 5.5, 2.8, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 6.5, 12, 2.8, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 17.5, 18.5, 2.8, 0, 2 * kPi);
  cairo_fill(cr);
  Line(cr, 6.5, 12, 17.5, 5.5);
  Line(cr, 6.5, 12, 17.5, 18.5);
  Stroke(cr, 1.8);
}

// The hash of a box's cell lines as one outline: two vertical and two horizontal bars of half
// width h with round ends, spanning [l, r] x [t, b], crossing at x1, x2 and y1, y2; then the
// cell the bars enclose. Filled even-odd over the box, it cuts the lines out with plain fills
// only, so the same art also makes a vector file.
void HashOutline(cairo_t* cr, double l, double t, double r, double b, double x1, double x2, double y1, double y2,
                 double h) {
  // Clockwise from the top of the left bar; each arc joins on from the point before it.
  cairo_new_sub_path(cr);
  // Goes over the top, from (x1 - h, t) to (x1 + h, t). The first arc of the new subpath has no
  // earlier point to join.
  cairo_arc(cr, x1, t, h, kPi, 2 * kPi);
  cairo_line_to(cr, x1 + h, y1 - h);
  cairo_line_to(cr, x2 - h, y1 - h);
  cairo_arc(cr, x2, t, h, kPi, 2 * kPi);
  cairo_line_to(cr, x2 + h, y1 - h);
  cairo_arc(cr, r, y1, h, -kPi / 2, kPi / 2);
  cairo_line_to(cr, x2 + h, y1 + h);
  cairo_line_to(cr, x2 + h, y2 - h);
  cairo_arc(cr, r, y2, h, -kPi / 2, kPi / 2);
  cairo_line_to(cr, x2 + h, y2 + h);
  cairo_arc(cr, x2, b, h, 0, kPi);
  cairo_line_to(cr, x2 - h, y2 + h);
  cairo_line_to(cr, x1 + h, y2 + h);
  cairo_arc(cr, x1, b, h, 0, kPi);
  cairo_line_to(cr, x1 - h, y2 + h);
  cairo_arc(cr, l, y2, h, kPi / 2, 3 * kPi / 2);
  cairo_line_to(cr, x1 - h, y2 - h);
  cairo_line_to(cr, x1 - h, y1 + h);
  cairo_arc(cr, l, y1, h, kPi / 2, 3 * kPi / 2);
  cairo_line_to(cr, x1 - h, y1 - h);
  cairo_close_path(cr);
  // The inner cell lies inside the outline, and the outline inside the box. Under the even-odd
  // rule the box alone counts 1 and is filled, the bars count 2 and stay open, and this cell
  // counts 3 and is filled again.
  cairo_rectangle(cr, x1 + h, y1 + h, x2 - x1 - 2 * h, y2 - y1 - 2 * h);
}

// The game's title mark: a board of nine boxes; the boxes of the diagonal are solid with their
// cells cut out, the others lighter.
void SudokuMark(cairo_t* cr) {
  // Margins of 1.2 and two gaps of 0.9 leave 19.8 units, so a box is 6.6 wide. Columns start at
  // 1.2, 8.7 and 16.2, and the last ends at 22.8, which keeps the right margin equal to the left.
  const double gap = 0.9, box = (24 - 2 * 1.2 - 2 * gap) / 3, inset = 0.9, line = 0.45;
  for (int i = 0; i < 9; ++i) {
    int r = i / 3, c = i % 3;
    double x = 1.2 + c * (box + gap), y = 1.2 + r * (box + gap);
    bool solid = r == c;
    cairo_set_source_rgba(cr, 0, 0, 0, solid ? 1.0 : 0.32);
    RoundedPath(cr, x, y, box, box, 1.4);
    if (solid) {
      // Shares the path of the box just added, so both must go into the same fill. The lines cross
      // at a third and two thirds, 2.2 and 4.4 units in, and stop 0.9 short of the box edge.
      HashOutline(cr, x + inset, y + inset, x + box - inset, y + box - inset, x + box / 3, x + 2 * box / 3, y + box / 3,
                  y + 2 * box / 3, line / 2);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_fill(cr);
    // The fill rule outlasts the fill, so it is put back before the next box.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. To
// add an icon, write its function above and give it at least one row here; names are matched
// exactly, including case. The bronze, silver and gold cups share one shape, since the art carries
// no colour.
const std::map<std::string, Draw>& Table() {
  static const std::map<std::string, Draw> table = {
      {"pencil", Pencil},   {"notes", Pencil},        {"eraser", Eraser},     {"erase", Eraser},
      {"undo", Undo},       {"redo", Redo},           {"fill_notes", FillNotes}, {"place_ring", PlaceRing}, {"corner_flag", CornerFlag}, {"refresh", Refresh},     {"restart", Refresh},   {"hint", Bulb},
      {"bulb", Bulb},       {"hint_bulb", Bulb},      {"pause", Pause},       {"play", Play},
      {"resume", Play},     {"settings", Gear},       {"gear", Gear},         {"home", Home},
      {"calendar", Calendar}, {"daily", Calendar},    {"trophy", Trophy},     {"cup", Cup},
      {"cups", Cup},        {"cup_bronze", Cup},      {"cup_silver", Cup},    {"cup_gold", Cup},
      {"medal", Medal},     {"heart_broken", HeartBroken},        {"star", Star},           {"star_outline", StarOutline}, {"stars", Stars},
      {"video", Video},     {"close", Close},         {"back", Back},         {"prev", Back},
      {"chevron_left", Back}, {"next", Next},         {"chevron_right", Next}, {"check", Check},
      {"plus", Plus},       {"new", Plus},            {"minus", Minus},       {"sound", Sound},
      {"sound_on", Sound},  {"mute", Mute},           {"sound_off", Mute},    {"palette", Palette},
      {"theme", Palette},   {"chart", Chart},         {"statistics", Chart},  {"stats", Chart},
      {"help", Help},       {"guide", Help},          {"coach", Coach},          {"lock", Lock},         {"heart", Heart},
      {"mail", Mail},       {"circle", Circle},       {"ring", Ring},         {"dot", Dot},
      {"sudoku_mark", SudokuMark}, {"menu", Menu},       {"crown", Crown},         {"gift", Gift},         {"share", Share},
  };
  return table;
}

}  // namespace

bool IsKnownIcon(const std::string& name) { return Table().count(name) > 0; }

// The context must arrive without a current path: cairo_save does not set the path aside, and an
// icon that begins with an arc would be joined to it. An unknown name returns before the context
// is touched.
bool DrawIcon(cairo_t* cr, const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  it->second(cr);
  cairo_restore(cr);
  return true;
}

// Returns a mask object in every case; an unknown name or a side of zero or less gives a default
// one without a drawing. Testing the name first also means DrawIcon's result needs no check.
MaskPtr RenderIcon(const std::string& name, int w, int h) {
  if (!IsKnownIcon(name) || w <= 0 || h <= 0) return std::make_shared<Mask>();
  auto mask = std::make_shared<Mask>(w, h);
  cairo_t* cr = cairo_create(mask->surface);
  double side = std::min(w, h);
  // Centres the largest square that fits. A 100 x 40 box gives side 40, a shift of (30, 0) and a
  // scale of 40 / 24. The shift is in pixels, so it must come before the scale.
  cairo_translate(cr, (w - side) / 2, (h - side) / 2);
  cairo_scale(cr, side / 24.0, side / 24.0);
  DrawIcon(cr, name);
  cairo_destroy(cr);
  // Makes cairo finish pending drawing before the mask's pixels are read directly.
  cairo_surface_flush(mask->surface);
  return mask;
}

}  // namespace plat::sdl
