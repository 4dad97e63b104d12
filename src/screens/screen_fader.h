#pragma once

// ScreenFader: the fade between two screens. GotoScene fades the plane in over DURATION, then
// loads the screen; when a screen has loaded after such a fade, the plane fades out again over
// DURATION and goes away. The object outlives screen changes (the design keeps it across
// screens), so the fade runs on while the screens under it are replaced.
//
// The design sets `plane` (the full-screen fade plane, inactive while idle) and `image` (the
// plane's picture, enabled while fading) and puts a plat::TriggerAnimator on the fader's own
// object whose clips answer "fade_out" (entering the state "ScreenFader_Out") and "fade_in".

#include "platform/animator.h"
#include "platform/widget.h"

namespace sudoku {

class ScreenFader : public plat::Component {
 public:
  static inline ScreenFader* instance = nullptr;
  static constexpr float DURATION = 0.37f;
  static inline const char* const kOutState = "ScreenFader_Out";

  plat::Widget* plane = nullptr;
  plat::Widget* image = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Fades out and loads screen `sceneIndex` DURATION later. Ignored while a fade runs: the
  // screen would otherwise load twice.
  void GotoScene(int sceneIndex);
  // A screen has finished loading: after a fade out, fade back in and hide the plane.
  void OnSceneLoaded();
  // From GotoScene until the plane is hidden again.
  bool fading() const { return fading_; }

 private:
  plat::TriggerAnimator* Animator() const;
  void ShowPlane(bool on);
  bool fading_ = false;
};

}  // namespace sudoku
