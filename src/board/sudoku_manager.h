#pragma once

// SudokuManager: the one controller of the game board. It builds the 81 cells, loads boards
// (continue the saved game, the next level, a replay, the day's puzzle), keeps the selection and
// the notes mode, applies every player action, records undo steps, saves the board after each
// change in Classic, repaints, and runs mistakes, hints, the win and the clock values.
//
// The screen design creates the object, sets every widget/sound/count field below (plain
// pointers, null = absent and skipped), binds the buttons to the public operations and fills
// `links` with the calls into the game screen and the calendar.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/block.h"
#include "model/board.h"
#include "model/data_game.h"
#include "model/state_record.h"
#include "platform/audio.h"
#include "platform/scheduler.h"
#include "platform/widget.h"

namespace sudoku {

class Coach;
class NumberDragHandler;

class SudokuManager : public plat::Component {
 public:
  // ---- run-time state ----
  static inline SudokuManager* intance = nullptr;
  std::vector<Block*> blocks;    // the 81 live cells in index order; empty until built
  // The board itself: every move is a rule of model/board.h applied to it, and the cells'
  // state fields are copied from it at the start of every repaint (UpdateAllBlockUI).
  Board board;
  std::vector<State> stateList;  // undo stack, newest last
  bool PencilOn = false;         // notes mode
  bool UserTriggered = false;    // true for 0.1 s after OnBlockClick (lets cells pop)
  int currentLevel = 0;          // level of the last board read from a level file
  bool HasShowWinAd = false;     // answer of the advertisement break at the win
  bool tempIsReady = false;      // a rewarded video was once seen ready with no hints left

  // ---- set with the screen: counts ----
  int totalEasyLevel = 1;
  int totalMediumLevel = 1;
  int totalHardLevel = 1;
  int totalExpertLevel = 1;

  // ---- set with the screen: board ----
  plat::Widget* blockTemplate = nullptr;       // the cell template (a Block on it, see MakeCellTemplate)
  std::array<plat::Widget*, 9> boxPrents{};    // the 3x3 box containers in box order 0-8
  plat::Widget* rt = nullptr;                  // board area, kept square every frame
  plat::Widget* gridLayout1 = nullptr;         // grid that lays out the 9 box containers
  std::array<plat::Widget*, 9> gridLayout2{};  // grid of each box container
  plat::WidgetRef go;                          // large-hint object (nothing creates one)

  // ---- set with the screen: tools ----
  plat::Widget* pencilImage = nullptr;    // background of the pencil button
  plat::Widget* hintCount = nullptr;      // text: hints in stock
  plat::Widget* hintCountObj = nullptr;   // counter badge on the hint button
  plat::Widget* hintAdIconObj = nullptr;  // video icon on the hint button
  plat::Widget* hintGain = nullptr;       // "+N" over the hint button for a moment when hints are added
  plat::Widget* wrongText = nullptr;      // mistake counter of the bar
  NumberDragHandler* numberPad = nullptr;  // the pad, which shows the finished digits
  Coach* coach = nullptr;                  // the coach, which says why after each hint
  const plat::AudioClip* editNoteClip = nullptr;
  const plat::AudioClip* editValueClip = nullptr;
  const plat::AudioClip* pencilOnClip = nullptr;
  const plat::AudioClip* pencilOffClip = nullptr;

  // ---- set with the screen: win dialog (inside the window "NewGameCompleted") ----
  plat::Widget* gameCompletedDailog = nullptr;  // canvas group, TriggerAnimator with state "GameOver"
  plat::Widget* particle = nullptr;             // particle effect
  const plat::AudioClip* gameWinClip = nullptr;
  plat::Widget* title_putong = nullptr;  // Classic title and picture
  plat::Widget* one_putong = nullptr;
  plat::Widget* title_award = nullptr;   // Daily title and picture
  plat::Widget* one_award = nullptr;
  plat::Widget* bt_text = nullptr;       // text of the dialog's button
  plat::Widget* award_num = nullptr;     // text: daily wins this month
  plat::Widget* award = nullptr;         // default award picture
  plat::Widget* plate = nullptr;         // cup image
  std::string plate_01, plate_02, plate_03;  // icon names of the bronze, silver, gold cups
  plat::Widget* timeLbl = nullptr;
  plat::Widget* bestTimeLbl = nullptr;
  plat::Widget* modeLbl = nullptr;
  plat::Widget* modeCaption = nullptr;  // the caption beside modeLbl: the difficulty, or the daily mark

  // ---- set with the screen: game-over windows ----
  plat::Widget* failPlane = nullptr;          // the window "wrongPanel" (offers the video)
  plat::Widget* failPlane_noVideo = nullptr;  // the window "wrongPanel_novideo"

  // ---- beside the tools above: redo, filling the notes, the refused note's reason, the
  // digit's places ----
  std::vector<State> redoList;  // what undo took back, newest last; a new move empties it
  plat::Widget* redoButton = nullptr;       // dimmed, taking no taps, while there is nothing to redo
  plat::Widget* refusedNoteLine = nullptr;  // shows for a moment why a note was refused
  plat::Widget* refusedNoteText = nullptr;  // its text ("7 is already in this row")
  int placesDigit = 0;                      // the digit whose places are marked, 0 none
  static constexpr float kRefusedNoteSeconds = 2.5f;

  // ---- calls into the game screen and the calendar, filled by the screen design ----
  // Without a game screen (tools, tests that build only the board) the calls that start, pause
  // or resume a game do the same work on the board alone; the display calls are skipped.
  struct Links {
    std::function<void(bool showAd)> JudgePhause;  // MainMenu::JudgePhause: a fresh game
    std::function<void()> OnClickOk;         // MainMenu::OnClickOk: back to the calendar
    std::function<void()> UpdateModeUI;      // MainMenu::UpdateModeUI
    std::function<void()> UpdateTimeUI;      // MainMenu::UpdateTimeUI
    std::function<void()> UpdateWrongUI;     // MainMenu::UpdateWrongUI
    std::function<void()> UpdateDailyUI;     // MainMenu::UpdateDailyUI
    std::function<void()> DailyTimeUI;       // MainMenu::DailyTimeUI
    std::function<void()> UpdateDailyWrong;  // MainMenu::UpdateDailyWrong
    std::function<void()> QuitThis;          // MainMenu::QuitThis: pause without a window
    std::function<void()> ResumeGame;        // MainMenu::ResumeGame: unpause, close the pause window
    std::function<void()> CalendarRefresh;  // Calendar.RefreshCalendar, RefreshTimeButtonContent
    // The third mistake ended the game: the explanation of the rule or the failure window
    // (DialogTriggers::OnThirdMistake); unset, the failure window at once.
    std::function<void(int mistakes)> ThirdMistake;
    // A custom game ended (its win dialog's new game): back to the start panel, where the next
    // puzzle is chosen; a custom puzzle has no next level.
    std::function<void()> LeaveCustom;
  };
  Links links;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;       // start routine: builds the board
  void Update() override;      // schedules CheckVideo 20 s ahead
  void LateUpdate() override;  // keeps the board square and sizes its grids
  void OnDestroy() override;

  // ---- building and loading ----
  void SetupSudokuObjects();
  void TempStart();  // routine: 0.1 s, then continue/start Classic or load the day's puzzle
  void LoadAtStart();
  // The custom game in progress (GameManager.InCustom): its saved board, time and mistakes; a
  // solved one starts over, and one that cannot be shown gives way to the Classic game.
  void LoadCustomAtStart();
  // The custom puzzle from its givens again: time and mistakes start over.
  void RestartCustomGame();
  // The day's game: the kept one of the day played (KeptDailyGame::PlayDay), else its puzzle.
  void LoadDailyGame();
  void StartDailyGame();  // the day's puzzle afresh: Medium level SeedNumber
  void LoadNewGame(bool showAd);
  void LoadNewGameFromWinDialog();
  void NewRestartGame();
  void NewRestartGameWithAd();
  void NewGame();
  void RestartGame();
  void LoadGame(int mode, int level);
  void LoadGame(const DataGame& game, int index);
  // Parts of LoadGame: the applied board kept under its mode's key, and the tap on the first
  // empty editable cell a second later.
  void KeepAppliedGame(const DataGame& game, int index);
  void SelectFirstEmptyCell();

  // ---- selection and actions ----
  void OnBlockClick(Block* b);
  void DeSelectAll();
  Block* CurrentSelected() const;
  int CurrentSelectedIndex() const;
  void SetNumber(int i);
  void NotCantFull(int i);
  void PencilClick();
  void EraserClick();
  void OnUndoAction();
  State& AddState(int index, int value, const Notes& hintValue);
  // Redo: applies again what the newest undo took back, as the move itself did (a wrong digit
  // counts a mistake again, the notes it removed go again) and saves.
  void OnRedoAction();
  // Writes every candidate into every empty cell as one step; right after, a second use takes
  // exactly those notes back (as one undo would).
  void FillNotesClick();
  // The digit's places: the empty cells where `digit` can still go are marked until the next
  // press anywhere (or ClearPlaces). Toggle: the digit shown already clears them.
  void ShowPlaces(int digit);
  void TogglePlaces(int digit);
  void ClearPlaces();
  bool IsPlaceMarked(int i) const { return placesDigit != 0 && IsCellIndex(i) && places_[i]; }
  // A move made for the player (the coach's), already applied to `board`: recorded as one undo
  // step, saved and shown.
  void PushMove(State step);
  void SaveSudoku();
  // Keeps `game` as the daily game of its day with its time and mistakes; a lost one goes.
  void KeepDailyGame(const DataGame& game);
  void UpdateUI();
  void UpdateAllBlockUI();
  void hideHintLarge();
  // Flashes cell k (new board, win ripple); outside 0-80 nothing happens.
  void FlashBlock(int k);

  // ---- mistakes and game over ----
  void JudgeWrong(int num);
  void showWrongDialog();
  void AddChance();
  void WatchVideo(const std::string& msg);
  void UpdateWrong();
  void UpdateWrongNumber();
  void HideFailPanel();
  void HideNoVideoFail();

  // ---- hints ----
  void GetHint();
  void WatchAddCoin(const std::string& msg);
  void CheckVideo();

  // ---- completion and win ----
  bool IsGameCompleted() const;
  void PassLevel();
  void WinLevel();
  plat::Routine ShowGameOverPopup();
  plat::Routine WinGameCallback();
  // Its steps: the cells at distance `ring` (in rows and columns) from the centre flash; the
  // win dialog is filled for the mode; a daily win that reached a cup shows it and reports it.
  void FlashRing(int row, int col, int ring);
  void FillWinDialog(bool classic);
  void ShowDailyCup(int won);
  // True once the win of the board now shown was booked; cleared when a board is applied.
  bool winBooked() const { return winBooked_; }

  // Number of shipped puzzles of a difficulty (at least 1).
  int LevelCountOf(int mode) const;

  // ---- clock values ----
  void InitTime();
  void TimeUI();
  void SetCompleteUI();
  void MinTime();
  void AddTime();
  // Time of the game being played: Classic the time of GameManager.GameMode, Daily GameTime.
  static float PlayedTime();

 private:
  plat::Routine StartRoutine();
  plat::Routine TempStartRoutine();
  plat::Routine NewBoardAnimation();
  void CheckWin();
  // A new board ends the celebration of the previous one (the player left the win window
  // early, e.g. with the back key): its routines stop and its advertisement answer is ignored.
  void StopCelebration();
  // The win window goes with the board it celebrated: hidden, closed and no longer taking
  // taps, whichever way the next board comes (a new game, a restart, the back key).
  void CloseWinWindow();
  // Records the best time of the booked win once, at the end of the ripple or, when the
  // celebration is cut short, before anything replaces the board or its time.
  void BookBestTime();
  // Counts a mistake of the mode being played and judges it.
  void CountMistake();
  // Pushes a new move's undo step: nothing is left to redo.
  void Record(State step);
  // Takes the newest step back and keeps it for redo; false when there is none.
  bool TakeBackLast();
  void ShowRefusedNote(int digit, Unit unit);
  plat::Routine HideRefusedNoteLater();
  void ShowRedoState();
  void ShowWrongText(int count);
  // The game is lost at `num` mistakes: the explanation of the rule or the failure window.
  void EndGameByMistakes(int num);
  // A saved board that cannot be shown: log it and start the next level instead.
  void ReplaceUnreadableSave(const std::string& why);
  // The level of `mode` whose puzzle the saved board is (the same givens and solution), or -1.
  int LevelOfBoard(const DataGame& saved, int mode) const;

  // The game screen's JudgePhause, QuitThis and ResumeGame, or the board's own form of them.
  void ScreenJudgePhause(bool showAd);
  void ScreenQuitThis();
  void ScreenResumeGame();
  // True while a window that pauses the game is up (opened during the new-board animation):
  // the pause window, either failure window or the explanation before them, the leave-game
  // question or the calendar.
  static bool PausingWindowShown();

  // Hints were added (a video, free hints, a new game's hint): "+N" rises over the badge.
  void ShowHintGain(int added);
  int shownHints_ = -1;  // the stock the badge showed last (-1: nothing shown yet)
  std::optional<plat::Vec3> hintGainRest_;

  bool winBooked_ = false;
  bool bestTimePending_ = false;  // a booked win whose best time is not recorded yet
  uint64_t boardSerial_ = 0;  // counts applied boards
  bool notesJustFilled_ = false;  // the newest step is the notes filled, nothing done since
  std::array<bool, 81> places_{};  // where placesDigit can go, as of the last repaint
  uint64_t placesPress_ = 0;       // the presses counted when the places were shown
};

// Makes a cell template clonable: every clone gets its own Block whose widget fields point at
// the matching widgets of the clone, and its own notes-grid sizing (Hint) where the template
// has one. `templ` must carry a Block whose widget fields point into `templ`'s subtree.
void MakeCellTemplate(plat::Widget* templ);

}  // namespace sudoku
