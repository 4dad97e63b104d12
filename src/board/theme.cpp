/*
 * Returns the wired theme, else a static default whose reference stays valid.
 */
#include "board/theme.h"

namespace sudoku {

const Theme& CurrentTheme() {
  static const Theme kUnwired{};
  return ThemeSource::links.CurrentTheme ? ThemeSource::links.CurrentTheme() : kUnwired;
}

}  // namespace sudoku
