#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logic/grader.h"

namespace sudoku::tools {

// The tools speak the technique engine's terms (grids, grades, techniques).
using namespace sudoku::logic;

// The four shipped sets, in the order of the game's difficulty numbers.
enum class Difficulty { Easy, Medium, Hard, Expert };
inline constexpr int kDifficultyCount = 4;
inline constexpr std::array<Difficulty, kDifficultyCount> kDifficulties = {
    Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};

std::string_view DifficultyName(Difficulty d);

// Every set ships at least this many levels (the daily challenge alone needs 478 Medium ones).
inline constexpr int kMinLevels = 500;
// Easy gives many clues; a Medium puzzle that needs singles only makes up for it with few.
inline constexpr int kEasyMinClues = 36;
inline constexpr int kMediumSinglesMinClues = 28;
inline constexpr int kMediumSinglesMaxClues = 32;

// Why a puzzle of this grade does not belong in the set; empty when it does.
//   Easy: singles only, at least 36 clues.  Medium: singles only with 28-32 clues, or locked
//   candidates / pairs.  Hard: locked candidates / pairs.  Expert: anything beyond pairs
//   (guessing is allowed but counted).
std::string RuleFault(Difficulty d, const Grade& g);

}  // namespace sudoku::tools
