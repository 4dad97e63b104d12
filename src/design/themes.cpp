/*
 * Holds the colour tables of the six themes and derives two things from them: the theme the stored
 * selection means, and the faded ink a theme gives a locked day. The table is built once and
 * handed out by reference, so callers share it. A theme is known by its position alone: the stored
 * selection is an index into the table, and the start screen reads its colours by index too, so a
 * changed order changes what a stored selection shows.
 */
#include "design/themes.h"

#include "state/game_manager.h"

namespace design {

namespace {
// Splits 0xRRGGBB into channels from 0 to 1; the alpha comes separately and is opaque by default.
// 0x2B63D4 gives 43, 99 and 212 over 255, about 0.17, 0.39 and 0.83.
constexpr plat::Color Hex(unsigned rgb, float a = 1) {
  return plat::Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}
}  // namespace

const std::array<sudoku::Theme, 6>& Themes() {
  // Built on the first call and kept until exit, so references to its entries stay valid. The
  // initialisers must follow the order in which Theme declares its fields. Within a theme,
  // defultNumColor, hintNumColor and boxNormalColor must differ, because Kit::FollowInk tells them
  // apart by value.
  static const std::array<sudoku::Theme, 6> themes = {{
      // Classic blue
      {.darkColor = Hex(0x2B63D4),
       .lightColor = Hex(0xC9DAF8),
       .defultNumColor = Hex(0x1E2633),
       .rightNumColor = Hex(0x244FAC),
       .wroungNumColor = Hex(0xA1222D),
       .hintNumColor = Hex(0x4D5566),
       .boxNormalColor = Hex(0xFFFFFF),
       .boxSelectedColor = Hex(0xB7CDF5),
       .boxHighlight = Hex(0xD0DCF5),
       .boxWithWorngNum = Hex(0xF6C9CC),
       .BottomNumBgColor = Hex(0xF4F6FA),
       .MainBgColor = Hex(0xF4F6FA),
       .ButtonAllBgColor = Hex(0xE9EEF7),
       .pencilActiveBgColor = Hex(0xBFD3F7)},
      // Mint
      {.darkColor = Hex(0x24765C),
       .lightColor = Hex(0xC4EBDD),
       .defultNumColor = Hex(0x1C2B26),
       .rightNumColor = Hex(0x19624A),
       .wroungNumColor = Hex(0xAC2133),
       .hintNumColor = Hex(0x49574F),
       .boxNormalColor = Hex(0xFFFFFF),
       .boxSelectedColor = Hex(0xB1E3D1),
       .boxHighlight = Hex(0xC8E2DA),
       .boxWithWorngNum = Hex(0xF5C8CD),
       .BottomNumBgColor = Hex(0xF1F8F5),
       .MainBgColor = Hex(0xF1F8F5),
       .ButtonAllBgColor = Hex(0xE2F1EB),
       .pencilActiveBgColor = Hex(0xB1E3D1)},
      // Sand
      {.darkColor = Hex(0x945921),
       .lightColor = Hex(0xF3DDBF),
       .defultNumColor = Hex(0x2D2418),
       .rightNumColor = Hex(0x814B0F),
       .wroungNumColor = Hex(0xA82424),
       .hintNumColor = Hex(0x5A4E3E),
       .boxNormalColor = Hex(0xFFFDF9),
       .boxSelectedColor = Hex(0xEFD1A8),
       .boxHighlight = Hex(0xEAD8C3),
       .boxWithWorngNum = Hex(0xF5C7C3),
       .BottomNumBgColor = Hex(0xFAF5EC),
       .MainBgColor = Hex(0xFAF5EC),
       .ButtonAllBgColor = Hex(0xF2E7D6),
       .pencilActiveBgColor = Hex(0xEFD1A8)},
      // Lavender
      {.darkColor = Hex(0x714BC4),
       .lightColor = Hex(0xDCCEF5),
       .defultNumColor = Hex(0x221C33),
       .rightNumColor = Hex(0x5B3BAE),
       .wroungNumColor = Hex(0x9B1D34),
       .hintNumColor = Hex(0x4F4866),
       .boxNormalColor = Hex(0xFFFFFF),
       .boxSelectedColor = Hex(0xD0BFF2),
       .boxHighlight = Hex(0xE2D8F5),
       .boxWithWorngNum = Hex(0xF5C8D0),
       .BottomNumBgColor = Hex(0xF6F3FC),
       .MainBgColor = Hex(0xF6F3FC),
       .ButtonAllBgColor = Hex(0xEAE3F8),
       .pencilActiveBgColor = Hex(0xD0BFF2)},
      // Rose
      {.darkColor = Hex(0xB83659),
       .lightColor = Hex(0xF5CFDA),
       .defultNumColor = Hex(0x2E1A21),
       .rightNumColor = Hex(0x7A2F6B),  // plum: plainly another colour than the red of a wrong digit
       .wroungNumColor = Hex(0x9E1B1B),
       .hintNumColor = Hex(0x5E4850),
       .boxNormalColor = Hex(0xFFFFFF),
       .boxSelectedColor = Hex(0xF2C0CE),
       .boxHighlight = Hex(0xF3D4DD),
       .boxWithWorngNum = Hex(0xF2B8B8),
       .BottomNumBgColor = Hex(0xFCF3F5),
       .MainBgColor = Hex(0xFCF3F5),
       .ButtonAllBgColor = Hex(0xF7E3E9),
       .pencilActiveBgColor = Hex(0xF2C0CE)},
      // Night
      {.darkColor = Hex(0x7099F0),
       .lightColor = Hex(0x2F4770),
       .defultNumColor = Hex(0xE8ECF4),
       .rightNumColor = Hex(0x94B7FF),
       .wroungNumColor = Hex(0xFF9DA3),
       .hintNumColor = Hex(0xB3BDD0),
       .boxNormalColor = Hex(0x1E2430),
       .boxSelectedColor = Hex(0x33466B),
       .boxHighlight = Hex(0x2F3A50),
       .boxWithWorngNum = Hex(0x4E2833),
       .BottomNumBgColor = Hex(0x161B24),
       .MainBgColor = Hex(0x161B24),
       .ButtonAllBgColor = Hex(0x2A3142),
       .pencilActiveBgColor = Hex(0x3A4D74)},
  }};
  return themes;
}

plat::Color LockedDayInk(const sudoku::Theme& t) {
  const plat::Color ink = t.defultNumColor, card = t.boxNormalColor;
  // Light ink on a dark card needs to travel further before the two read apart.
  float k = card.r + card.g + card.b < 1.5f ? 0.45f : 0.30f;
  // Each channel moves by the share k from ink to card. In the first theme red goes from 30
  // towards 255 by 0.30, to 97.5; in Night the card's channels sum to about 0.45, so red goes from
  // 232 towards 30 by 0.45, to about 141.
  return plat::Color{ink.r + (card.r - ink.r) * k, ink.g + (card.g - ink.g) * k, ink.b + (card.b - ink.b) * k, 1};
}

const sudoku::Theme& StoredTheme() {
  int index = sudoku::GameManager::SelectedTheme;
  // An index below 0 or above 5 falls back to theme 0. The selection is read on each call, so a
  // reference kept from before a switch still shows the old theme.
  return Themes()[index >= 0 && index < static_cast<int>(Themes().size()) ? index : 0];
}

}  // namespace design
