#pragma once

// Undo records: the state of one cell just before an action (BlockState) and one undoable
// player action (State): the acted cell first, then the neighbours whose note the same action
// removed, in the order they were visited.

#include <vector>

#include "model/data_game.h"

namespace sudoku {

struct BlockState {
  int index = 0;  // cell index 0-80
  int value = 0;  // the cell's num before the action
  Notes hintValue{};
};

struct State {
  std::vector<BlockState> blockStates;
  // Appends a record with a fresh copy of the first 9 notes.
  void AddBlockState(int index, int value, const Notes& hintValue) {
    blockStates.push_back(BlockState{index, value, hintValue});
  }
};

}  // namespace sudoku
