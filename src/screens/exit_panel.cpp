/*
 * Handles the two answers to the quit confirmation: each closes the window and reports its event,
 * and OK then requests the quit.
 */
#include "screens/exit_panel.h"

#include "host/ad_sdk.h"
#include "host/analytics_events.h"
#include "ui/extention_methods.h"

namespace sudoku {

void ExitPanel::OnClickCancel() {
  ExtentionMethods::Deactivate(exitPanel);
  Analytics::Send(ev::QuitDialogCancel);
}

void ExitPanel::OnClickOk() {
  ExtentionMethods::Deactivate(exitPanel);
  Analytics::Send(ev::QuitDialogOk);
  AdSdk::Instance->QuitSelf();
}

}  // namespace sudoku
