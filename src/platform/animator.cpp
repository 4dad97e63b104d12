#include "platform/animator.h"

namespace plat {

void TriggerAnimator::SetTrigger(const std::string& trigger) {
  if (!enabled()) return;
  fired_.push_back(trigger);
  if (fired_.size() > 64) fired_.erase(fired_.begin());
  for (auto& c : clips_)
    if (c.trigger == trigger) {
      state_ = c.state;
      if (c.play) c.play(widget());
      return;
    }
}

void TriggerAnimator::Play(const std::string& state) {
  if (!enabled()) return;
  for (auto& c : clips_)
    if (c.state == state) {
      state_ = c.state;
      if (c.play) c.play(widget());
      return;
    }
  state_ = state;
}

}  // namespace plat
