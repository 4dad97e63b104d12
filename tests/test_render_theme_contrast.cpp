// Every theme keeps digits and labels readable: a contrast of at least 4.5:1 (the WCAG
// measure) between each text colour and every background it is drawn on.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "contrast.h"
#include "design/game_screen.h"
#include "design/themes.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_raster.h"
#include "platform/widget.h"

namespace {

using sudoku::Theme;

using Field = plat::Color Theme::*;
struct Pair {
  const char* what;
  std::vector<Field> texts;
  std::vector<Field> backgrounds;
};

TEST(ThemeContrast, TextIsReadableOnEveryBackgroundInEveryTheme) {
  const std::vector<Field> cellBackgrounds = {&Theme::boxNormalColor, &Theme::boxSelectedColor, &Theme::boxHighlight,
                                              &Theme::boxWithWorngNum, &Theme::lightColor};
  const Pair pairs[] = {
      {"digits and notes on cells",
       {&Theme::defultNumColor, &Theme::rightNumColor, &Theme::wroungNumColor, &Theme::hintNumColor},
       cellBackgrounds},
      {"labels and captions on the screen, cards and buttons",
       {&Theme::defultNumColor, &Theme::hintNumColor},
       {&Theme::MainBgColor, &Theme::boxNormalColor, &Theme::ButtonAllBgColor, &Theme::BottomNumBgColor}},
      {"number pad digits and secondary button labels (the theme's strong colour)",
       {&Theme::darkColor},
       {&Theme::BottomNumBgColor, &Theme::ButtonAllBgColor, &Theme::MainBgColor, &Theme::boxNormalColor}},
      {"labels on primary buttons and badges", {&Theme::boxNormalColor}, {&Theme::darkColor}},
  };
  const auto& themes = design::Themes();
  for (size_t i = 0; i < themes.size(); ++i)
    for (const Pair& p : pairs)
      for (Field text : p.texts)
        for (Field bg : p.backgrounds)
          EXPECT_GE(Contrast(themes[i].*text, themes[i].*bg), 4.5) << "theme " << i << ": " << p.what;
}

// The selected cell's row, column and box stand out from the rest of the board, and the selected
// cell from them: the band differs from a plain cell by 1.3:1, and the ring round the selected
// cell (the theme's strong colour) differs by 3:1 from the band around it, from its own fill and
// from a plain cell (a control's mark, WCAG's 3:1 for what is not text).
TEST(ThemeContrast, TheHighlightBandAndTheSelectedCellStandOutInEveryTheme) {
  const auto& themes = design::Themes();
  for (size_t i = 0; i < themes.size(); ++i) {
    const Theme& t = themes[i];
    EXPECT_GE(Contrast(t.boxHighlight, t.boxNormalColor), 1.3) << "theme " << i << ": band against a plain cell";
    for (auto [what, under] : {std::pair{"the band", t.boxHighlight}, std::pair{"its fill", t.boxSelectedColor},
                               std::pair{"a plain cell", t.boxNormalColor}})
      EXPECT_GE(Contrast(t.darkColor, under), 3.0) << "theme " << i << ": the selected cell's ring against " << what;
  }
}

// The colours alone do not make small text readable: thin strokes drawn at a phone's size
// never reach full ink. Notes drawn as the board draws them, at 540x960, on every cell
// background: at least half of each note's ink must reach 4.5:1 against the cell.
TEST(ThemeContrast, NotesAsDrawnAt540x960AreReadableInEveryTheme) {
  if (!plat::sdl::TextRaster::Get().Available()) GTEST_SKIP() << "no fonts installed";
  const std::vector<Field> backgrounds = {&Theme::boxNormalColor, &Theme::boxSelectedColor, &Theme::boxHighlight,
                                          &Theme::boxWithWorngNum, &Theme::lightColor};
  const float cellSize = design::layout::kNoteSlotSize * 3;
  const auto& themes = design::Themes();
  for (size_t i = 0; i < themes.size(); ++i) {
    // One cell per background in a row, each with the note "5" in its middle slot.
    plat::Widget root("Root");
    root.SetSize(plat::kDesignWidth, plat::kDesignHeight);
    for (size_t b = 0; b < backgrounds.size(); ++b) {
      plat::Widget* cell = plat::MakeBox(&root, "Cell", {cellSize, cellSize}, themes[i].*backgrounds[b]);
      cell->SetLocalPosition((static_cast<float>(b) - 2) * (cellSize + 10), 0);
      plat::MakeText(cell, "Note", "5", design::layout::kNoteFontSize, themes[i].hintNumColor,
                     {cellSize / 3, cellSize / 3})
          ->EditGraphic()
          .bold = design::layout::kNoteBold;
    }
    root.ApplyLayout();
    plat::sdl::Renderer r;
    r.SetOwnTarget(540, 960);
    r.Render(&root);
    cairo_surface_t* img = r.target();
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    const float k = 540 / plat::kDesignWidth;
    for (size_t b = 0; b < backgrounds.size(); ++b) {
      const plat::Color bg = themes[i].*backgrounds[b];
      int cx = static_cast<int>(270 + (static_cast<float>(b) - 2) * (cellSize + 10) * k), cy = 480;
      int half = static_cast<int>(cellSize / 6 * k);
      int solid = 0, inked = 0;
      for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
          uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
          plat::Color c{((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, 1};
          double ct = Contrast(c, bg);
          solid += ct >= 4.5;
          inked += ct >= 1.5;
        }
      ASSERT_GT(inked, 0) << "the note is drawn";
      EXPECT_GE(static_cast<double>(solid) / inked, 0.5)
          << "theme " << i << ", cell background " << b << ": share of the note's ink at 4.5:1";
    }
  }
}

}  // namespace
