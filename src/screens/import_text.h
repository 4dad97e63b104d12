#pragma once

// What the game says about a puzzle the player brought, in the player's language: why it was
// refused (naming the first offending place), its difficulty and the hardest technique it
// needs. Pure functions over the verdict; the terms come from the language tables (data/lang).

#include <functional>
#include <string>

#include "board/coach_text.h"  // Translate
#include "logic/puzzle_import.h"

namespace sudoku {

// Why the puzzle was refused ("two 5s in row 3"); empty for an accepted one. An empty text (or
// one of spaces and line breaks only) has nothing to paste.
std::string RefusalText(const logic::Import& verdict, bool nothingPasted, const Translate& tr);
// A difficulty by its kept name ("Hard": "Hard" / "困难"; "Guessing": that it needs guessing);
// another name as it stands.
std::string DifficultyText(const std::string& name, const Translate& tr);
// A hardest technique by its key ("x-wing": "X-Wing"; "guessing"): the term "technique_" + key.
std::string TechniqueText(const std::string& key, const Translate& tr);

}  // namespace sudoku
