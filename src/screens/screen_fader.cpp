/*
 * Splits a screen change into two timed halves: GotoScene covers the screen and schedules the
 * load, OnSceneLoaded schedules hiding the plane. The fading_ flag spans both.
 */
#include "screens/screen_fader.h"

#include "screens/c_utils.h"
#include "ui/timer.h"

namespace sudoku {

void ScreenFader::Awake() {
  // The first fader keeps the slot; a later one does not replace it.
  if (!instance) instance = this;
}

void ScreenFader::OnDestroy() {
  if (instance == this) instance = nullptr;
}

plat::TriggerAnimator* ScreenFader::Animator() const { return widget()->GetComponent<plat::TriggerAnimator>(); }

void ScreenFader::ShowPlane(bool on) {
  if (image) image->SetActive(on);
  if (plane) plane->SetActive(on);
}

void ScreenFader::GotoScene(int sceneIndex) {
  if (fading_) return;
  fading_ = true;
  if (auto* anim = Animator()) anim->SetTrigger("fade_out");
  ShowPlane(true);
  // The load does not clear fading_; OnSceneLoaded does, and until then further GotoScene calls
  // are ignored.
  Timer::Schedule(this, DURATION, [sceneIndex] { CUtils::LoadScene(sceneIndex, false); });
}

void ScreenFader::OnSceneLoaded() {
  auto* anim = Animator();
  if (!anim || !anim->IsInState(kOutState)) {
    // Nothing to fade back from (no animator): the plane goes at once, later changes may fade.
    if (fading_) ShowPlane(false);
    fading_ = false;
    return;
  }
  anim->SetTrigger("fade_in");
  Timer::Schedule(this, DURATION, [this] {
    ShowPlane(false);
    fading_ = false;
  });
}

}  // namespace sudoku
