#pragma once

// The sentences the coach and the hint's reason line say about a step, in the player's
// language: the terms come from the language tables (data/lang), the pieces are filled in here.
// Pure functions over the step and the board the step was found on.

#include <functional>
#include <optional>
#include <string>

#include "logic/next_step.h"

namespace sudoku {

// A term of the language tables to its text (plat::Tr in the game, a table in tests).
using Translate = std::function<std::string(const std::string& term)>;

// "row 3", "column 7", "box 5" for a unit 0-26.
std::string HouseName(int unit, const Translate& tr);
// The step as a noun: "a pointing pair in box 2", "an X-Wing on 5s".
std::string StepName(const logic::Step& step, const Translate& tr);
// Why the step holds, in one sentence: "Hidden single: 7 can go only here in box 5".
// `before` is the board the step was found on.
std::string StepReason(const logic::Step& step, const logic::Board& before, const Translate& tr);

// The coach's sentences: the first press names the step, the second says why; both say when
// the coach went by all candidates rather than the player's notes.
std::string CoachNames(const logic::Step& step, bool fromNotes, const Translate& tr);
std::string CoachShows(const logic::Step& step, const logic::Board& before, bool fromNotes, const Translate& tr);
// "This 4 is not right".
std::string CoachWrongDigit(int digit, const Translate& tr);
// No technique applies: the position needs guessing.
std::string CoachNoStep(const Translate& tr);

// The line after a hint filled a cell: the single that gives its digit (`single`), or else the
// position's next step (`next`, none when the position needs guessing).
std::string HintReason(const std::optional<logic::Step>& single, const std::optional<logic::Step>& next,
                       const logic::Board& before, const Translate& tr);

}  // namespace sudoku
