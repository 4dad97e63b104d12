/*
 * Switches windows on and off and hands their show and hide transitions to a PopupAnimation when
 * the window carries one. Activate and Deactivate both update the StackManager, so a window opened
 * with one needs closing with the other to keep the registry in step. Without a StackManager
 * instance, windows still show and hide.
 */
#include "ui/extention_methods.h"

#include <string>

#include "platform/log.h"
#include "ui/popup_animation.h"
#include "ui/stack_manager.h"

namespace sudoku {

void ExtentionMethods::Activate(plat::Widget* window) {
  if (!window) return;
  window->SetActive(true);
  window->SetAsLastSibling();
  if (auto* popup = window->GetComponent<PopupAnimation>()) popup->OnWindowAdded();
  if (StackManager::Instance) StackManager::Instance->Push(window->name());
}

void ExtentionMethods::Deactivate(plat::Widget* window) {
  if (!window) return;
  if (auto* popup = window->GetComponent<PopupAnimation>()) {
    plat::Log(window->name() + ":" + std::string(42, 'A'));
    // The window is not set inactive here: hiding is left to OnWindowRemove, and the name is
    // popped below without checking its progress.
    popup->OnWindowRemove();
  } else {
    plat::Log(window->name() + ":" + std::string(40, 'B'));
    window->SetActive(false);
  }
  if (StackManager::Instance) StackManager::Instance->Pop(window->name());
}

bool ExtentionMethods::OnWindowActivateLoad(plat::Widget* window) {
  auto* popup = window ? window->GetComponent<PopupAnimation>() : nullptr;
  if (!popup) return false;
  popup->OnWindowAdded();
  return true;
}

bool ExtentionMethods::OnWindowRemove(plat::Widget* window) {
  auto* popup = window ? window->GetComponent<PopupAnimation>() : nullptr;
  if (!popup) return false;
  popup->OnWindowRemove();
  return true;
}

void ExtentionMethods::ScaleActivate(plat::Widget* window, float dtime) {
  if (!window) return;
  // The window stays at 0.8 until other code changes its scale.
  window->SetLocalScale(INIT_SCALE);
  window->SetActive(true);
}

void ExtentionMethods::ScaleDeactivate(plat::Widget* window, float dtime, bool directHide) {
  // Without directHide the window stays as it is, scale included.
  if (!window || !directHide) return;
  window->SetLocalScale(INIT_SCALE);
  window->SetActive(false);
}

}  // namespace sudoku
