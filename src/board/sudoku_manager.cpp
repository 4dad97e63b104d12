// SudokuManager: lifecycle, building the board, loading and applying boards.

#include "board/sudoku_manager.h"

#include <algorithm>

#include "board/theme.h"
#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "model/board_json.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/tweener.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "state/kept_daily_game.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"
#include "ui/timer.h"
#include "ui/ugui_event_listener.h"

namespace sudoku {

namespace {
// Pads numbers below ten with a zero (7 becomes "07", 42 stays "42"), so the names of all 81 cells
// are two characters long.
std::string TwoDigits(int a) {
  std::string text = std::to_string(a);
  if (a < 10) text.insert(text.begin(), '0');
  return text;
}
}  // namespace

void SudokuManager::Awake() {
  intance = this;
  // Update schedules CheckVideo by this same string, so the two spellings must change together.
  RegisterInvokable("CheckVideo", [this] { CheckVideo(); });
}

void SudokuManager::OnDestroy() {
  // A win may still have its best time waiting to be recorded; this is the last chance before the
  // manager goes.
  BookBestTime();
  // Clears the pointer only if it is still this object's: a manager that woke later has already
  // put itself there and must stay reachable.
  if (intance == this) intance = nullptr;
}

void SudokuManager::Start() { plat::Scheduler::Get().StartRoutine(this, StartRoutine(), "StartRoutine"); }

plat::Routine SudokuManager::StartRoutine() {
  SetupSudokuObjects();
  UpdateUI();
  co_await plat::WaitSeconds{0.1f};
}

void SudokuManager::Update() {
  plat::Scheduler::Get().InvokeByName(this, "CheckVideo", 20.0f, plat::Scheduler::Wake::Lazy);
  // A press anywhere after the places were shown takes them away (the pad's keys decide for
  // themselves whether their press shows them again).
  if (placesDigit != 0 && plat::Input::Get().Presses() > placesPress_) ClearPlaces();
}

void SudokuManager::LateUpdate() {
  // What follows depends on the board's width alone: nothing to do until the layout changes.
  SleepLateUntilLayoutChanges();
  if (!rt) return;
  float w = rt->size().x;
  rt->SetSize(w, w);
  // The fixed amounts taken off leave room around and between the grid cells. A board 932 wide
  // gives d = (932 - 20) / 3 = 304 for a box and e = (304 - 4) / 3 = 100 for a cell.
  float d = (w - 20) / 3;
  if (gridLayout1) gridLayout1->SetGridCellSize({d, d});
  float e = (d - 4) / 3;
  for (auto* g : gridLayout2)
    if (g) g->SetGridCellSize({e, e});
}

void SudokuManager::SetupSudokuObjects() {
  // Runs from the last child to the first, so a removal never shifts the children still to be
  // visited.
  for (auto* box : boxPrents)
    if (box)
      for (int c = box->childCount() - 1; c >= 0; --c) box->child(c)->Destroy();
  // Emptied before the check below: the old pointers refer to cells just destroyed, and an empty
  // list is what makes LoadGame return early when no board could be built.
  blocks.clear();
  if (!blockTemplate || std::any_of(boxPrents.begin(), boxPrents.end(), [](auto* b) { return !b; })) {
    plat::LogError("SudokuManager: the cell template or a box container is not set; no board");
    return;
  }
  // Cells are appended in index order, so blocks[i]->index == i. Neighbour lists, flashes and
  // board lookups rely on it. Cell 30, for example, is row 3, column 3 and hangs in box container
  // 4.
  for (int a = 0; a < 81; ++a) {
    plat::Widget* w = blockTemplate->CloneInto(boxPrents[BoxOf(a)]);
    w->SetName(TwoDigits(a));
    Block* cell = w->GetComponent<Block>();
    if (!cell) cell = w->AddComponent<Block>();
    cell->index = a;
    w->SetActive(true);
    blocks.push_back(cell);
  }
  // A second pass, because the neighbour lists hold pointers to cells with higher indexes too,
  // which exist only once all 81 are made.
  for (Block* cell : blocks) {
    int i = cell->index;
    cell->rowList.clear();
    cell->colList.clear();
    cell->boxList.clear();
    for (int k : RowNeighbours(i)) cell->rowList.push_back(blocks[k]);
    for (int k : ColNeighbours(i)) cell->colList.push_back(blocks[k]);
    for (int k : BoxNeighbours(i)) cell->boxList.push_back(blocks[k]);
    if (cell->btn) {
      auto& b = cell->btn->button() ? *cell->btn->button() : cell->btn->AddButton();
      // The cloned button may already be present; starting from an empty list keeps one tap from
      // running OnBlockClick twice.
      b.RemoveAllListeners();
      b.AddListener([this, cell] { OnBlockClick(cell); });
      UGUIEventListener::Get(cell->btn)->onUp = [this](plat::Widget*) { hideHintLarge(); };
    }
  }
}

void SudokuManager::hideHintLarge() {
  if (plat::Widget* hint = go.get()) hint->Destroy();
  go = nullptr;
}

void SudokuManager::TempStart() { plat::Scheduler::Get().StartRoutine(this, TempStartRoutine(), "TempStart"); }

plat::Routine SudokuManager::TempStartRoutine() {
  co_await plat::WaitSeconds{0.1f};
  // The mode is read after the wait, so a change made during that 0.1 s still decides which game
  // is loaded.
  if (GameManager::IsClassic)
    LoadAtStart();
  else
    LoadDailyGame();
}

void SudokuManager::LoadDailyGame() {
  std::string day = KeptDailyGame::PlayDay;
  DataGame kept;
  // The order of the tests matters: the cell count is checked before a Board is made from the
  // data. A kept game that is missing, short or already solved gives way to the day's puzzle from
  // the start.
  if (!KeptDailyGame::Load(day, kept) || kept.blocks.size() < 81 || IsComplete(BoardFrom(kept))) {
    StartDailyGame();
    return;
  }
  // Continued with its time and mistakes (taken up when its day was chosen).
  GameManager::IsGamePause = false;
  plat::Call(links.UpdateDailyUI);
  plat::Call(links.DailyTimeUI);
  plat::Call(links.UpdateDailyWrong);
  plat::Log("daily game of " + day + " continued");
  // Set here because the LoadGame overload taking a DataGame leaves currentLevel alone.
  currentLevel = GameManager::SeedNumber;
  LoadGame(kept, currentLevel);
}

void SudokuManager::StartDailyGame() { LoadGame(static_cast<int>(GameModeType::Medium), GameManager::SeedNumber); }

// Continues the saved game of the chosen difficulty. Custom mode is handed over first; a
// difficulty never played, an unreadable or short save and a solved board each lead to a fresh
// game instead.
void SudokuManager::LoadAtStart() {
  if (GameManager::InCustom()) {
    LoadCustomAtStart();
    return;
  }
  int phase = GameMaster::PhaseNum();
  const IntProp* last = GameManager::LastLoadedOf(phase);
  // A damaged row of the level reads as -1, but it is not the -1 of a difficulty never played:
  // an intact saved game beside it goes on.
  bool lostLevel = last && last->Get() == -1 && last->Unreadable();
  if (!last || (last->Get() == -1 && !lostLevel)) {
    ScreenJudgePhause(false);
    return;
  }
  GameManager::IsGamePause = false;
  ShowWrongText(*GameManager::WrongNumberOf(phase));
  DataGame saved;
  std::string why;
  if (!GameManager::SavedGameOf(phase)->TryGet(saved, &why)) {
    ReplaceUnreadableSave("the saved " + GameModeName(phase) + " game is not a board: " + why);
    return;
  }
  if (saved.blocks.size() < 81) {
    ReplaceUnreadableSave("the saved " + GameModeName(phase) + " game holds " + std::to_string(saved.blocks.size()) +
                          " cells, not 81");
    return;
  }
  // A finished board was booked when it was completed; showing it again would book it twice.
  if (IsComplete(BoardFrom(saved))) {
    plat::Log("the saved " + GameModeName(phase) + " game is already solved; starting the next level");
    ScreenJudgePhause(false);
    return;
  }
  int level = *last;
  if (lostLevel) {
    level = LevelOfBoard(saved, phase);
    plat::LogError("the row of " + last->key.Build() + " is unreadable; the saved " + GameModeName(phase) +
                   " game goes on" + (level >= 0 ? " (level " + std::to_string(level) + ")" : ", its level unknown"));
    if (level >= 0) *last = level;
    // LoadGame stores this number as the last level loaded. Storing -1 would make the next start
    // take the difficulty for never played and drop the saved game, so an unknown level counts as
    // 0.
    level = std::max(level, 0);
  }
  // The level number keys the per-level win and loss records of this game.
  currentLevel = level;
  LoadGame(saved, level);
  // A game left lost (the player quit on the failure window or the explanation before it)
  // stays lost: it does not play on at three mistakes.
  int wrongs = *GameManager::WrongNumberOf(phase);
  // Two mistakes play on, three or more end the game at once. This comes after LoadGame so that
  // the lost board is already applied and shown.
  if (GameManager::MistakesLimit && wrongs > 2) EndGameByMistakes(wrongs);
}

void SudokuManager::LoadCustomAtStart() {
  DataGame saved;
  std::string why;
  if (!GameManager::SavedCustomGame.TryGet(saved, &why) || saved.blocks.size() != 81) {
    plat::LogError("the saved custom game is not a board of 81 cells" + (why.empty() ? "" : ": " + why) +
                   "; back to the Classic game");
    // Custom mode must end before LoadAtStart runs again: it tests InCustom first and would come
    // straight back here.
    GameManager::CustomMode = 0;
    plat::Call(links.UpdateModeUI);
    plat::Call(links.UpdateTimeUI);
    plat::Call(links.UpdateWrongUI);
    LoadAtStart();
    return;
  }
  if (IsComplete(BoardFrom(saved))) {
    RestartCustomGame();
    return;
  }
  GameManager::IsGamePause = false;
  ShowWrongText(GameManager::CustomWrongNumber);
  LoadGame(saved, 0);
  int wrongs = GameManager::CustomWrongNumber;
  if (GameManager::MistakesLimit && wrongs > 2) EndGameByMistakes(wrongs);
}

void SudokuManager::RestartCustomGame() {
  BookBestTime();  // before the custom clock starts again
  DataGame saved = GameManager::SavedCustomGame;
  if (saved.blocks.size() != 81) return;
  for (DataBlock& b : saved.blocks) {
    // Only editable cells are emptied; givens keep their digit and every cell keeps its solution.
    // The loop works on a copy, and the stored game changes only when LoadGame keeps the result.
    if (b.canEdit) b.num = 0;
    b.hintNum = {};
  }
  GameManager::IsGamePause = false;
  GameManager::CustomTime = 0;
  GameManager::CustomWrongNumber = 0;
  plat::Call(links.UpdateTimeUI);
  plat::Call(links.UpdateWrongUI);
  LoadGame(saved, 0);
}

void SudokuManager::ReplaceUnreadableSave(const std::string& why) {
  plat::LogError(why + "; starting the next level");
  ScreenJudgePhause(false);
}

// Reads the level files in order until one matches, which is slow, so LoadAtStart calls it only
// when the level row is unreadable. `saved` must hold at least 81 cells, as they are indexed
// without a check.
int SudokuManager::LevelOfBoard(const DataGame& saved, int mode) const {
  for (int level = 0; level < LevelCountOf(mode); ++level) {
    DataGame puzzle;
    if (!ReadLevelFile(LevelResourcePath(mode, level), puzzle) || puzzle.blocks.size() < 81) continue;
    bool same = true;
    for (int i = 0; i < 81 && same; ++i) {
      const DataBlock &a = saved.blocks[i], &b = puzzle.blocks[i];
      // The player's own digits are left out of the comparison: an editable cell holding 5 still
      // matches the file's empty one when the solutions agree. For givens the digit must match
      // too.
      same = a.canEdit == b.canEdit && a.andNum == b.andNum && (a.canEdit || a.num == b.num);
    }
    if (same) return level;
  }
  return -1;
}

int SudokuManager::LevelCountOf(int mode) const {
  // Any mode other than 0, 1 or 2 gets the Expert count.
  int n = mode == 0 ? totalEasyLevel : mode == 1 ? totalMediumLevel : mode == 2 ? totalHardLevel
                                                                     : totalExpertLevel;
  // A count of zero or less becomes 1, so level 0 is always among the levels tried.
  return n > 0 ? n : 1;
}

// Moves on from the current game. Only Classic has a next level to load: a daily game returns to
// the calendar and a custom one to its own exit, and neither counts as a started game.
void SudokuManager::LoadNewGame(bool showAd) {
  BookBestTime();
  CloseWinWindow();
  if (!GameManager::IsClassic) {
    plat::Call(links.OnClickOk);
    return;
  }
  if (GameManager::InCustom()) {
    plat::Call(links.LeaveCustom);
    return;
  }
  int mode = GameManager::GameMode;
  // Stays 1 only when the phase is outside 0-3, where there is no last level to count from.
  int level = 1;
  GameManager::DayStartGame += 1;
  int phase = GameMaster::PhaseNum();
  if (phase >= 0 && phase <= 3) {
    level = NextLevel(GameManager::LastLoadedOf(phase)->Get(), LevelCountOf(mode));
    static const char* const kStartEvents[] = {ev::GameEasyStart, ev::GameMediumStart, ev::GameHardStart,
                                               ev::GameExpertStart};
    Analytics::Send(ev::GameTotalStart);
    Analytics::Send(ev::GameClassicStart);
    Analytics::Send(kStartEvents[phase]);
  }
  if (showAd) {
    // The advertisement's answer can arrive after this manager is destroyed; the expired token
    // then stops the callback from touching it. The answer itself is ignored, so the game starts
    // whether or not an advertisement was shown.
    auto alive = life();
    AdSdk::Instance->showFullAdsGameover(
        [this, alive, mode, level](bool) {
          if (!alive.expired()) LoadGame(mode, level);
        },
        GameManager::newGame);
  } else {
    LoadGame(mode, level);
  }
}

// A player who already had the advertisement break at the win gets no second one here.
void SudokuManager::LoadNewGameFromWinDialog() { LoadNewGame(!HasShowWinAd); }

void SudokuManager::NewRestartGame() {
  // A daily game replays the day's puzzle; the classic level of the chosen difficulty would
  // stand in for it and be booked as the day's win.
  if (!GameManager::IsClassic) {
    StartDailyGame();
    return;
  }
  if (GameManager::InCustom()) {
    RestartCustomGame();
    return;
  }
  int phase = GameMaster::PhaseNum();
  if (phase < 0 || phase > 3) return;
  // The last loaded level is not advanced, so the same puzzle comes again, with the clock and
  // mistakes started over by LoadGame.
  LoadGame(GameManager::GameMode, GameManager::LastLoadedOf(phase)->Get());
}

void SudokuManager::NewRestartGameWithAd() {
  auto alive = life();
  AdSdk::Instance->showFullAdsGameover(
      [this, alive](bool) {
        if (!alive.expired()) NewRestartGame();
      },
      "暂停restart");
}

void SudokuManager::NewGame() {
  ScreenJudgePhause(true);
  // Tops up an empty stock only: 0 becomes 1, while 4 stays 4. The UpdateUI below then shows the
  // new count.
  if (GameManager::Hints == 0) GameManager::Hints = 1;
  UpdateUI();
}

// The stored LastLoaded key is never written, so the plain restart replays the level last
// started in the chosen difficulty, like NewRestartGame.
void SudokuManager::RestartGame() { NewRestartGame(); }

// Starts a level from its file: clock and mistakes are reset for the mode being played, then the
// puzzle is read and passed to the other overload. Saved games skip this one, since their time and
// mistakes must survive.
void SudokuManager::LoadGame(int mode, int level) {
  BookBestTime();  // before the clock of the difficulty starts again
  GameManager::IsGamePause = false;
  if (GameManager::IsClassic) {
    InitTime();
    UpdateWrongNumber();
    plat::Call(links.UpdateModeUI);
    plat::Call(links.UpdateTimeUI);
    plat::Call(links.UpdateWrongUI);
  } else {
    GameManager::GameTime = 0;
    GameManager::DailyWrong = 0;
    plat::Call(links.UpdateDailyUI);
    plat::Call(links.DailyTimeUI);
    plat::Call(links.UpdateDailyWrong);
  }
  plat::Log(GameModeName(GameManager::GameMode) + " level  " + std::to_string(level));
  currentLevel = level;
  DataGame game;
  if (!ReadLevelFile(LevelResourcePath(mode, level), game)) {
    // Already logged with its path; level 0 of the difficulty ships with every build.
    if (level == 0 || !ReadLevelFile(LevelResourcePath(mode, 0), game)) return;
    plat::LogError("falling back to level 0 of " + GameModeName(mode));
    // The level really loaded is the one to be kept: if level 57 cannot be read, 0 is stored as
    // the last level, and the next new game counts from there.
    level = 0;
    currentLevel = 0;
  }
  LoadGame(game, level);
}

// Every way of starting or continuing a game ends here. It closes off the previous board, applies
// and keeps the new one, then clears what belonged to the old moves.
void SudokuManager::LoadGame(const DataGame& game, int index) {
  // Before the cells are built nothing is applied, and nothing is saved either.
  if (blocks.empty()) return;
  // Repeated here for the callers that come with a saved game and have not booked yet; a time
  // already recorded is not recorded again.
  BookBestTime();
  StopCelebration();
  CloseWinWindow();
  winBooked_ = false;
  ApplyGame(board, game);
  size_t n = std::min(game.blocks.size(), blocks.size());
  for (size_t k = 0; k < n; ++k) blocks[k]->selected = false;
  UpdateUI();
  UpdateAllBlockUI();
  KeepAppliedGame(game, index);
  // Undo and redo steps name cells and values of the previous board and would corrupt this one.
  stateList.clear();
  redoList.clear();
  notesJustFilled_ = false;
  placesDigit = 0;
  if (refusedNoteLine) refusedNoteLine->SetActive(false);
  // Repaints once more because the marked places were cleared after the first repaint.
  UpdateAllBlockUI();
  if (!GameManager::IsGamePause) plat::Scheduler::Get().StartRoutine(this, NewBoardAnimation(), "NewBoardAnimation");
  // One second lets the opening flash finish: the ninth row starts after about 8 x 0.05 = 0.4 s
  // and fades for 0.5 s, so it is done at about 0.9 s.
  Timer::Schedule(this, 1.0f, [this] { SelectFirstEmptyCell(); });
}

void SudokuManager::KeepAppliedGame(const DataGame& game, int index) {
  // Tested before Classic, because a custom game also runs with IsClassic set and its board would
  // otherwise overwrite the saved game of a Classic difficulty.
  if (GameManager::InCustom()) {
    GameManager::SavedCustomGame = game;
  } else if (GameManager::IsClassic) {
    int phase = GameMaster::PhaseNum();
    if (phase >= 0 && phase <= 3) {
      *GameManager::SavedGameOf(phase) = game;
      *GameManager::LastLoadedOf(phase) = index;
    }
  } else {
    KeepDailyGame(game);
  }
}

void SudokuManager::SelectFirstEmptyCell() {
  for (Block* b : blocks) {
    if (board.givens[b->index] || board.digits[b->index] != 0) continue;
    if (b->btn && b->btn->button()) {
      // A copy of the list, so a listener that changes the button's listeners cannot disturb the
      // loop. Running them makes this the same as a real tap.
      auto listeners = b->btn->button()->onClick;
      for (auto& fn : listeners) fn();
    } else {
      OnBlockClick(b);
    }
    // Only the first empty cell is chosen; on a full board the loop ends with no selection.
    return;
  }
}

plat::Routine SudokuManager::NewBoardAnimation() {
  // The game stays paused while the rows flash, about 9 x 0.05 = 0.45 s.
  GameManager::IsGamePause = true;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) FlashBlock(r * 9 + c);
    co_await plat::WaitSeconds{0.05f};
  }
  // A window that paused the game meanwhile (the player's pause, a third mistake, the
  // leave-game question) keeps it paused.
  if (!PausingWindowShown()) GameManager::IsGamePause = false;
}

void SudokuManager::FlashBlock(int k) {
  // The second bound covers a board not built yet, when even cell 0 does not exist.
  if (k < 0 || k > 80 || k >= static_cast<int>(blocks.size())) return;
  plat::Widget* cover = blocks[k]->upperBg;
  if (!cover) return;
  const Theme& theme = CurrentTheme();
  auto& tw = plat::Tweener::Get();
  // A cell can be flashed again before its last fade ends; stopping that fade first keeps two of
  // them from driving the same cover.
  tw.Kill(cover);
  cover->SetActive(true);
  cover->SetColor(theme.darkColor);
  tw.ColorTo(cover, theme.boxNormalColor, 0.5f, plat::Ease::Default, [cover] { cover->SetActive(false); });
}

}  // namespace sudoku
