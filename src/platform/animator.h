#pragma once

// Per-widget trigger animator: plays a designed clip when a named trigger fires ("Open",
// "Close", "init", "fade_out", "fade_in", ...) and reports the current state's name. Clips are
// part of the screen design: a clip is a function that starts tweens on the widget (or its
// children), plus the name of the state it enters. A clip that starts cuts off the tweens the
// previous clip of this animator still runs, so a "Close" right after an "Open" never ends
// up fighting it. Like any animation, a clip stops when its widget goes inactive.

#include <functional>
#include <string>
#include <vector>

#include "platform/tweener.h"
#include "platform/widget.h"

namespace plat {

struct AnimClip {
  std::string trigger;  // trigger that plays it
  std::string state;    // state name while/after it plays
  std::function<void(Widget*)> play;
};

class TriggerAnimator : public Component {
 public:
  void AddClip(AnimClip clip) { clips_.push_back(std::move(clip)); }
  // Fires a trigger: the matching clip plays and its state becomes current. Nothing happens
  // while the animator is disabled or when no clip answers the trigger.
  void SetTrigger(const std::string& trigger);
  // Plays a state directly by its name (a state without a clip just becomes current).
  void Play(const std::string& state);
  const std::string& CurrentStateName() const { return state_; }
  bool IsInState(const std::string& s) const { return state_ == s; }
  const std::vector<std::string>& firedTriggers() const { return fired_; }
  // True while tweens of the last clip run.
  bool IsPlayingClip() const;

  void OnDisable() override { StopClip(); }
  void OnDestroy() override { StopClip(); }

 private:
  void PlayClip(const AnimClip& c);
  void StopClip();
  std::vector<AnimClip> clips_;
  std::string state_ = "Idle";
  std::vector<std::string> fired_;  // history, for tests
  std::vector<TweenId> running_;    // tweens of the clip playing now
};

}  // namespace plat
