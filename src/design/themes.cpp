#include "design/themes.h"

namespace design {

namespace {
constexpr plat::Color Hex(unsigned rgb, float a = 1) {
  return plat::Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}
// Fields in declaration order: dark, light, given digit, entered digit, wrong digit, notes,
// cell, selected cell, highlight, same digit in a unit, pad area, screen, buttons, pencil on.
sudoku::Theme Make(unsigned dark, unsigned light, unsigned given, unsigned entered, unsigned wrong, unsigned notes,
                   unsigned cell, unsigned selected, unsigned highlight, unsigned sameInUnit, unsigned pad,
                   unsigned screen, unsigned buttons, unsigned pencilOn) {
  return {Hex(dark),     Hex(light), Hex(given),     Hex(entered), Hex(wrong),   Hex(notes),   Hex(cell),
          Hex(selected), Hex(highlight), Hex(sameInUnit), Hex(pad), Hex(screen), Hex(buttons), Hex(pencilOn)};
}
}  // namespace

const std::array<sudoku::Theme, 6>& Themes() {
  static const std::array<sudoku::Theme, 6> themes = {
      // Classic blue
      Make(0x2B63D4, 0xC9DAF8, 0x1E2633, 0x244FAC, 0xA1222D, 0x4D5566, 0xFFFFFF, 0xB7CDF5, 0xE6EDFA, 0xF6C9CC,
           0xF4F6FA, 0xF4F6FA, 0xE9EEF7, 0xBFD3F7),
      // Mint
      Make(0x24765C, 0xC4EBDD, 0x1C2B26, 0x19624A, 0xAC2133, 0x49574F, 0xFFFFFF, 0xB1E3D1, 0xE3F4EE, 0xF5C8CD,
           0xF1F8F5, 0xF1F8F5, 0xE2F1EB, 0xB1E3D1),
      // Sand
      Make(0x945921, 0xF3DDBF, 0x2D2418, 0x814B0F, 0xA82424, 0x5A4E3E, 0xFFFDF9, 0xEFD1A8, 0xF8EDDD, 0xF5C7C3,
           0xFAF5EC, 0xFAF5EC, 0xF2E7D6, 0xEFD1A8),
      // Lavender
      Make(0x714BC4, 0xDCCEF5, 0x221C33, 0x5B3BAE, 0x9B1D34, 0x4F4866, 0xFFFFFF, 0xD0BFF2, 0xEEE8FA, 0xF5C8D0,
           0xF6F3FC, 0xF6F3FC, 0xEAE3F8, 0xD0BFF2),
      // Rose
      Make(0xB83659, 0xF5CFDA, 0x2E1A21, 0x902A43, 0x9E1B1B, 0x5E4850, 0xFFFFFF, 0xF2C0CE, 0xFAE8ED, 0xF2B8B8,
           0xFCF3F5, 0xFCF3F5, 0xF7E3E9, 0xF2C0CE),
      // Night
      Make(0x7099F0, 0x2F4770, 0xE8ECF4, 0x94B7FF, 0xFF9DA3, 0xB3BDD0, 0x1E2430, 0x33466B, 0x2A3344, 0x4E2833,
           0x161B24, 0x161B24, 0x2A3142, 0x3A4D74),
  };
  return themes;
}

}  // namespace design
