#pragma once

// The shipped puzzles as the engine sees them, read straight from data/levels (tests and
// benchmarks).

#include <fstream>
#include <sstream>
#include <string>

#include "logic/board_view.h"
#include "model/board.h"
#include "model/board_json.h"

namespace sudoku::testing {

struct ShippedLevel {
  logic::Grid puzzle{};
  logic::Grid solution{};
};

// Level `n` of a set ("Easy", "Medium", "Hard", "Expert"); false when it cannot be read.
inline bool ReadShippedLevel(const std::string& set, int n, ShippedLevel& out) {
  std::ifstream in(std::string(SUDOKU_DATA_DIR) + "/levels/" + set + "/level_" + std::to_string(n) + ".json");
  std::ostringstream text;
  text << in.rdbuf();
  DataGame game;
  if (!in || !ParseBoardJson(text.str(), game, nullptr)) return false;
  const logic::BoardView view = logic::ViewOf(BoardFrom(game));
  out.puzzle = view.position.digits;
  out.solution = view.solution;
  return true;
}

}  // namespace sudoku::testing
