#pragma once

// The six colour themes, in the order of the theme window's toggles.

#include <array>

#include "board/theme.h"

namespace design {

const std::array<sudoku::Theme, 6>& Themes();
// The theme of the stored "SelectedTheme"; the first one for an index beyond the six.
const sudoku::Theme& StoredTheme();

}  // namespace design
