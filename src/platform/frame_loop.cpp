#include "platform/frame_loop.h"

#include <algorithm>
#include <iterator>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"

namespace plat {

FrameLoop& FrameLoop::Get() {
  static FrameLoop f;
  return f;
}

void FrameLoop::Collect(Widget* w, bool layoutMoved) {
  if (!w->activeSelf() || w->destroyed()) return;
  if (w->particles()) particleWidgets_.push_back(w);
  for (auto& c : w->components()) {
    if (!c->enabled()) continue;
    c->order_ = nextOrder_++;
    if (c->started_ && c->noUpdate_ && c->wakeOnLayout_) {
      if (layoutMoved) {
        c->noUpdate_ = c->wakeOnLayout_ = false;
      } else {
        layoutSleepers_.push_back(c.get());
      }
    }
    // Only a started component can have run the base Update (or gone to sleep); an unstarted
    // one is still due its Start in this order.
    if (!c->started_ || !c->noUpdate_) updaters_.push_back(c.get());
    if (!c->noLateUpdate_) lateUpdaters_.push_back(c.get());
  }
  for (int i = 0; i < w->childCount(); ++i) Collect(w->child(i), layoutMoved);
}

// The sleepers go back among the updaters in tree order. The tree kept its shape since they
// were gathered, so each of them is still alive, enabled and active.
void FrameLoop::WakeLayoutSleepers() {
  for (Component* c : layoutSleepers_) c->noUpdate_ = c->wakeOnLayout_ = false;
  auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  std::sort(layoutSleepers_.begin(), layoutSleepers_.end(), byOrder);
  std::vector<Component*> merged;
  merged.reserve(updaters_.size() + layoutSleepers_.size());
  std::merge(updaters_.begin(), updaters_.end(), layoutSleepers_.begin(), layoutSleepers_.end(),
             std::back_inserter(merged), byOrder);
  updaters_.swap(merged);
  layoutSleepers_.clear();
}

void FrameLoop::RunFrame(double dtGame, double dtReal) {
  ++frames_;
  animationRequested_ = false;
  Clock::Get().Advance(dtReal);
  auto& sched = Scheduler::Get();
  sched.BeginFrame(dtGame, dtReal);
  if (root_) Input::Get().Dispatch(root_);

  // Whatever changed the layout since the last update pass began (input, updates, tweens,
  // the layout pass itself, a resize) wakes the components that sleep until it does.
  bool layoutMoved = Widget::LayoutRevision() != layoutSeen_;
  layoutSeen_ = Widget::LayoutRevision();
  if (root_ != collectedRoot_ || Widget::StructureRevision() != collectedAt_ ||
      Component::UpdateWakes() != wakesAt_) {
    updaters_.clear();
    lateUpdaters_.clear();
    particleWidgets_.clear();
    layoutSleepers_.clear();
    nextOrder_ = 0;
    if (root_) Collect(root_, layoutMoved);
    collectedRoot_ = root_;
    collectedAt_ = Widget::StructureRevision();
    wakesAt_ = Component::UpdateWakes();
  } else if (layoutMoved && !layoutSleepers_.empty()) {
    WakeLayoutSleepers();
  }
  // Gathered components are enabled and active until the structure changes (any activation,
  // destruction or enabling bumps it); only then is each one checked again.
  auto alive = [this](Component* c) {
    if (Widget::StructureRevision() == collectedAt_) return true;
    return c->widget() && !c->widget()->destroyed() && c->enabled() && c->widget()->activeInHierarchy();
  };
  // The lists shrink in place as components turn out to have no Update (LateUpdate) of their
  // own; a destroyed component's memory lasts until the graveyard is flushed at the frame's end.
  size_t kept = 0;
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i];
    if (alive(c)) {
      if (!c->started_) {
        c->started_ = true;
        c->Start();
      }
      if (alive(c)) c->Update();
    }
    if (!c->started_ || !c->noUpdate_)
      updaters_[kept++] = c;
    else if (c->wakeOnLayout_)
      layoutSleepers_.push_back(c);
  }
  updaters_.resize(kept);
  sched.RunDue();
  Tweener::Get().Update(static_cast<float>(dtGame));
  kept = 0;
  for (size_t i = 0; i < lateUpdaters_.size(); ++i) {
    Component* c = lateUpdaters_[i];
    if (alive(c) && c->started_) c->LateUpdate();
    if (!c->noLateUpdate_) lateUpdaters_[kept++] = c;
  }
  lateUpdaters_.resize(kept);
  if (root_ && Widget::LayoutRevision() != layoutAt_) {
    root_->ApplyLayout();
    layoutAt_ = Widget::LayoutRevision();
  }
  PrefsStore::Get().CommitFrame(sched.RealTime());
  Input::Get().EndFrame();
  Widget::FlushGraveyard();
}

bool FrameLoop::Busy() const {
  if (animationRequested_) return true;
  if (Tweener::Get().Active() || Scheduler::Get().HasFrameWaiters()) return true;
  if (!root_) return false;
  // The tree changed after the list was gathered: its particles are not known yet.
  if (root_ != collectedRoot_ || Widget::StructureRevision() != collectedAt_) return true;
  for (const Widget* w : particleWidgets_) {
    auto* p = w->particles();
    if (p->playing || (p->stopTime > 0 && Scheduler::Get().GameTime() - p->stopTime < p->lifetime)) return true;
  }
  return false;
}

}  // namespace plat
