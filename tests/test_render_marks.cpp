// Mistakes are marked by more than colour: a wrong digit carries a bar under it, a digit that
// clashes with the selected cell's a flag in its corner, the selected cell a ring. Played headless
// in each of the six themes, the picture shows every mark at 3:1 or more against the cell under
// it; and seen through a full deuteranopia and a full protanopia (Machado, Oliveira and
// Fernandes 2009, severity 1), the wrong digit still differs from a right one by its bar, the
// clash from a highlighted peer by its flag, the selected cell from its band by its ring.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "contrast.h"
#include "headless_game.h"
#include "shot_image.h"

namespace {

namespace fs = std::filesystem;
using plat::Color;
using Matrix = std::array<std::array<double, 3>, 3>;

// The simulations act on linear RGB.
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};

Color Seen(uint32_t p, const Matrix& m) {
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  auto enc = [](double v) {
    v = std::clamp(v, 0.0, 1.0);
    return static_cast<float>(v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
  };
  const double rgb[3] = {lin(((p >> 16) & 0xFF) / 255.0), lin(((p >> 8) & 0xFF) / 255.0), lin((p & 0xFF) / 255.0)};
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
  return Color{enc(out[0]), enc(out[1]), enc(out[2]), 1};
}

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};
Box RectOf(const nlohmann::json* node) {
  if (!node) return {};
  const auto& r = (*node)["rect"];
  return {r[0], r[1], r[2], r[3]};
}

class RenderMarks : public HeadlessGame {
 protected:
  int Play(const std::string& script) { return PlayClassic(script, 540, 960, "1.2"); }
};

TEST_F(RenderMarks, WrongDigitsClashesAndTheSelectionAreMarkedByShapeInEveryThemeAndColourVision) {
  // Easy level 0: a wrong 6 in cell 27 (its answer is 1), a right 6 in cell 72, and a wrong 5 in
  // cell 07, left selected: it clashes with the given 5 in cell 08, the given 4 in cell 06 is a
  // peer of another digit. None of 27 and 72 lies in the selected cell's lines or box.
  std::string script = "tap 27\npad 6\ntap 72\npad 6\ntap 07\npad 5\nwait 1.5\n";
  for (int theme = 0; theme < 6; ++theme) {
    if (theme > 0)
      script += "tap SettingsButton\nwait 0.6\ntap SettingMenu/ThemeButton\nwait 0.8\ntap ThemeManager/Theme" +
                std::to_string(theme) + "\ntap ThemeManager/OkButton\nwait 0.6\ntap SettingMenu/BackButton\nwait 0.6\n";
    script += "dump " + Path("t" + std::to_string(theme) + ".json") + "\nshot " +
              Path("t" + std::to_string(theme) + ".png") + "\n";
  }
  ASSERT_EQ(Play(script), 0);

  for (int theme = 0; theme < 6; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    ShotImage shot = ShotImage::Load(Path("t" + std::to_string(theme) + ".png"));
    ASSERT_EQ(shot.w, 540);
    std::ifstream in(Path("t" + std::to_string(theme) + ".json"));
    const nlohmann::json dump = nlohmann::json::parse(in);
    auto cell = [&](const char* name) { return FindActive(dump, name); };
    ASSERT_TRUE(cell("27") && cell("72") && cell("07") && cell("08") && cell("06"));
    const Box wrong = RectOf(cell("27")), right = RectOf(cell("72")), clash = RectOf(cell("08")),
              peer = RectOf(cell("06")), selected = RectOf(cell("07"));
    const Box bar = RectOf(FindActive(*cell("27"), "WrongMark")), flag = RectOf(FindActive(*cell("08"), "ClashMark"));
    ASSERT_GT(bar.w, 0) << "the wrong digit's bar shows";
    ASSERT_GT(flag.w, 0) << "the clash's flag shows";
    EXPECT_GT(RectOf(FindActive(*cell("07"), "WrongMark")).w, 0) << "the selected wrong digit has its bar too";
    EXPECT_EQ(FindActive(*cell("72"), "WrongMark"), nullptr);
    EXPECT_EQ(FindActive(*cell("06"), "ClashMark"), nullptr);

    // A point of a cell at the place a mark takes in another: (mark - its cell) + this cell.
    auto at = [&](const Box& mark, const Box& of, const Box& in, double fx, double fy) {
      return shot.At(static_cast<int>(in.x + (mark.x - of.x) + mark.w * fx),
                     static_cast<int>(in.y + (mark.y - of.y) + mark.h * fy));
    };
    // A cell's own colour: just inside its right edge, halfway down (clear of digit and marks).
    auto fill = [&](const Box& c, double inset) {
      return shot.At(static_cast<int>(c.x + c.w - inset), static_cast<int>(c.y + c.h / 2));
    };
    const double ringInset = selected.w * 0.12;  // inside the ring, clear of the digit
    for (auto [vision, m] : {std::pair{"normal vision", kNormal}, std::pair{"deuteranopia", kDeuteranopia},
                             std::pair{"protanopia", kProtanopia}}) {
      SCOPED_TRACE(vision);
      // The bar's middle against the wrong cell's fill, and the same place of the right digit's cell.
      EXPECT_GE(Contrast(Seen(at(bar, wrong, wrong, 0.5, 0.5), m), Seen(fill(wrong, 4), m)), 3.0) << "the bar";
      EXPECT_LT(Contrast(Seen(at(bar, wrong, right, 0.5, 0.5), m), Seen(fill(right, 4), m)), 1.1)
          << "the right digit's cell is plain there";
      // The flag's thick part against the clash's fill, and the same place of the peer's cell.
      EXPECT_GE(Contrast(Seen(at(flag, clash, clash, 0.25, 0.25), m), Seen(fill(clash, 4), m)), 3.0) << "the flag";
      EXPECT_LT(Contrast(Seen(at(flag, clash, peer, 0.25, 0.25), m), Seen(fill(peer, 4), m)), 1.1)
          << "the peer's cell is plain there";
      // The ring along the selected cell's edge against its fill.
      EXPECT_GE(Contrast(Seen(fill(selected, 1.5), m), Seen(fill(selected, ringInset), m)), 3.0) << "the ring";
    }
  }
}

}  // namespace
