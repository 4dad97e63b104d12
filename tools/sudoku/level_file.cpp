/*
 * Builds the game's board for a puzzle and its solution and writes it as JSON.
 */
#include "level_file.h"

#include "model/board_json.h"

namespace sudoku::tools {

DataGame LevelBoard(const Grid& puzzle, const Grid& solution) {
  DataGame game;
  game.blocks.resize(kCells);
  for (int cell = 0; cell < kCells; ++cell) {
    DataBlock& b = game.blocks[cell];
    b.andNum = solution[cell];
    // A 0 in the puzzle makes the cell editable and also becomes its empty num.
    b.canEdit = puzzle[cell] == 0;
    b.num = puzzle[cell];
  }
  return game;
}

std::string LevelJson(const Grid& puzzle, const Grid& solution) {
  return WriteBoardJson(LevelBoard(puzzle, solution));
}

}  // namespace sudoku::tools
