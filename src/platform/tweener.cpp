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
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutQuad:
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

void Tweener::Add(Tween t) {
  t.elapsed = 0;
  t.started = false;
  t.dead = false;
  tweens_.push_back(std::move(t));
}

void Tweener::MoveLocal(Widget* w, Vec3 to, float seconds, Ease ease, Done done) {
  Tween t{};
  t.w = w, t.prop = Prop::Pos, t.toV = to, t.duration = seconds, t.ease = ease, t.done = std::move(done);
  Add(std::move(t));
}

void Tweener::MoveLocalY(Widget* w, float y, float seconds, Ease ease, Done done) {
  Vec3 p = w->localPosition();
  p.y = y;
  MoveLocal(w, p, seconds, ease, std::move(done));
}

void Tweener::Scale(Widget* w, Vec3 to, float seconds, Ease ease, Done done) {
  Tween t{};
  t.w = w, t.prop = Prop::Scale, t.toV = to, t.duration = seconds, t.ease = ease, t.done = std::move(done);
  Add(std::move(t));
}

void Tweener::ColorTo(Widget* w, Color to, float seconds, Ease ease, Done done) {
  Tween t{};
  t.w = w, t.prop = Prop::Color, t.toC = to, t.duration = seconds, t.ease = ease, t.done = std::move(done);
  Add(std::move(t));
}

void Tweener::CanvasAlpha(Widget* w, float to, float seconds, Ease ease, Done done) {
  Tween t{};
  t.w = w, t.prop = Prop::Alpha, t.toA = to, t.duration = seconds, t.ease = ease, t.done = std::move(done);
  Add(std::move(t));
}

void Tweener::Kill(Widget* w, bool complete) {
  for (auto& t : tweens_) {
    if (t.w != w || t.dead) continue;
    t.dead = true;
    if (complete) {
      if (!t.started) {
        t.started = true;
      }
      Apply(t, 1);
      if (t.done) {
        auto d = std::move(t.done);
        d();
      }
    }
  }
}

bool Tweener::IsTweening(const Widget* w) const {
  for (auto& t : tweens_)
    if (t.w == w && !t.dead) return true;
  return false;
}

void Tweener::Apply(Tween& t, float k) {
  Widget* w = t.w;
  if (!t.started) {
    t.started = true;
    t.fromV = t.prop == Prop::Pos ? w->localPosition() : w->localScale();
    t.fromC = w->color();
    t.fromA = w->canvasGroup() ? w->canvasGroup()->alpha : 1.0f;
  }
  float e = t.duration <= 0 ? 1.0f : ApplyEase(t.ease, k);
  switch (t.prop) {
    case Prop::Pos:
      w->SetLocalPosition(t.fromV + (t.toV - t.fromV) * e);
      break;
    case Prop::Scale:
      w->SetLocalScale(t.fromV + (t.toV - t.fromV) * e);
      break;
    case Prop::Color:
      w->SetColor(Color{t.fromC.r + (t.toC.r - t.fromC.r) * e, t.fromC.g + (t.toC.g - t.fromC.g) * e,
                        t.fromC.b + (t.toC.b - t.fromC.b) * e, t.fromC.a + (t.toC.a - t.fromC.a) * e});
      break;
    case Prop::Alpha:
      w->SetCanvasAlpha(t.fromA + (t.toA - t.fromA) * e);
      break;
  }
}

void Tweener::Update(float dt) {
  // Tweens added by completion callbacks start on the next update.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    if (tweens_[i].dead) continue;
    if (!tweens_[i].started) {
      Apply(tweens_[i], 0);  // capture the start values on the first frame
    }
    tweens_[i].elapsed += dt;
    float k = tweens_[i].duration <= 0 ? 1.0f : tweens_[i].elapsed / tweens_[i].duration;
    Apply(tweens_[i], std::min(k, 1.0f));
    if (k >= 1.0f) {
      tweens_[i].dead = true;
      if (tweens_[i].done) {
        auto d = std::move(tweens_[i].done);
        d();  // may add tweens (vector may grow; we index)
      }
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace plat
