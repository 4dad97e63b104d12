#pragma once

// ClickSendEvent: a component of the game screen whose handlers, bound to buttons by the screen
// design, send analytics events; some also open or close windows. Windows open and close only
// through ExtentionMethods::Activate / Deactivate; the settings and calendar windows are the
// screen's StackManager fields, the theme window is MainMenu's.

#include "platform/widget.h"

namespace sudoku {

class ClickSendEvent : public plat::Component {
 public:
  // Set with the screen: the settings window (carries a canvas group) and a window no
  // handler uses.
  plat::Widget* settingGameObj = nullptr;
  plat::Widget* wrongHintDialog = nullptr;

  void Awake() override;  // registers Canvasalpha for calls by name

  void HomeClickDaily();
  void MenuDaily();
  void HomeClickSetting();
  void ErrorNumOnclick();
  void Canvasalpha();
  void HomeClickBack();
  void PauseClick();
  void ClassicWinClick();
  void WinGameNewGame();
  void OnClickBlue();
  void OnClickPink();
  void OnClickYellow();
  void OnClickSmallblue();
  void OnClickGreen();
  void OnClickbigblue();
  void TheMeClickOk();
  void OnClickLimit();
  void OnClickIdenticalNumbers();
  void OnClickDuplicate();
  void OnClickAutoRemoveNotes();
};

}  // namespace sudoku
