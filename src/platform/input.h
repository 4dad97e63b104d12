#pragma once

// Pointer and key input. The backend (SDL window or script runner) feeds events in design
// units (screen space, origin top-left, y down); the frame loop dispatches them to widgets:
// the front-most raycast target under the pointer, respecting canvas groups (alpha, blocked
// raycasts, interactable) and button/toggle interactable flags.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/widget.h"

namespace plat {

class Widget;

struct PointerEvent {
  Vec2 position;          // screen space, design units
  Widget* target = nullptr;
};

class Input {
 public:
  static Input& Get();

  // ---- fed by the backend ----
  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);
  // The mouse wheel at a point: `notches` > 0 away from the player.
  void Wheel(float x, float y, float notches);
  void KeyDown(const std::string& key);  // "back", "1".."9", "up", "down", "left", "right",
                                         // "backspace", "delete", "n", "u", "ctrl+z", "h", "p",
                                         // "ctrl+y", "ctrl+shift+z", "f", "shift+1".."shift+9"
  // Something over the game (a host's full-screen card) may take the back key before the game
  // sees it: when `taker` answers true the key was its own. Empty: the game gets every press.
  void SetBackKeyTaker(std::function<bool()> taker) { backTaker_ = std::move(taker); }

  // ---- read by the game ----
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerHeld() const { return held_; }
  // True during the frame in which the back key (Escape / the platform back button) went down.
  bool BackKeyDown() const { return backThisFrame_; }
  // Keys that went down this frame.
  const std::vector<std::string>& KeysThisFrame() const { return keysThisFrame_; }
  bool HadEventsThisFrame() const { return eventsThisFrame_; }
  // Pointer presses handled so far (a keyboard tap counts as one): a part that waits for "the
  // next press anywhere" compares it with the count it saw.
  uint64_t Presses() const { return presses_; }

  // ---- frame loop ----
  // Dispatches the queued events of this frame to the widget tree under `root`.
  void Dispatch(Widget* root);
  void EndFrame();
  void Reset();

  // Front-most raycast target at a screen point (null when none).
  static Widget* HitTest(Widget* root, float x, float y);

  // What a finger pressing the centre of `w` would touch: `hit` is the front-most target there
  // (null when none); `reachable` is true when that is `w` itself, a part of it, or the control
  // it belongs to, not something covering it.
  struct Reach {
    Vec2 point;
    Widget* hit = nullptr;
    bool onScreen = false;  // the centre lies on the screen (a panel waiting beside it does not)
    bool reachable = false;
  };
  static Reach ReachAtCentre(Widget* root, Widget* w);
  // When `hit` lies in a window that is closing (its canvas group's `closing`), that window's
  // fade ends now: its tweens jump to their end, and it no longer covers what lies below. True
  // when one was ended.
  static bool EndClosingOver(Widget* hit);
  static bool InClosingWindow(const Widget* w);
  // ReachAtCentre, after ending the fade of a closing window that covers `w` (a key or a script
  // reaching a control that the window will uncover in a moment).
  static Reach ReachPastClosing(Widget* root, Widget* w);

  // Presses and releases at `at` at once, inside the current frame (the keyboard tapping a
  // control: its effect is painted in the same frame, as a click's is).
  void TapNow(Widget* root, Vec2 at);

 private:
  struct Event {
    enum Kind { Down, Move, Up, Key, Wheel } kind;
    Vec2 pos;
    std::string key;
    float notches = 0;
  };
  void Handle(Widget* root, const Event& e);
  // The steps of Handle for a press, a move and a release over `handler` (null: nothing there).
  void PointerDown(Widget* handler, const PointerEvent& pe);
  void PointerMove(Widget* handler, const PointerEvent& pe);
  void PointerUp(Widget* handler, const PointerEvent& pe);
  std::vector<Event> queue_;
  Vec2 pointer_{};
  bool held_ = false;
  bool backThisFrame_ = false;
  bool eventsThisFrame_ = false;
  uint64_t presses_ = 0;  // never reset: it only counts up
  std::vector<std::string> keysThisFrame_;
  WidgetRef pressed_;  // held from press to release, across frames
  WidgetRef hovered_;
  std::vector<std::string> pendingKeys_;
  std::function<bool()> backTaker_;
};

}  // namespace plat
