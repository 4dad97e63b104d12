// The player's own puzzles on the game screen: the windows of a paste, of the kept puzzles and
// of a copy; their entries on the start panel; and how a custom game begun here is played.

#include "board/sudoku_manager.h"
#include "design/custom_windows.h"
#include "design/game_screen.h"
#include "design/start_title.h"
#include "model/board.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "screens/custom_import.h"
#include "screens/init_game.h"
#include "screens/main_menu.h"
#include "state/custom_puzzles.h"
#include "state/game_manager.h"
#include "ui/stack_manager.h"

namespace design {

namespace {

// A finger could press the widget at `path` now (shown, not covered).
bool Reachable(const char* path) {
  plat::Widget* root = plat::FrameLoop::Get().root();
  plat::Widget* w = root ? root->FindActivePath(path) : nullptr;
  return w && plat::Input::ReachAtCentre(root, w).reachable;
}

bool StartPanelShown() { return sudoku::InitGame::intance && sudoku::InitGame::intance->OnScreen(); }

}  // namespace

void BuildCustomParts(GameScreen& s) {
  sudoku::CustomImport* imports = s.imports;
  BuildCustomWindows(*s.kit, s.root, imports, true);
  sudoku::StackManager* stack = s.stack;
  stack->ImportPanel = imports->importPanel;
  stack->ImportRefused = imports->refusedPanel;
  stack->YourPuzzles = imports->puzzlesPanel;
  stack->SharePanel = imports->sharePanel;

  sudoku::MainMenu* menu = s.menu;
  sudoku::SudokuManager* board = s.board;
  // Begun on the start panel, the custom game takes the board as Classic would; begun over a
  // custom game, it takes that game's place.
  imports->links.Play = [menu, board] {
    if (StartPanelShown()) {
      sudoku::GameManager::TempScence = sudoku::ScreenState::ClassicGame;
      sudoku::GameManager::DailyNumber = sudoku::CalendarEntry::FromGameScreen;
      sudoku::InitGame::intance->Hide();
    }
    menu->ResumeGame();
    menu->Temp();
    board->TempStart();
  };
  imports->links.Pastes = [] {
    return StartPanelShown() || (sudoku::GameManager::InCustom() && Reachable("Board/40"));
  };
  imports->links.BoardPuzzle = [board] {
    return board->blocks.size() == 81 ? sudoku::GivensLine(sudoku::ToDataGame(board->board)) : std::string();
  };
}

}  // namespace design
