#pragma once

// Tweens of a widget's position, scale, colour and canvas alpha over game time. A tween takes
// its start value from the widget on its first update (the frame after it was made when it
// was made between frames), reaches its end value exactly, then calls its completion.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/geometry.h"
#include "platform/widget.h"

namespace plat {

class Widget;

enum class Ease { Default, Linear, OutBack, OutQuad, InOutQuad };
// The eased share of a tween at t in [0, 1]. Default is OutQuad.
float ApplyEase(Ease e, float t);

using TweenId = uint64_t;

class Tweener {
 public:
  static Tweener& Get();
  using Done = std::function<void()>;
  TweenId MoveLocal(Widget* w, Vec3 to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  // Moves only the local y; x and z stay free for others.
  TweenId MoveLocalY(Widget* w, float y, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  TweenId Scale(Widget* w, Vec3 to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  TweenId Scale(Widget* w, float to, float seconds, Ease ease = Ease::Default, Done done = nullptr) {
    return Scale(w, Vec3::All(to), seconds, ease, std::move(done));
  }
  TweenId ColorTo(Widget* w, Color to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  TweenId CanvasAlpha(Widget* w, float to, float seconds, Ease ease = Ease::Default, Done done = nullptr);
  // Cancels every tween of the widget; with `complete` each jumps to its end and completes.
  void Kill(Widget* w, bool complete = false);
  // The same for one tween.
  void KillTween(TweenId id, bool complete = false);
  bool IsTweening(const Widget* w) const;
  bool IsRunning(TweenId id) const;
  // Runs `fn` and returns the tweens it started (the trigger animator's clips).
  std::vector<TweenId> Capture(const std::function<void()>& fn);
  // Advances every tween by the frame's game time.
  void Update(float dt);
  bool Active() const { return !tweens_.empty(); }
  void Reset() { tweens_.clear(); }

 private:
  enum class Prop { Pos, PosY, Scale, Color, Alpha };
  struct Tween {
    TweenId id = 0;
    WidgetRef w;  // null once the widget is gone
    Prop prop = Prop::Pos;
    Vec3 fromV{}, toV{};
    Color fromC{}, toC{};
    float fromA = 1, toA = 1;
    float duration = 0;
    double elapsed = 0;  // double: sixty frames of 1/60 s add up to exactly one second
    Ease ease = Ease::Default;
    Done done;
    bool started = false;
    bool dead = false;
  };
  TweenId Add(Widget* w, Prop prop, float seconds, Ease ease, Done done, Vec3 toV, Color toC = {}, float toA = 1);
  void Apply(Tween& t, float k);
  // Marks the tween dead and, with `complete`, applies its end and calls its completion.
  void Finish(size_t index, bool complete);
  std::vector<Tween> tweens_;
  TweenId nextId_ = 1;
  std::vector<TweenId>* capture_ = nullptr;
};

}  // namespace plat
