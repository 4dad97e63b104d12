/*
 * Runs a two-page explanation by swapping two sets of widgets. Each enabling shows page one,
 * OnClickOk turns to page two, and OnClickOk1 closes the parent and then opens the wrong dialog.
 * Each of these steps, and hiding too, sends its own event.
 */
#include "screens/error_hint_panel.h"

#include "board/sudoku_manager.h"
#include "host/analytics_events.h"
#include "ui/extention_methods.h"

namespace sudoku {

void ErrorHintPanel::ShowPage(bool second) {
  for (plat::Widget* w : {hint1ImGo, hint1ContentGo, okBt})
    if (w) w->SetActive(!second);
  for (plat::Widget* w : {hint2ImGo, hint2ContentGo, okBt1})
    if (w) w->SetActive(second);
}

void ErrorHintPanel::OnEnable() {
  ShowPage(false);
  Analytics::Send(ev::ThreeErrorsShown);
}

void ErrorHintPanel::OnDisable() { Analytics::Send(ev::ThreeErrorsHidden); }

void ErrorHintPanel::OnClickOk() {
  ShowPage(true);
  Analytics::Send(ev::ThreeErrorsClickContinue);
}

void ErrorHintPanel::OnClickOk1() {
  ExtentionMethods::Deactivate(widget()->parent());
  if (SudokuManager::intance) SudokuManager::intance->showWrongDialog();
  Analytics::Send(ev::ThreeErrorsClickOk);
}

}  // namespace sudoku
