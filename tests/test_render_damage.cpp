// The renderer repaints only what changed, and what it repaints matches a full repaint.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sdl/renderer.h"
#include "platform/widget.h"

namespace {

using plat::Color;
using plat::Widget;
using plat::sdl::IRect;
using plat::sdl::Renderer;

constexpr int kW = 540, kH = 960;

// A small screen: background, a 3x3 grid of cells with digits, a rounded bordered card with
// an icon and a label, and a canvas group.
struct Screen {
  std::unique_ptr<Widget> root = std::make_unique<Widget>("Root");
  Widget* cells[9]{};
  Widget* digits[9]{};
  Widget* card = nullptr;
  Widget* label = nullptr;
  Widget* icon = nullptr;
  Widget* group = nullptr;
  Screen() {
    root->SetSize(720, 1280);
    plat::MakeBox(root.get(), "Bg", {720, 1280}, Color::Rgb(0xF4F6FA));
    Widget* grid = root->CreateChild("Grid");
    grid->SetLocalPosition(0, 300);
    for (int i = 0; i < 9; ++i) {
      cells[i] = plat::MakeBox(grid, std::string("c").append(std::to_string(i)), {100, 100}, Color::Rgb(0xFFFFFF));
      cells[i]->SetLocalPosition(-110 + (i % 3) * 110, 110 - (i / 3) * 110);
      digits[i] = plat::MakeText(cells[i], "d", std::to_string(i + 1), 60, Color::Rgb(0x1E2633), {100, 100});
    }
    card = plat::MakeBox(root.get(), "Card", {400, 200}, Color::Rgb(0xE9EEF7), 30);
    card->EditGraphic().borderWidth = 4;
    card->EditGraphic().borderColor = Color::Rgb(0x3B6FD8);
    card->SetLocalPosition(0, -200);
    icon = plat::MakeIcon(card, "Icon", "pencil", {64, 64}, Color::Rgb(0x2A5BC4));
    icon->SetLocalPosition(-120, 0);
    label = plat::MakeText(card, "Label", "Notes 笔记", 36, Color::Rgb(0x1E2633), {240, 60});
    label->SetLocalPosition(50, 0);
    group = root->CreateChild("Group");
    group->AddCanvasGroup();
    Widget* g = plat::MakeBox(group, "Dim", {300, 100}, Color::Rgb(0x202020), 20);
    g->SetLocalPosition(0, -500);
  }
};

// A change to the screen, named for the failure message.
struct Change {
  const char* what;
  std::function<void(Screen&)> change;
};

std::vector<uint32_t> Pixels(Renderer& r) {
  cairo_surface_t* s = r.target();
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) std::memcpy(&out[static_cast<size_t>(y) * w], d + y * stride, w * 4);
  for (auto& p : out) p &= 0xFFFFFF;
  return out;
}

std::vector<uint32_t> FreshPicture(Widget* root) {
  Renderer fresh;
  fresh.SetOwnTarget(kW, kH);
  fresh.Render(root);
  return Pixels(fresh);
}

// Pixels that differ between two pictures, as a bounding box.
IRect DiffBox(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  IRect box;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (a[static_cast<size_t>(y) * kW + x] != b[static_cast<size_t>(y) * kW + x]) box = box.Union({x, y, 1, 1});
  return box;
}

// The renderer's picture is the one a fresh full paint of the tree makes.
void ExpectTheFullPaintsPicture(Renderer& r, Widget* root) {
  IRect diff = DiffBox(Pixels(r), FreshPicture(root));
  EXPECT_TRUE(diff.Empty()) << "differs at " << diff.x << "," << diff.y << " " << diff.w << "x" << diff.h;
}

IRect PixelRect(const Renderer& r, const Widget* w) {
  plat::Rect d = w->ScreenRect();
  const auto& vp = r.viewport();
  int x0 = static_cast<int>(vp.offsetX + d.x * vp.scale), y0 = static_cast<int>(vp.offsetY + d.y * vp.scale);
  int x1 = static_cast<int>(vp.offsetX + (d.x + d.w) * vp.scale + 1),
      y1 = static_cast<int>(vp.offsetY + (d.y + d.h) * vp.scale + 1);
  return {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
}

TEST(RenderDamage, UnchangedFramePaintsNothingAndRasterisesNothing) {
  Screen s;
  Renderer r;
  r.SetOwnTarget(kW, kH);
  EXPECT_FALSE(r.Render(s.root.get()).empty());
  size_t masks = r.stats().masksMade;
  EXPECT_GT(masks, 0u);
  EXPECT_FALSE(r.NeedsRender());
  EXPECT_TRUE(r.Render(s.root.get()).empty());
  // A change that shows nothing new (same value again, an invisible rename) paints nothing.
  s.digits[0]->SetText("1");
  s.cells[2]->SetName("renamed");
  EXPECT_TRUE(r.Render(s.root.get()).empty());
  EXPECT_EQ(r.stats().masksMade, masks);
}

TEST(RenderDamage, OneCellChangeRepaintsOnlyThatCell) {
  Screen s;
  Renderer r;
  r.SetOwnTarget(kW, kH);
  r.Render(s.root.get());
  s.digits[4]->SetText("7");
  const auto& damage = r.Render(s.root.get());
  ASSERT_FALSE(damage.empty());
  IRect cell = PixelRect(r, s.cells[4]);
  for (const IRect& d : damage) EXPECT_TRUE(cell.Contains(d)) << d.x << "," << d.y << " " << d.w << "x" << d.h;
  EXPECT_LE(r.stats().paintedOps, 4u);  // background, the cell, its digit
}

TEST(RenderDamage, ColourAndAlphaChangesReuseTheMasks) {
  Screen s;
  Renderer r;
  r.SetOwnTarget(kW, kH);
  r.Render(s.root.get());
  size_t masks = r.stats().masksMade;
  s.label->SetColor(Color::Rgb(0xD12F3A));
  s.icon->SetAlpha(0.5f);
  s.card->SetColor(Color::Rgb(0xBFD3F7));
  EXPECT_FALSE(r.Render(s.root.get()).empty());
  EXPECT_EQ(r.stats().masksMade, masks);
}

// After each change, the incrementally painted picture equals a fresh full paint.
TEST(RenderDamage, IncrementalPaintMatchesAFullPaint) {
  Screen s;
  Renderer r;
  r.SetOwnTarget(kW, kH);
  r.Render(s.root.get());
  const Change steps[] = {
      {"text", [](Screen& s) { s.digits[0]->SetText("9"); }},
      {"deactivate", [](Screen& s) { s.cells[5]->SetActive(false); }},
      {"reactivate", [](Screen& s) { s.cells[5]->SetActive(true); }},
      {"move", [](Screen& s) { s.card->SetLocalPosition(30, -240); }},
      {"scale", [](Screen& s) { s.card->SetLocalScale(1.15f); }},
      {"unscale", [](Screen& s) { s.card->SetLocalScale(1.0f); }},
      {"raise", [](Screen& s) { s.root->Find("Grid")->SetAsLastSibling(); }},
      {"sort order", [](Screen& s) { s.card->SetSortOrder(5); }},
      {"group alpha", [](Screen& s) { s.group->SetCanvasAlpha(0.4f); }},
      {"group hidden", [](Screen& s) { s.group->SetCanvasAlpha(0); }},
      {"clip", [](Screen& s) {
         s.card->SetClip(true);
         s.icon->SetLocalPosition(-230, 0);
       }},
      {"border", [](Screen& s) { s.card->EditGraphic().borderWidth = 10; }},
      {"destroy", [](Screen& s) {
         s.cells[8]->Destroy();
         Widget::FlushGraveyard();
       }},
      {"new child", [](Screen& s) { plat::MakeText(s.cells[0], "extra", "经典", 30, Color::Rgb(0xC42B2B), {100, 40}); }},
  };
  for (const Change& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(s);
    r.Render(s.root.get());
    ExpectTheFullPaintsPicture(r, s.root.get());
  }
}

// A change of texts and colours alone (the clock's tick) redraws just those widgets without
// building the whole list again, and still ends in the picture of a full paint; a widget that
// appears or disappears by it falls back to a full build.
TEST(RenderDamage, TextAndColourChangesRedrawOnlyTheirWidgetsAndMatchAFullPaint) {
  Screen s;
  Renderer r;
  r.SetOwnTarget(kW, kH);
  r.Render(s.root.get());
  struct Step {
    const char* what;
    std::function<void(Screen&)> change;
    bool patched;
  };
  const Step steps[] = {
      {"one digit", [](Screen& s) { s.digits[1]->SetText("5"); }, true},
      {"digit and cell colour", [](Screen& s) {
         s.digits[2]->SetText("8");
         s.cells[3]->SetColor(Color::Rgb(0xB7CDF5));
       }, true},
      {"longer label", [](Screen& s) { s.label->SetText("Best Time 12 : 34"); }, true},
      {"the same digit twice", [](Screen& s) {
         s.digits[4]->SetText("6");
         s.digits[4]->SetText("2");
       }, true},
      {"digit emptied", [](Screen& s) { s.digits[6]->SetText(""); }, false},
      {"digit back", [](Screen& s) { s.digits[6]->SetText("7"); }, false},
      {"label transparent", [](Screen& s) { s.label->SetAlpha(0); }, false},
      {"label back", [](Screen& s) { s.label->SetAlpha(1); }, false},
      {"after a move", [](Screen& s) {
         s.card->SetLocalPosition(10, -200);
         s.digits[0]->SetText("4");
       }, false},
      {"colour again", [](Screen& s) { s.icon->SetColor(Color::Rgb(0x24765C)); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(s);
    r.Render(s.root.get());
    EXPECT_EQ(r.stats().patched, step.patched);
    ExpectTheFullPaintsPicture(r, s.root.get());
  }
}

// A clock's tick repaints the digit that changed, not its whole label, and still ends in the
// picture of a full paint.
TEST(RenderDamage, AClockTickRepaintsOnlyTheDigitThatChanged) {
  Screen s;
  Renderer r;
  r.SetOwnTarget(kW, kH);
  s.label->SetText("12 : 34");
  r.Render(s.root.get());
  s.label->SetColor(Color::Rgb(0x3B6FD8));  // repaints the whole text
  r.Render(s.root.get());
  long long label = r.stats().paintedPixels;
  for (const char* tick : {"12 : 35", "12 : 36", "12 : 40", "13 : 00"}) {
    SCOPED_TRACE(tick);
    s.label->SetText(tick);
    r.Render(s.root.get());
    EXPECT_TRUE(r.stats().patched);
    EXPECT_LT(r.stats().paintedPixels, label / 2);
    ExpectTheFullPaintsPicture(r, s.root.get());
  }
  s.label->SetText("13 : 00");  // the same text again paints nothing
  r.Render(s.root.get());
  EXPECT_EQ(r.stats().paintedPixels, 0);
}

// Small repaints of whole-pixel operations skip cairo; their pixels are cairo's to the bit, for
// opaque and translucent colours, full and partial coverage, clipped children and groups.
TEST(RenderDamage, SmallRepaintsWithoutCairoMatchCairosPixels) {
  Screen s;
  s.card->SetClip(true);
  s.icon->SetLocalPosition(-200, 0);  // reaches past the card's edge
  Renderer direct, viaCairo;
  viaCairo.SetDirectPaint(false);
  for (Renderer* r : {&direct, &viaCairo}) {
    r->SetOwnTarget(720, 1280);  // one pixel per design unit: every operation on whole pixels
    r->Render(s.root.get());
  }
  const Change steps[] = {
      {"digit", [](Screen& s) { s.digits[1]->SetText("5"); }},
      {"translucent digit", [](Screen& s) { s.digits[2]->SetColor(Color::Rgb(0xC42B2B, 0.37f)); }},
      {"translucent cell", [](Screen& s) { s.cells[3]->SetColor(Color::Rgb(0x3B6FD8, 0.61f)); }},
      {"clipped icon", [](Screen& s) { s.icon->SetColor(Color::Rgb(0x24765C, 0.83f)); }},
      {"label over the card", [](Screen& s) { s.label->SetText("12 : 34"); }},
      {"faint label", [](Screen& s) { s.label->SetColor(Color::Rgb(0x102030, 0.004f)); }},
      {"colour past its range", [](Screen& s) {
         s.cells[5]->SetColor(Color::Rgb(0x202020));  // dark: a channel past 1 would show
         s.digits[5]->SetColor(Color{1.3f, -0.2f, 0.5f, 0.7f});
       }},
      {"group", [](Screen& s) { s.group->SetCanvasAlpha(0.4f); }},
      {"group's box", [](Screen& s) { s.root->Find("Group")->child(0)->SetColor(Color::Rgb(0x7A3E9D)); }},
  };
  int directRepaints = 0;
  for (const Change& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(s);
    direct.Render(s.root.get());
    viaCairo.Render(s.root.get());
    directRepaints += direct.stats().direct;
    EXPECT_FALSE(viaCairo.stats().direct);
    EXPECT_EQ(Pixels(direct), Pixels(viaCairo));
  }
  EXPECT_GE(directRepaints, 5);
}

TEST(RenderDamage, StackingCanvasGroupsAndClipping) {
  Widget root("Root");
  root.SetSize(720, 1280);
  plat::MakeBox(&root, "Bg", {720, 1280}, Color::Rgb(0xFFFFFF));
  Widget* red = plat::MakeBox(&root, "Red", {200, 200}, Color::Rgb(0xFF0000));
  Widget* blue = plat::MakeBox(&root, "Blue", {200, 200}, Color::Rgb(0x0000FF));
  blue->SetLocalPosition(100, 0);
  Renderer r;
  r.SetOwnTarget(720, 1280);  // one pixel per design unit
  auto at = [&](int x, int y) {
    r.Render(&root);
    cairo_surface_flush(r.target());
    auto* d = cairo_image_surface_get_data(r.target());
    return *reinterpret_cast<uint32_t*>(d + y * cairo_image_surface_get_stride(r.target()) + x * 4) & 0xFFFFFF;
  };
  const int ox = 360 + 50, oy = 640;  // where the two overlap
  EXPECT_EQ(at(ox, oy), 0x0000FFu) << "later sibling in front";
  red->SetSortOrder(1);
  EXPECT_EQ(at(ox, oy), 0xFF0000u) << "higher sort order in front";
  red->SetSortOrder(0);
  red->AddCanvasGroup().alpha = 1;
  red->SetAsLastSibling();
  red->SetCanvasAlpha(0.5f);
  uint32_t mixed = at(ox, oy);
  EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 128, 2);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 127, 2);
  // A clipping parent hides the part of a child outside its rectangle.
  red->SetCanvasAlpha(1);
  Widget* clipper = root.CreateChild("Clip");
  clipper->SetSize(100, 100);
  clipper->SetLocalPosition(-250, 300);
  clipper->SetClip(true);
  Widget* big = plat::MakeBox(clipper, "Big", {300, 300}, Color::Rgb(0x00FF00));
  (void)big;
  EXPECT_EQ(at(360 - 250, 640 - 300), 0x00FF00u);
  EXPECT_EQ(at(360 - 250 + 80, 640 - 300), 0xFFFFFFu);
}

}  // namespace
