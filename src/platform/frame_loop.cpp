#include "platform/frame_loop.h"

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

int FrameLoop::AddEndOfFrameHook(std::function<void()> fn) {
  hooks_.push_back(std::move(fn));
  return static_cast<int>(hooks_.size());
}

void FrameLoop::Collect(Widget* w) {
  if (!w->activeSelf() || w->destroyed()) return;
  for (auto& c : w->components())
    if (c->enabled()) comps_.push_back(c.get());
  for (int i = 0; i < w->childCount(); ++i) Collect(w->child(i));
}

void FrameLoop::RunFrame(double dtGame, double dtReal) {
  ++frames_;
  Clock::Get().Advance(dtReal);
  auto& sched = Scheduler::Get();
  sched.BeginFrame(dtGame, dtReal);
  if (root_) Input::Get().Dispatch(root_);

  comps_.clear();
  if (root_) Collect(root_);
  auto alive = [](Component* c) { return c->widget() && !c->widget()->destroyed() && c->enabled() &&
                                         c->widget()->activeInHierarchy(); };
  for (size_t i = 0; i < comps_.size(); ++i) {
    Component* c = comps_[i];
    if (!alive(c)) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
    if (alive(c)) c->Update();
  }
  sched.RunDue();
  Tweener::Get().Update(static_cast<float>(dtGame));
  for (size_t i = 0; i < comps_.size(); ++i)
    if (alive(comps_[i]) && comps_[i]->started_) comps_[i]->LateUpdate();
  if (root_) root_->ApplyLayout();
  PrefsStore::Get().Commit();
  for (auto& h : hooks_) h();
  Input::Get().EndFrame();
  comps_.clear();
  Widget::FlushGraveyard();
}

namespace {
bool AnyParticles(const Widget* w) {
  if (!w->activeSelf()) return false;
  if (auto* p = w->particles();
      p && (p->playing || (p->stopTime > 0 && Scheduler::Get().GameTime() - p->stopTime < p->lifetime)))
    return true;
  for (int i = 0; i < w->childCount(); ++i)
    if (AnyParticles(w->child(i))) return true;
  return false;
}
}  // namespace

bool FrameLoop::Busy() const {
  if (Tweener::Get().Active() || Scheduler::Get().HasFrameWaiters()) return true;
  return root_ && AnyParticles(root_);
}

}  // namespace plat
