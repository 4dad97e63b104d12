#pragma once

// Tweens of a widget's position, scale, colour and canvas alpha over game time.

#include <functional>
#include <vector>

#include "platform/geometry.h"

namespace plat {

class Widget;

enum class Ease { Default, Linear, OutBack, OutQuad, InOutQuad };
float ApplyEase(Ease e, float t);

class Tweener {
 public:
  static Tweener& Get();
  using Done = std::function<void()>;
  void MoveLocal(Widget* w, Vec3 to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  void MoveLocalY(Widget* w, float y, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  void Scale(Widget* w, Vec3 to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  void Scale(Widget* w, float to, float seconds, Ease ease = Ease::Default, Done done = nullptr) {
    Scale(w, Vec3::All(to), seconds, ease, std::move(done));
  }
  void ColorTo(Widget* w, Color to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  void CanvasAlpha(Widget* w, float to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  // Cancels every tween of the widget (without completing them unless `complete`).
  void Kill(Widget* w, bool complete = false);
  bool IsTweening(const Widget* w) const;
  // Advances every tween by the frame's game time.
  void Update(float dt);
  bool Active() const { return !tweens_.empty(); }
  void Reset() { tweens_.clear(); }

 private:
  enum class Prop { Pos, Scale, Color, Alpha };
  struct Tween {
    Widget* w;
    Prop prop;
    Vec3 fromV, toV;
    Color fromC, toC;
    float fromA, toA;
    float duration, elapsed;
    Ease ease;
    Done done;
    bool started;
    bool dead;
  };
  void Add(Tween t);
  void Apply(Tween& t, float k);
  std::vector<Tween> tweens_;
};

}  // namespace plat
