#pragma once

// The board JSON form: {"blocks":[{"num":0,"canEdit":true,"andNum":5,"hintNum":[false,...]},...]}
// The writer emits exactly this member order with no white space. The reader accepts any
// member order and white space, starts each cell from a new record (so a missing member keeps
// its default), ignores unknown members, and rejects anything that is not a board.

#include <string>
#include <string_view>

#include "model/data_game.h"

namespace sudoku {

std::string WriteBoardJson(const DataGame& game);
// Parses a board. On failure returns false, leaves `out` empty and says why in `error`.
bool ParseBoardJson(std::string_view text, DataGame& out, std::string* error);

// Resource path of a level file: prefix of the difficulty + level number ("Easy/level_0").
std::string LevelResourcePath(int mode, int level);
// The level after `last` in a difficulty of `count` levels: (last + 1) mod count, -1 meaning
// none started yet. A stored number outside the set (a smaller set shipped later, a damaged
// value) still lands inside it.
int NextLevel(int last, int count);
// Reads and parses a level file; false (logged at error level, naming the path) when the file is
// missing, not a board, or has fewer than 81 cells.
bool ReadLevelFile(const std::string& resourcePath, DataGame& out, std::string* error = nullptr);

}  // namespace sudoku
