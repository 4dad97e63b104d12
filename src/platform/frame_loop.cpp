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

void FrameLoop::Collect(Widget* w) {
  if (!w->activeSelf() || w->destroyed()) return;
  if (w->particles()) particleWidgets_.push_back(w);
  for (auto& c : w->components()) {
    if (!c->enabled()) continue;
    c->order_ = nextOrder_++;
    // Only a started component can have run the base Update (or gone to sleep); an unstarted
    // one is still due its Start in this order.
    if (!c->started_ || !c->noUpdate_)
      update_.calls.push_back(c.get());
    else if (c->wakeOnLayout_)
      update_.sleepers.push_back(c.get());
    if (!c->noLateUpdate_)
      late_.calls.push_back(c.get());
    else if (c->lateWakeOnLayout_)
      late_.sleepers.push_back(c.get());
  }
  for (int i = 0; i < w->childCount(); ++i) Collect(w->child(i));
}

// After a change of the layout since the pass last began, its sleepers go back among its
// components in tree order. The tree kept its shape since they were gathered (or the pass's
// lists were gathered anew), so each of them is still alive, enabled and active.
void FrameLoop::WakeOnLayout(Pass& pass, bool late) {
  uint64_t now = Widget::LayoutRevision();
  bool moved = now != pass.layoutSeen;
  pass.layoutSeen = now;
  if (!moved || pass.sleepers.empty()) return;
  for (Component* c : pass.sleepers) {
    if (late)
      c->noLateUpdate_ = c->lateWakeOnLayout_ = false;
    else
      c->noUpdate_ = c->wakeOnLayout_ = false;
  }
  auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  std::sort(pass.sleepers.begin(), pass.sleepers.end(), byOrder);
  std::vector<Component*> merged;
  merged.reserve(pass.calls.size() + pass.sleepers.size());
  std::merge(pass.calls.begin(), pass.calls.end(), pass.sleepers.begin(), pass.sleepers.end(),
             std::back_inserter(merged), byOrder);
  pass.calls.swap(merged);
  pass.sleepers.clear();
}

void FrameLoop::RunFrame(double dtGame, double dtReal) {
  ++frames_;
  animationRequested_ = false;
  Clock::Get().Advance(dtReal);
  auto& sched = Scheduler::Get();
  sched.BeginFrame(dtGame, dtReal);
  // What moved the layout between frames (the window resized) is laid out before the frame's
  // input and updates see the tree, so the whole frame works on the new places.
  LayOutIfMoved();
  if (root_) Input::Get().Dispatch(root_);
  CollectIfChanged();
  // Whatever changed the layout since a pass last began (input, updates, tweens, the layout
  // pass, a resize) wakes the components of that pass that wait for it.
  WakeOnLayout(update_, false);
  RunUpdates();
  sched.RunDue();
  Tweener::Get().Update(static_cast<float>(dtGame));
  WakeOnLayout(late_, true);
  RunLateUpdates();
  LayOutIfMoved();
  PrefsStore::Get().CommitFrame(sched.RealTime());
  Input::Get().EndFrame();
  Widget::FlushGraveyard();
}

void FrameLoop::LayOutIfMoved() {
  if (root_ && Widget::LayoutRevision() != layoutAt_) {
    root_->ApplyLayout();
    layoutAt_ = Widget::LayoutRevision();
  }
}

void FrameLoop::CollectIfChanged() {
  if (root_ == collectedRoot_ && Widget::StructureRevision() == collectedAt_ && Component::UpdateWakes() == wakesAt_)
    return;
  for (Pass* pass : {&update_, &late_}) {
    pass->calls.clear();
    pass->sleepers.clear();
  }
  particleWidgets_.clear();
  nextOrder_ = 0;
  if (root_) Collect(root_);
  collectedRoot_ = root_;
  collectedAt_ = Widget::StructureRevision();
  wakesAt_ = Component::UpdateWakes();
}

// Gathered components are enabled and active until the structure changes (any activation,
// destruction or enabling bumps it); only then is each one checked again.
bool FrameLoop::Alive(Component* c) const {
  if (Widget::StructureRevision() == collectedAt_) return true;
  return c->widget() && !c->widget()->destroyed() && c->enabled() && c->widget()->activeInHierarchy();
}

// The lists shrink in place as components turn out to have no Update (LateUpdate) of their own
// or go to sleep; a destroyed component's memory lasts until the graveyard is flushed at the
// frame's end.
void FrameLoop::RunUpdates() {
  auto& updaters = update_.calls;
  size_t kept = 0;
  for (size_t i = 0; i < updaters.size(); ++i) {
    Component* c = updaters[i];
    if (Alive(c)) {
      if (!c->started_) {
        c->started_ = true;
        c->Start();
      }
      if (Alive(c)) c->Update();
    }
    if (!c->started_ || !c->noUpdate_)
      updaters[kept++] = c;
    else if (c->wakeOnLayout_)
      update_.sleepers.push_back(c);
  }
  updaters.resize(kept);
}

void FrameLoop::RunLateUpdates() {
  auto& lateUpdaters = late_.calls;
  size_t kept = 0;
  for (size_t i = 0; i < lateUpdaters.size(); ++i) {
    Component* c = lateUpdaters[i];
    if (Alive(c) && c->started_) c->LateUpdate();
    if (!c->noLateUpdate_)
      lateUpdaters[kept++] = c;
    else if (c->lateWakeOnLayout_)
      late_.sleepers.push_back(c);
  }
  lateUpdaters.resize(kept);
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
