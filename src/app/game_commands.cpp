// Script commands that ask the game itself rather than its widgets: the coach's next step.

#include "app/game_commands.h"

#include <fstream>

#include "app/command_table.h"
#include "app/script_runner.h"
#include "board/coach.h"
#include "board/sudoku_manager.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// `step FILE.json`: the step the coach would show for the board now, shown nowhere.
CommandResult Step(const Args& a) {
  if (a.size() != 2) return CommandResult::Fail("expects FILE.json");
  sudoku::SudokuManager* board = sudoku::SudokuManager::intance;
  if (!board || !board->coach) return CommandResult::Fail("no board with a coach on the screen");
  std::ofstream out(a[1], std::ios::binary | std::ios::trunc);
  out << board->coach->NextStepJson().dump();
  out.close();
  if (!out) return CommandResult::Fail("cannot write " + a[1]);
  return {};
}

using Handler = CommandResult (*)(const Args&);
const WordRow<Handler> kGame[] = {
    {"step", "FILE.json", Step,
     "the coach's next step for the board now, as JSON (technique, houses, pattern, placements, "
     "eliminations, fromNotes), without showing anything"},
};

}  // namespace

void RegisterGameCommands() {
  for (const auto& row : kGame) ScriptRunner::Register(row.word, row.handler);
}

std::vector<HelpLine> GameCommandHelp() {
  std::vector<HelpLine> out;
  AppendHelp<Handler>(out, kGame);
  return out;
}

}  // namespace app
