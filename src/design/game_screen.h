#pragma once

// The game screen: the bar, the board, the tools, the number pad, the new-game menu and the
// windows of a game (pause, game over, win), with the controllers that run them. Screens 1 and
// 2 are both this screen; GameManager.IsClassic decides which game it shows.

#include "design/screen_frames.h"
#include "design/ui_kit.h"

namespace sudoku {
class ClickSendEvent;
class Coach;
class CustomImport;
class DialogTriggers;
class MainMenu;
class StackManager;
class SudokuManager;
class ThemeManager;
}  // namespace sudoku

namespace design {

void BuildGameScreen(plat::Widget* parent);

// ---- shared by the builders of the game screen ----

struct GameScreen {
  plat::Widget* root = nullptr;  // the screen node, as large as the screen
  Kit* kit = nullptr;
  sudoku::SudokuManager* board = nullptr;
  sudoku::MainMenu* menu = nullptr;
  sudoku::StackManager* stack = nullptr;
  sudoku::ClickSendEvent* clicks = nullptr;
  sudoku::ThemeManager* themes = nullptr;  // on the theme window, made first: the Kit fills its lists
  sudoku::DialogTriggers* triggers = nullptr;  // opens the dialogs by their rules
  sudoku::CustomImport* imports = nullptr;     // the player's own puzzles: paste, list, share
  // The rows the screen is laid out by (screen_frames.h), from the top: a control belongs in
  // one of them, placed from the row's top-left corner; a new row goes in with rows->Add.
  ScreenRows* rows = nullptr;
  plat::Widget* barRow = nullptr;
  plat::Widget* boardRow = nullptr;
  plat::Widget* toolsRow = nullptr;
  plat::Widget* padRow = nullptr;
  sudoku::Coach* coach = nullptr;  // the next-step coach and the hint's reason line
};

// The rows in design units, each measured from its own top edge (y down). On the reference
// screen they follow one another from the top: bar, board, tools, pad, then a margin and the
// place a host's banner takes.
namespace layout {
inline constexpr float kBarHeight = 210;
inline constexpr float kBarRowY = 70;        // home, new game, daily, settings
inline constexpr float kCaptionY = 132;      // "Difficulty", "Mistakes", "Time"
inline constexpr float kInfoY = 170;         // their values
inline constexpr float kBoardSize = 680;     // the board is square, its row as high
inline constexpr float kBoardFrame = 6;      // outer frame of the board
inline constexpr float kBoxGap = 4;          // thick lines between boxes
inline constexpr float kCellGap = 2;         // thin lines between cells
inline constexpr float kToolsHeight = 148;
inline constexpr float kToolIconY = 50;      // in the tools' row
inline constexpr float kToolLabelY = 118;
// The coach's line lies over the tools' labels (their icons stay in sight), two lines at most.
inline constexpr float kCoachLineY = 122;   // in the tools' row, reaching the pad row's blank top
inline constexpr float kCoachLineHeight = 64;
inline constexpr float kCoachFontSize = 22;
inline constexpr float kPadHeight = 126;
inline constexpr float kSideMargin = 20;
inline constexpr float kBannerHeight = 100;  // what a host's banner takes at the bottom
// The reference screen holds the rows and the banner exactly.
static_assert(kBarHeight + kBoardSize + kToolsHeight + kPadHeight + rows::kBottomMargin + kBannerHeight ==
              plat::kDesignHeight);
// A note: one of the 3x3 slots of a cell, and its digit, as large and heavy as the slot allows
// so that it reads at a phone's size.
inline constexpr float kNoteSlotSize = ((kBoardSize - 2 * kBoardFrame - 2 * kBoxGap) / 3 - 2 * kCellGap) / 3 / 3;
inline constexpr float kNoteFontSize = 24;
inline constexpr bool kNoteBold = true;
}  // namespace layout

// Marks `button` as its window's main button, the one Enter and Space press.
plat::Widget* AsMainButton(plat::Widget* button);

// The rows of the screen: bar, board, tools, pad.
void BuildRows(GameScreen& s);
void BuildBar(GameScreen& s);
void BuildBoard(GameScreen& s);
void BuildTools(GameScreen& s);
// The coach: its component over the board, its line over the tools' labels.
void BuildCoach(GameScreen& s);
void BuildNumberPad(GameScreen& s);
void BuildNewGameMenu(GameScreen& s);
void BuildStartPanel(GameScreen& s);
void BuildSettingsWindow(GameScreen& s);
void BuildStatisticsWindow(GameScreen& s);
void BuildThemeWindow(GameScreen& s);
void BuildPauseWindow(GameScreen& s);
void BuildFailWindows(GameScreen& s);
void BuildWinWindow(GameScreen& s);
void BuildExitWindow(GameScreen& s);
// Leave-game confirmation, three-mistakes explanation, offers and completion window.
void BuildDialogWindows(GameScreen& s);
// The onboarding guide and the rating window.
void BuildGuideWindow(GameScreen& s);
void BuildRatingWindow(GameScreen& s);
// The daily challenge's calendar window, and its links with the board and the screen.
void BuildDailyWindow(GameScreen& s);
// The windows of the player's own puzzles, and their links with the board and the screen.
void BuildCustomParts(GameScreen& s);

}  // namespace design
