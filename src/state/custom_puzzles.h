#pragma once

// The puzzles the player brought: the last 20 imported, newest first, each with its grade, its
// best time and whether it was solved, kept as JSON under GameManager.CustomPuzzles; and the
// start of a custom game, which writes the custom game's own keys only.
//
//   [{"puzzle":"53..7....6..195...","grade":"Hard","hardest":"x-wing","best":312,"solved":true}, ...]
//
// The custom game being played lives in the custom game's keys (savedCustomGame, CustomTime,
// CustomWrongNumber). When another puzzle is started, the one left is set aside in its entry
// and taken back into those keys when it is played again; an entry that leaves the list takes
// its game with it. A game set aside adds to its entry:
//
//   "digits":"534.7....","solution":"534678912...","notes":[0,0,130,...],"time":75.5,"mistakes":1
//
// (the board's digits and its solution as lines of 81, each cell's notes as a number with bit
// d-1 for note d).

#include <optional>
#include <string>
#include <vector>

#include "logic/puzzle_import.h"
#include "model/data_game.h"

namespace sudoku {

// A custom game set aside while another puzzle is played: what the custom game's keys held.
struct KeptProgress {
  DataGame board;  // givens, digits, notes
  float time = 0;  // seconds played
  int mistakes = 0;
  friend bool operator==(const KeptProgress&, const KeptProgress&) = default;
};

struct CustomPuzzle {
  std::string puzzle;   // the givens: 81 characters, '.' for a blank
  std::string grade;    // logic::DifficultyName: "Easy" ... "Expert", "Guessing"
  std::string hardest;  // logic::HardestKey: "x-wing", ..., "guessing"
  float best = -1;      // best time in seconds; negative: never solved
  bool solved = false;
  std::optional<KeptProgress> progress;  // a game of it in progress, set aside
  friend bool operator==(const CustomPuzzle&, const CustomPuzzle&) = default;
};

inline constexpr size_t kKeptCustomPuzzles = 20;

// The list from its JSON form; an unreadable text or entry is skipped (the rest is kept).
std::vector<CustomPuzzle> ParseCustomPuzzles(const std::string& json);
std::string CustomPuzzlesJson(const std::vector<CustomPuzzle>& list);
// Puts `p` at the front; an entry of the same puzzle leaves its place and hands on its best
// time, solved mark and game set aside. At most 20 are kept: the oldest goes, with its game.
void Remember(std::vector<CustomPuzzle>& list, CustomPuzzle p);
// A win of `puzzle` in `seconds`: solved, and the best time when it is lower (or the first);
// no game of it is left set aside.
void BookWin(std::vector<CustomPuzzle>& list, const std::string& puzzle, float seconds);

// An accepted import as the list keeps it.
CustomPuzzle EntryOf(const logic::Import& accepted);
// The board of a fresh game of a puzzle (givens fixed, every other cell empty).
DataGame FreshBoard(const logic::Grid& puzzle, const logic::Grid& solution);
// The 81-character line of a board's givens ('.' for the other cells); empty for a board that
// does not hold 81 cells.
std::string GivensLine(const DataGame& board);

// The language term of a kept grade ("Hard": "classic_hard", "Guessing": "custom_guessing"); the
// grade itself for another text.
std::string GradeTerm(const std::string& grade);

// ---- through the store ----
std::vector<CustomPuzzle> StoredCustomPuzzles();
void StoreCustomPuzzles(const std::vector<CustomPuzzle>& list);
// The grade of the custom game on the board: as its entry keeps it, or graded again when the
// list lost it; "" for a board that is no puzzle.
std::string CustomGameGrade();
// The custom game in progress: its puzzle line, or empty when there is none to continue (never
// started, unreadable, or already solved).
std::string CustomGameInProgress();
// Starts a custom game of an accepted puzzle: the puzzle joins the front of the list. The game
// in the custom game's keys, when it is another puzzle's and neither won nor lost, is set aside
// in that puzzle's entry; the accepted puzzle's own game continues (the one in the keys, or the
// one set aside in its entry), or a fresh one starts. The next start of the game screen in a
// Classic-style game plays it (GameManager.CustomMode 1).
void BeginCustomGame(const logic::Import& accepted);
// The same for a kept puzzle; false (nothing changed) when its line is no longer a valid puzzle.
bool BeginCustomGame(const std::string& puzzleLine);
// The custom game being played was won in `seconds`: its entry is solved, with its best time.
void BookCustomWin(float seconds);
// The mistakes limit switched on: each game set aside keeps `limit(mistakes)`.
void LimitSetAsideMistakes(int (*limit)(int));

}  // namespace sudoku
