#pragma once

// A puzzle the player brings (from a newspaper, a book, a friend): read from the text forms
// people paste, checked in the order a player understands, solved, and graded the way the
// shipped levels are. Pure: text in, verdict out; the game words the verdict in the player's
// language.
//
// Forms read: an 81-character line with 1-9 for givens and 0 . * _ x X for blanks (spaces and
// line breaks are ignored, so the same line may come broken over lines), and a grid of nine
// lines of nine cells (SadMan's .sdk: '#' lines carry metadata and are skipped). A text of 81
// groups of digits (a list of candidates per cell) is a form the game does not read.

#include <optional>
#include <string>
#include <string_view>

#include "logic/grader.h"
#include "logic/grid.h"

namespace sudoku::logic {

// Why a text is not a puzzle the game plays, in the order the checks run.
enum class ImportFault {
  None,
  DigitGroups,   // 81 groups of digits: candidates per cell, not givens
  Character,     // a character that is neither a digit nor a blank
  LineLength,    // a line of a nine-line grid that does not hold nine cells
  CellCount,     // not 81 cells
  Clash,         // two givens of one digit in a row, a column or a box
  TooFewGivens,  // fewer than 17: no puzzle with fewer has one solution
  NoSolution,
  ManySolutions,  // more than one solution (the count stops at two)
};

inline constexpr int kMinGivens = 17;

struct Import {
  ImportFault fault = ImportFault::None;
  // The first offending place. Character: `line` (1 on, 0 for a text of one line) and `column`
  // (1 on, counted in characters, not bytes) of `character` (as written, UTF-8). LineLength:
  // `line` and the cells on it in `count`. CellCount: the cells found in `count`.
  // TooFewGivens: the givens in `count`. Clash: the `digit` and the `house` it is doubled in
  // (a unit 0-26: rows 0-8, columns 9-17, boxes 18-26).
  int line = 0;
  int column = 0;
  std::string character;
  int count = 0;
  int digit = 0;
  int house = -1;
  // An accepted puzzle: its givens, its one solution and its grade.
  Grid puzzle{};
  Grid solution{};
  Grade grade;
  bool ok() const { return fault == ImportFault::None; }
};

Import ImportPuzzle(std::string_view text);

// The shipped sets a graded puzzle belongs to, by the rules the sets were made with: Easy is
// singles with at least 36 givens, Medium singles with fewer or the gentlest locked candidates
// and pairs, Hard the rest of those, Expert anything harder that logic still solves.
enum class PuzzleDifficulty { Easy, Medium, Hard, Expert, NeedsGuessing };
// The highest rating of a locked-candidates / pairs puzzle in the Medium set; above it they are
// Hard (the sets split that tier by rating, gentlest first; a few puzzles of the Hard set share
// this rating with the last Medium ones, and a puzzle rated so counts as Medium).
inline constexpr int kMediumPairsMaxScore = 10750;
inline constexpr int kEasyMinGivens = 36;
PuzzleDifficulty DifficultyOf(const Grade& grade);
// The names a list of puzzles keeps: "Easy" ... "Expert", "Guessing"; and back (none for
// another text).
std::string_view DifficultyName(PuzzleDifficulty d);
std::optional<PuzzleDifficulty> DifficultyNamed(std::string_view name);
// A technique's name in dashes ("hidden-single-box", "x-wing"); a graded puzzle's hardest
// technique so, or "guessing" when logic alone does not solve it.
std::string TechniqueKey(Technique t);
std::string HardestKey(const Grade& grade);

}  // namespace sudoku::logic
