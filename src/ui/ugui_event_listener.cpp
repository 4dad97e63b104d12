/*
 * Passes widget events to optional callbacks and times the long press. Pointer down starts the
 * hold and wakes Update; pointer up or exit clears isPointDown, and the next Update puts itself to
 * sleep.
 */
#include "ui/ugui_event_listener.h"

#include "platform/scheduler.h"

namespace sudoku {

UGUIEventListener* UGUIEventListener::Get(plat::Widget* go) {
  if (auto* l = go->GetComponent<UGUIEventListener>()) return l;
  return go->AddComponent<UGUIEventListener>();
}

void UGUIEventListener::OnPointerClick(const plat::PointerEvent&) { Call(onClick); }

void UGUIEventListener::OnPointerDown(const plat::PointerEvent&) {
  isPointDown = true;
  WakeUpdates();
  lastInvokeTime = static_cast<float>(plat::Scheduler::Get().GameTime());
  Call(onDown);
}

void UGUIEventListener::OnPointerEnter(const plat::PointerEvent&) { Call(onEnter); }

void UGUIEventListener::OnPointerExit(const plat::PointerEvent&) {
  isPointDown = false;
  Call(onExit);
}

void UGUIEventListener::OnPointerUp(const plat::PointerEvent&) {
  isPointDown = false;
  Call(onUp);
}

void UGUIEventListener::OnSelect() { Call(onSelect); }
void UGUIEventListener::OnUpdateSelected() { Call(onUpdateSelect); }

void UGUIEventListener::Update() {
  if (!isPointDown) {
    SleepUpdates();  // until the pointer goes down on it again
    return;
  }
  auto& s = plat::Scheduler::Get();
  // With the defaults, a press at game time 10 starts gathering after 11, and from a timer of 0
  // the first onLongPress comes just past 11.2, then repeats about every 0.2 s.
  if (!(static_cast<float>(s.GameTime()) - lastInvokeTime > interval)) return;
  timer += s.DeltaTime();
  if (timer > invokeInterval) {
    Call(onLongPress);
    timer = 0;
  }
}

}  // namespace sudoku
