/*
 * Animates widget properties over time. The public starters queue a Tween through Add, Update
 * advances the queue by the frame time, and Apply writes the values to the widget. Finished or
 * killed tweens are only marked dead, and Update erases them after its loop, so indices stay valid
 * while completion callbacks add or kill tweens.
 */
#include "platform/tweener.h"

#include <algorithm>

#include "platform/widget.h"

namespace plat {

float ApplyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::OutBack: {
      const float s = 1.70158f;
      float u = t - 1;
      // Overshoots before settling: t = 0.5 gives about 1.09, while t = 0 and t = 1 still give 0
      // and 1.
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutQuad:
      // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Default:
    case Ease::OutQuad:
    default:
      return 1 - (1 - t) * (1 - t);
  }
}

Tweener& Tweener::Get() {
  static Tweener t;
  return t;
}

TweenId Tweener::Add(Widget* w, Prop prop, float seconds, Ease ease, Done done, Vec3 toV, Color toC, float toA) {
  // Without a widget nothing is queued, the callback is dropped and the id is 0.
  if (!w) return 0;
  Tween t;
  t.id = nextId_++;
  t.w = w, t.prop = prop, t.duration = seconds, t.ease = ease, t.done = std::move(done);
  t.toV = toV, t.toC = toC, t.toA = toA;
  tweens_.push_back(std::move(t));
  if (capture_) capture_->push_back(tweens_.back().id);
  return tweens_.back().id;
}

TweenId Tweener::MoveLocal(Widget* w, Vec3 to, float seconds, Ease ease, Done done) {
  return Add(w, Prop::Pos, seconds, ease, std::move(done), to);
}

TweenId Tweener::MoveLocalY(Widget* w, float y, float seconds, Ease ease, Done done) {
  return Add(w, Prop::PosY, seconds, ease, std::move(done), Vec3{0, y, 0});
}

TweenId Tweener::Scale(Widget* w, Vec3 to, float seconds, Ease ease, Done done) {
  return Add(w, Prop::Scale, seconds, ease, std::move(done), to);
}

TweenId Tweener::ColorTo(Widget* w, Color to, float seconds, Ease ease, Done done) {
  return Add(w, Prop::Color, seconds, ease, std::move(done), {}, to);
}

TweenId Tweener::CanvasAlpha(Widget* w, float to, float seconds, Ease ease, Done done) {
  return Add(w, Prop::Alpha, seconds, ease, std::move(done), {}, {}, to);
}

void Tweener::Finish(size_t i, bool complete) {
  if (tweens_[i].dead) return;
  // Marked before the callback runs, so a callback that kills the same widget's tweens can't
  // finish this one twice.
  tweens_[i].dead = true;
  if (!complete) return;
  // The end value is set first, so the callback already sees the widget in its final state.
  if (tweens_[i].w) Apply(tweens_[i], 1);
  if (auto d = std::move(tweens_[i].done)) d();  // may add tweens: the vector may grow
}

void Tweener::Kill(Widget* w, bool complete) {
  size_t n = tweens_.size();  // tweens added by completions stay
  for (size_t i = 0; i < n; ++i)
    if (tweens_[i].w.Is(w)) Finish(i, complete);
}

void Tweener::KillTween(TweenId id, bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i)
    if (tweens_[i].id == id) {
      Finish(i, complete);
      return;
    }
}

bool Tweener::IsTweening(const Widget* w) const {
  // Dead tweens stay in the list until the next Update, so finding the widget isn't enough.
  for (auto& t : tweens_)
    if (t.w.Is(w) && !t.dead) return true;
  return false;
}

bool Tweener::IsRunning(TweenId id) const {
  for (auto& t : tweens_)
    if (t.id == id) return !t.dead;
  return false;
}

std::vector<TweenId> Tweener::Capture(const std::function<void()>& fn) {
  std::vector<TweenId> ids;
  auto* outer = capture_;
  capture_ = &ids;
  if (fn) fn();
  capture_ = outer;
  // Captures nest: if the outer one holds 5 and this one collected 6 and 7, the outer ends with 5,
  // 6, 7.
  if (outer) outer->insert(outer->end(), ids.begin(), ids.end());
  return ids;
}

void Tweener::Apply(Tween& t, float k) {
  Widget* w = t.w.get();  // alive: the callers checked
  // Start values are read on first use rather than in Add, so changes made to the widget in
  // between count.
  if (!t.started) {
    t.started = true;
    t.fromV = t.prop == Prop::Scale ? w->localScale() : w->localPosition();
    t.fromC = w->color();
    t.fromA = w->canvasGroup() ? w->canvasGroup()->alpha : 1.0f;
  }
  // A tween without duration jumps to its target even on the first call with k = 0.
  float e = t.duration <= 0 ? 1.0f : ApplyEase(t.ease, k);
  switch (t.prop) {
    case Prop::Pos:
      w->SetLocalPosition(k >= 1 ? t.toV : t.fromV + (t.toV - t.fromV) * e);
      break;
    case Prop::PosY: {
      // Only y is replaced in the current position, so x and z can be changed by others meanwhile.
      Vec3 p = w->localPosition();
      p.y = k >= 1 ? t.toV.y : t.fromV.y + (t.toV.y - t.fromV.y) * e;
      w->SetLocalPosition(p);
      break;
    }
    case Prop::Scale:
      w->SetLocalScale(k >= 1 ? t.toV : t.fromV + (t.toV - t.fromV) * e);
      break;
    case Prop::Color:
      w->SetColor(k >= 1 ? t.toC
                         : Color{t.fromC.r + (t.toC.r - t.fromC.r) * e, t.fromC.g + (t.toC.g - t.fromC.g) * e,
                                 t.fromC.b + (t.toC.b - t.fromC.b) * e, t.fromC.a + (t.toC.a - t.fromC.a) * e});
      break;
    case Prop::Alpha:
      w->SetCanvasAlpha(k >= 1 ? t.toA : t.fromA + (t.toA - t.fromA) * e);
      break;
  }
}

void Tweener::Update(float dt) {
  // Tweens added by completion callbacks start on the next update.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n && i < tweens_.size(); ++i) {  // a completion may Reset
    if (tweens_[i].dead) continue;
    // A widget gone without its tweens killed ends them silently.
    if (!tweens_[i].w) {
      tweens_[i].dead = true;
      continue;
    }
    if (!tweens_[i].started) Apply(tweens_[i], 0);  // capture the start values
    tweens_[i].elapsed += dt;
    double k = tweens_[i].duration <= 0 ? 1.0 : tweens_[i].elapsed / tweens_[i].duration;
    // The tolerance ends a tween whose summed frame times fall just short through rounding:
    // 0.2999999 of 0.3 seconds counts as done, instead of costing another frame.
    if (k >= 1 - 1e-6) {
      Finish(i, true);
    } else {
      Apply(tweens_[i], static_cast<float>(k));
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace plat
