#pragma once

// Base of the small frame-stepped animation components (move, scale, fade) placed on widgets.
// A run advances 0.02 animation seconds per frame whatever the frame time, along an easing
// curve; it can loop, ping-pong, and call listeners when it starts and ends. Subclasses fill in
// the per-frame step (a template method).
//
// Set the fields before the widget first becomes active: the first activation records the
// widget's local transform and, with isAutoPlay, starts a run. Attaching the component to an
// active widget counts as an activation.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "ui/ease_ainmation_drive.h"

namespace sudoku {

enum class PlayActionType : int32_t { On_Start = 0, On_End = 1 };

// Widgets have no rotation; the recorded rotation is kept for the components' bookkeeping.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

class EsayAnimationTemplateMethod : public plat::Component {
 public:
  using Action = std::function<void()>;
  using ListenerId = int;
  // Animation seconds added per frame.
  static constexpr float kStep = 0.02f;

  bool isAutoPlay = false;
  bool isBack = false;
  bool isLoop = false;
  EaseActionMethod easetype = EaseActionMethod::Linear;
  float animationTime = 0.25f;
  float animationNowTime = 0;
  std::unique_ptr<EaseAinmationDrive> ead;
  plat::Vec3 initPostion{};
  Quaternion initRotation{};
  plat::Vec3 initScale{1, 1, 1};
  float playSpeed = 1;
  bool isInit = false;
  bool isPlaying = false;
  std::vector<std::pair<ListenerId, Action>> start_Actions;
  std::vector<std::pair<ListenerId, Action>> end_Actions;

  // Starts a run when none is in progress and the widget is active; otherwise nothing.
  void Play();
  // Rese(), then Play().
  void rPlay();
  // Ends a run in progress at once: the end value is applied and the end actions run.
  void Stop();
  // On_Start joins the start actions, any other value the end actions. The id removes it again.
  ListenerId addListener(Action e, PlayActionType type);
  void removeListener(ListenerId e, PlayActionType type);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Once, on the first activation (after the transform is recorded).
  virtual void Easy_Animation_Awake() {}
  // Applies the animation at normalised time `time` in [0, 1]; false ends the run.
  virtual bool PrimitiveOperation_UpDate(float time) { return false; }
  // At the start of each run.
  virtual void PrimitiveOperation_Start() {}
  // Restores the recorded scale, rotation and position.
  virtual void Rese();

  void initAction();
  void TemplateMethod();
  void play_end();

  // The eased progress at normalised time `time` (the run's driver, made by MakeDrive).
  float Progress(float time) const;
  // A driver over [0, 1] with easetype, made by the subclasses at the start of each run.
  void MakeDrive();

 private:
  plat::Routine Drive();
  // First step of a run: start, rewind, apply 0, then the tail. False ends the run.
  bool BeginRun();
  // Applies the current position of the run; false ends the run.
  bool Tail();
  static void CallAll(const std::vector<std::pair<ListenerId, Action>>& list);
  ListenerId nextListener_ = 1;
  plat::RoutineId routine_ = 0;
};

}  // namespace sudoku
