#pragma once

#include <array>
#include <optional>

#include "logic/board.h"
#include "logic/grid.h"
#include "logic/techniques.h"

namespace sudoku::logic {

// Applies the easiest technique of at most `maxTier` that changes the board.
std::optional<Step> NextStep(Board& b, int maxTier = 4);

struct Grade {
  int clues = 0;
  bool solved = false;  // solved by logic alone, without guessing
  int tier = 1;         // hardest tier needed; kGuessTier when logic got stuck
  Technique hardest = Technique::HiddenSingleBox;
  std::array<int, kTechniqueCount> uses{};
  // Finer rating: the tier decides first, then the points of every step applied.
  int score = 0;
};

// Solves the puzzle the way a person would, easiest technique first, using techniques of at
// most `maxTier`. When `solution` is given, every step is checked against it and a step that
// removes a solution digit throws std::logic_error (a faulty technique).
Grade GradePuzzle(const Grid& puzzle, int maxTier = 4, const Grid* solution = nullptr);

}  // namespace sudoku::logic
