// Fuzz target: the board JSON reader (saved games, level files). Any input either is refused
// with a reason or reads as a board that writes and reads back to the same board and text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/board_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  sudoku::DataGame game;
  std::string error;
  if (!sudoku::ParseBoardJson(text, game, &error)) {
    if (error.empty() || !game.blocks.empty()) std::abort();  // a refusal says why and leaves no board
    return 0;
  }
  std::string written = sudoku::WriteBoardJson(game);
  sudoku::DataGame again;
  if (!sudoku::ParseBoardJson(written, again, &error) || !(again == game)) std::abort();
  if (sudoku::WriteBoardJson(again) != written) std::abort();
  return 0;
}
