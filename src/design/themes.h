#pragma once

// The six colour themes, in the order of the theme window's toggles.

#include <array>

#include "board/theme.h"

namespace design {

const std::array<sudoku::Theme, 6>& Themes();

}  // namespace design
