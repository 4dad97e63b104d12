#pragma once

// The six colour themes, in the order of the theme window's toggles.

#include <array>

#include "board/theme.h"

namespace design {

const std::array<sudoku::Theme, 6>& Themes();
// The theme of the stored "SelectedTheme"; the first one for an index beyond the six.
const sudoku::Theme& StoredTheme();
// The calendar's ink of a day that cannot be played (yet): the playable days' ink faded towards
// the card, plainly told from it (2:1 and more) and still readable on the card.
plat::Color LockedDayInk(const sudoku::Theme& t);

}  // namespace design
