/*
 * Finds the first clip added for a trigger or state, kills the tweens of the clip before it and
 * records those the new one starts, so that they can be stopped or polled later.
 */
#include "platform/animator.h"

namespace plat {

void TriggerAnimator::StopClip() {
  for (TweenId id : running_) Tweener::Get().KillTween(id);
  running_.clear();
}

void TriggerAnimator::PlayClip(const AnimClip& c) {
  auto& tw = Tweener::Get();
  StopClip();
  // A clip without a play function still cuts off the old tweens and changes the state.
  state_ = c.state;
  if (!c.play) return;
  auto play = c.play;  // the clip may add clips
  running_ = tw.Capture([&] { play(widget()); });
}

void TriggerAnimator::SetTrigger(const std::string& trigger) {
  if (!enabled()) return;
  fired_.push_back(trigger);
  if (fired_.size() > 64) fired_.erase(fired_.begin());
  for (auto& c : clips_)
    if (c.trigger == trigger) {
      // Passes a copy because playing may add clips, and a reallocation of clips_ would invalidate
      // c.
      PlayClip(AnimClip(c));
      return;
    }
}

void TriggerAnimator::Play(const std::string& state) {
  if (!enabled()) return;
  for (auto& c : clips_)
    if (c.state == state) {
      PlayClip(AnimClip(c));
      return;
    }
  state_ = state;
}

bool TriggerAnimator::IsPlayingClip() const {
  for (TweenId id : running_)
    if (Tweener::Get().IsRunning(id)) return true;
  return false;
}

}  // namespace plat
