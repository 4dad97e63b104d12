#pragma once

// Runs exactly one frame of the game: clocks, input, component updates, delayed calls and
// routines, tweens, late updates, layout, the prefs commit and the freeing of destroyed nodes.
// The backend calls it in a loop (and draws afterwards); a browser build would call it from
// its animation callback.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class Widget;
class Component;

class FrameLoop {
 public:
  static FrameLoop& Get();
  void SetRoot(Widget* root) { root_ = root; }
  Widget* root() const { return root_; }
  void RunFrame(double dtGame, double dtReal);
  // True when something animates (tweens, routines waiting a frame, particles): the window
  // then keeps drawing at the display rate.
  bool Busy() const;
  // A component that moves something itself every frame (a progress bar following the clock)
  // asks for the display rate during this frame.
  void RequestAnimationFrame() { animationRequested_ = true; }
  uint64_t frames() const { return frames_; }
  // Components the loop still calls each frame: those with an Update of their own (or not
  // started yet), and those with a LateUpdate of their own.
  size_t Updaters() const { return update_.calls.size(); }
  size_t LateUpdaters() const { return late_.calls.size(); }

 private:
  // The components one pass (Update or LateUpdate) calls, and those of it asleep until the
  // layout changes (Component::SleepUntilLayoutChanges, SleepLateUntilLayoutChanges).
  struct Pass {
    std::vector<Component*> calls;
    std::vector<Component*> sleepers;
    uint64_t layoutSeen = 0;  // the layout's revision when the pass last began
  };
  void Collect(Widget* w);
  void WakeOnLayout(Pass& pass, bool late);
  // The steps of RunFrame: lay out what moved, gather the components again when the tree or
  // their wakes changed, and the Update and LateUpdate passes.
  void LayOutIfMoved();
  void CollectIfChanged();
  bool Alive(Component* c) const;
  void RunUpdates();
  void RunLateUpdates();
  Widget* root_ = nullptr;
  // The active components and particle effects of the tree, gathered again only when the
  // tree's structure changed (most frames change nothing but a label or a colour). A component
  // leaves the list of updaters (late updaters) once the empty base Update (LateUpdate) ran, or
  // while it sleeps (Component::SleepUpdates): most components have neither, and an idle frame
  // need not touch them.
  Pass update_, late_;
  uint32_t nextOrder_ = 0;
  std::vector<const Widget*> particleWidgets_;
  const Widget* collectedRoot_ = nullptr;
  uint64_t collectedAt_ = 0;
  uint64_t wakesAt_ = 0;
  uint64_t layoutAt_ = 0;
  bool animationRequested_ = false;
  uint64_t frames_ = 0;
};

}  // namespace plat
