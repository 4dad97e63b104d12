#pragma once

// The next step a person would take from a position on the board: the simplest technique that
// makes progress, with what it shows (houses, the cells of its pattern) and what it changes.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "logic/board.h"
#include "logic/grid.h"
#include "logic/techniques.h"

namespace sudoku::logic {

// What the player looks at: the digits on the board (givens and the player's correct digits,
// 0 = empty) and, when they are to be used, the candidates the player noted in each cell
// (digit d = bit d-1). The candidates worked from are the notes within what the digits allow.
struct Position {
  Grid digits{};
  std::optional<std::array<uint16_t, kCells>> notes;
};

// The simplest next step, in the order a person looks for them: full house, hidden single in a
// box, hidden single in a row or column, naked single, pointing, claiming, naked pair, hidden
// pair, naked triple, hidden triple, X-Wing, XY-Wing, XYZ-Wing, Swordfish, W-Wing, simple
// colouring, X-chain, XY-chain; past those the quads and the jellyfish. Nothing when the board
// is full, its digits clash, or none applies (the position needs guessing). The position itself
// is not changed.
std::optional<Step> FindNextStep(const Position& position);
std::optional<Step> FindNextStep(const Board& board);

// The single that places `digit` in `cell` (full house, hidden single in the box, the row or
// the column, naked single, in that order), with its house and pattern; nothing when the digit
// does not follow from the board directly (or is no candidate of the cell).
std::optional<Step> SingleFor(const Board& board, int cell, int digit);

// The candidate board of a position (the notes applied as above).
Board BoardOf(const Position& position);

// The step's technique as a key of lower-case words joined by hyphens ("hidden-single-box",
// "hidden-single-row", "x-wing", ...); a hidden single in a line names its row or column.
std::string_view StepKey(const Step& step);
// Every key FindNextStep can give, in its order.
std::span<const std::string_view> StepKeys();

// What is wrong with a step against the solution (a wrong digit placed, or the solution's digit
// removed), as one sentence naming the technique and the cell; empty when the step is sound.
std::string StepFault(const Step& step, const Grid& solution);

// Walks FindNextStep from the puzzle's givens, applying each step, until the board is full or
// no step is found; `visit` sees the board before each step and the step, and stops the walk
// by returning false. True when the walk filled the board.
bool WalkSolutionPath(const Grid& puzzle, const std::function<bool(const Board&, const Step&)>& visit);

}  // namespace sudoku::logic
