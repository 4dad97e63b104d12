/*
 * Runs the rating window: each showing stamps the day and darkens the stars, a tap stores the
 * score and lights the row, and submitting picks the link by that score before closing and
 * repainting the board.
 */
#include "screens/five_star_high_praise.h"

#include "board/sudoku_manager.h"
#include "platform/app_shell.h"
#include "state/game_manager.h"
#include "ui/extention_methods.h"

namespace sudoku {

void FiveStarHighPraise::Light(int lit) {
  plat::Widget* stars[] = {xingxing1, xingxing2, xingxing3, xingxing4, xingxing5};
  // With lit = 3, indices 0 to 2 get the lit picture and 3 and 4 the dark one; 0 darkens the whole
  // row.
  for (int i = 0; i < 5; ++i)
    if (stars[i]) stars[i]->EditGraphic().icon = i < lit ? xingxingLiang : xingxingAn;
}

void FiveStarHighPraise::OnEnable() {
  GameManager::ShowFiveStart = 1;  // today's day stamp + "ShowFiveStart"
  Light(0);
}

void FiveStarHighPraise::xingxing(int score) {
  SubmitScore = score;
  if (score >= 1 && score <= 5) Light(score);
}

std::string FiveStarHighPraise::FeedbackLink() const {
  return "mailto:" + feedbackAddress + "?subject=Feedback%20about%20sudoku&body=feedback%20here";
}

void FiveStarHighPraise::OnSubmitBtuuonPressed() {
  // The initial -1 also lands here, so submitting without a choice opens the feedback mail.
  if (SubmitScore <= 4) {
    plat::AppShell::Get().OpenURL(FeedbackLink());
  } else if (SubmitScore == 5) {
    GameManager::IsSubmit = 1;
    plat::AppShell::Get().OpenURL(storePage);
  }
  close();
}

void FiveStarHighPraise::close() {
  ExtentionMethods::Deactivate(widget());
  if (SudokuManager::intance) SudokuManager::intance->UpdateAllBlockUI();
}

void FiveStarHighPraise::hideToast() {
  if (ToastGo) ToastGo->SetActive(false);
}

}  // namespace sudoku
