#pragma once

// The calls the board controller makes into the game screen (MainMenu) and the daily calendar.
// They go to MainMenu::intance when the game screen is built; without one (tools, tests that
// build only the board) the few calls that start a game do the same work directly, the display
// calls do nothing.

namespace sudoku::screen {

// A fresh game of the chosen difficulty (MainMenu.JudgePhause).
void JudgePhause(bool showAd);
// Back to the calendar after a finished or lost daily game (MainMenu.OnClickOk).
void OnClickOk();
void UpdateModeUI();
void UpdateTimeUI();
void UpdateWrongUI();
void UpdateDailyUI();
void DailyTimeUI();
void UpdateDailyWrong();
// Pause without a window (MainMenu.QuitThis).
void QuitThis();
// Clear the pause, close the pause window, repaint (MainMenu.ResumeGame).
void ResumeGame();

// True while the pause window is up (the player paused during the new-board animation).
bool PauseWindowShown();

// The daily calendar after a daily win. Not built yet: these do nothing until the calendar
// exists (Calendar.RefreshCalendar, RefreshTimeButtonContent, PlateUpdate).
void CalendarRefresh();
void CalendarPlateUpdate();

}  // namespace sudoku::screen
