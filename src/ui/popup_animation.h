#pragma once

// The show and hide transition of a popup window. The component sits on the window object,
// which must also carry a plat::TriggerAnimator with clips for "Open" and "Close" (attach the
// animator first). Every activation of the window resets its scale to 1 and fires "Open".
//
//   auto* anim = window->AddComponent<plat::TriggerAnimator>();   // the design adds its clips
//   window->AddComponent<sudoku::PopupAnimation>(sudoku::PopupAnimation::ANI_MODE::SCALE,
//                                                content, blackLay, contentAnimator);
//
// The design references are given at construction because the set-up below runs when the
// component is attached.

#include <cstdint>

#include "platform/animator.h"
#include "platform/widget.h"

namespace sudoku {

class PopupAnimation : public plat::Component {
 public:
  enum class ANI_MODE : int32_t { LEFT_2_RIGHT = 0, SCALE = 1, DIRECT = 2 };
  // Seconds a "Close" clip plays before the window goes off.
  static constexpr float kCloseSeconds = 0.5f;
  // SCALE: the content pops from 1.2 to 1 in this time.
  static constexpr float kPopSeconds = 0.2f;

  bool AnimateOnLoad = true;
  bool AnimateOnDestroy = true;
  bool UseBackgroundFadeEffect = true;
  plat::Widget* BlackLayImage = nullptr;  // dimming background behind the window
  plat::Widget* WindowContent = nullptr;  // the panel holding the content (a child)
  plat::TriggerAnimator* PopupAnimator = nullptr;
  plat::TriggerAnimator* BlackLayFadeAnimator = nullptr;
  ANI_MODE _aniMode = ANI_MODE::SCALE;

  explicit PopupAnimation(ANI_MODE mode = ANI_MODE::SCALE, plat::Widget* windowContent = nullptr,
                          plat::Widget* blackLayImage = nullptr, plat::TriggerAnimator* popupAnimator = nullptr);

  plat::Widget* WindowContent1() const { return WindowContent; }

  // The show transition (called by ExtentionMethods::Activate / OnWindowActivateLoad).
  void OnWindowAdded();
  // The hide transition; the window ends inactive, at once (DIRECT) or after 0.5 s.
  void OnWindowRemove();
  // End of every hide: scale 1, window inactive. Also callable by name
  // ("OnRemoveTransitionComplete") through the scheduler.
  void OnRemoveTransitionComplete();
  // Close variant: "Close", scale the window to 0.8 in 0.2 s, then OnRemoveTransitionComplete.
  void OnWindowRemoveWithScale();

  // True between a delayed hide and its completion.
  bool removePending() const { return removePending_; }

  void Awake() override;
  void OnEnable() override;

 private:
  plat::TriggerAnimator* OwnAnimator() const;
  bool removePending_ = false;
  bool openedDuringHide_ = false;  // became active again while its hide was pending
};

}  // namespace sudoku
