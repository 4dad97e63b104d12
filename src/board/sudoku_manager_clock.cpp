// SudokuManager: the clock values of a game (reset, best time, total time, win dialog texts).
// The one-second tick itself runs in the game screen.

#include "board/sudoku_manager.h"
#include "state/game_manager.h"

namespace sudoku {

// Picks the stored clock that a game reads and writes: classic play has its own per mode, while
// daily play reads GameTime and compares it with one HighScoreTime. A null record makes a read
// give 0 or leave the label alone, and a write do nothing. On a win AddTime runs at once, MinTime
// later, just before the dialog is filled.
float SudokuManager::PlayedTime() {
  if (!GameManager::IsClassic) return GameManager::GameTime;
  const FloatProp* t = GameManager::PlayTimeOf(GameManager::GameMode);
  return t ? t->Get() : 0.0f;
}

void SudokuManager::InitTime() {
  if (const FloatProp* t = GameManager::PlayTimeOf(GameManager::GameMode)) *t = 0;
}

void SudokuManager::TimeUI() {
  if (timeLbl) timeLbl->SetText(GameManager::GetTimeString(PlayedTime()));
}

void SudokuManager::SetCompleteUI() {
  if (!bestTimeLbl) return;
  const FloatProp* best = GameManager::IsClassic ? GameManager::PlayHighScoreTimeOf(GameManager::GameMode)
                                                 : &GameManager::HighScoreTime;
  if (best) bestTimeLbl->SetText(GameManager::GetTimeString(best->Get()));
}

void SudokuManager::MinTime() {
  const FloatProp* best = GameManager::IsClassic ? GameManager::PlayHighScoreTimeOf(GameManager::GameMode)
                                                 : &GameManager::HighScoreTime;
  if (!best) return;
  float t = PlayedTime();
  // Less is better: against a best of 300, 280 is stored and 310 is not.
  if (t <= best->Get()) *best = t;
}

void SudokuManager::AddTime() {
  const FloatProp* total = GameManager::PlayTotalTimeOf(GameManager::GameMode);
  const FloatProp* t = GameManager::PlayTimeOf(GameManager::GameMode);
  if (total && t) *total += t->Get();
}

}  // namespace sudoku
