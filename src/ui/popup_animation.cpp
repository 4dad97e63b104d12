/*
 * Shows and hides a popup by combining animator triggers, a scale tween and a delayed completion.
 * OnWindowAdded starts a showing and OnWindowRemove ends it, either at once or through a scheduled
 * call to OnRemoveTransitionComplete, which switches the window off. removePending_ and
 * openedDuringHide_ link the two, so that a window shown again during its hide stays open and
 * fires "Open" just once for it.
 */
#include "ui/popup_animation.h"

#include "platform/scheduler.h"
#include "platform/tweener.h"

namespace sudoku {

namespace {
const char* const kComplete = "OnRemoveTransitionComplete";
}

PopupAnimation::PopupAnimation(ANI_MODE mode, plat::Widget* windowContent, plat::Widget* blackLayImage,
                               plat::TriggerAnimator* popupAnimator)
    : BlackLayImage(blackLayImage), WindowContent(windowContent), PopupAnimator(popupAnimator), _aniMode(mode) {
  // The scheduler finds the completion by this string, so InvokeByName and CancelInvoke below must
  // use the same constant.
  RegisterInvokable(kComplete, [this] { OnRemoveTransitionComplete(); });
}

void PopupAnimation::Awake() {
  if (WindowContent) {
    // A non-null PopupAnimator is replaced by the animator found on the content, which may be
    // null; the check after this block then turns both animate flags off.
    if (PopupAnimator) {
      PopupAnimator = WindowContent->GetComponent<plat::TriggerAnimator>();
      if (PopupAnimator && _aniMode != ANI_MODE::LEFT_2_RIGHT) PopupAnimator->set_enabled(false);
    }
    if (BlackLayImage) BlackLayFadeAnimator = BlackLayImage->GetComponent<plat::TriggerAnimator>();
    if (!BlackLayImage || !BlackLayFadeAnimator) UseBackgroundFadeEffect = false;
  }
  if (!PopupAnimator || !WindowContent) {
    AnimateOnLoad = false;
    AnimateOnDestroy = false;
  }
}

plat::TriggerAnimator* PopupAnimation::OwnAnimator() const {
  return widget() ? widget()->GetComponent<plat::TriggerAnimator>() : nullptr;
}

void PopupAnimation::OnEnable() {
  widget()->SetLocalScale(1);
  if (auto* a = OwnAnimator()) a->SetTrigger("Open");
  // Being enabled with a hide pending means the window went off and on again, and "Open" has just
  // been fired; OnWindowAdded reads this to avoid firing it twice.
  openedDuringHide_ = removePending_;
}

void PopupAnimation::OnWindowAdded() {
  // A close belongs to the showing it closed: showing the window again calls off every close
  // still pending. Shown again while its hide is still playing, a window that never went off
  // opens again as if it had just become active (one that did already has).
  plat::Scheduler::Get().CancelInvoke(this, kComplete);
  if (removePending_) {
    // Cleared before OnEnable, which copies it into openedDuringHide_.
    removePending_ = false;
    if (!openedDuringHide_ && widget()->activeInHierarchy()) OnEnable();
  }
  switch (_aniMode) {
    case ANI_MODE::LEFT_2_RIGHT:
      break;
    case ANI_MODE::SCALE: {
      if (!WindowContent) break;
      WindowContent->SetLocalScale(1.2f);
      plat::Vec3 p = WindowContent->localPosition();
      WindowContent->SetLocalPosition(plat::Vec3{0, p.y, p.z});
      WindowContent->SetActive(true);
      plat::Tweener::Get().Scale(WindowContent, 1.0f, kPopSeconds);
      break;
    }
    case ANI_MODE::DIRECT:
    default: {
      if (!WindowContent) break;  // nothing to place
      plat::Vec3 p = WindowContent->worldPosition();
      WindowContent->SetWorldPosition(plat::Vec3{0, p.y, p.z});
      WindowContent->SetActive(true);
      break;
    }
  }
}

void PopupAnimation::OnWindowRemove() {
  switch (_aniMode) {
    case ANI_MODE::LEFT_2_RIGHT:
    case ANI_MODE::SCALE:
      // Closed again while its hide plays: that hide already ends this showing.
      if (removePending_) break;
      if (auto* a = OwnAnimator()) a->SetTrigger("Close");
      plat::Scheduler::Get().InvokeByName(this, kComplete, kCloseSeconds);
      removePending_ = true;
      // Only an activation after this close may count as a reopening.
      openedDuringHide_ = false;
      break;
    case ANI_MODE::DIRECT:
    default:
      if (WindowContent) WindowContent->SetActive(false);
      OnRemoveTransitionComplete();
      break;
  }
}

void PopupAnimation::OnRemoveTransitionComplete() {
  removePending_ = false;
  widget()->SetLocalScale(1);
  widget()->SetActive(false);
}

void PopupAnimation::OnWindowRemoveWithScale() {
  if (auto* a = OwnAnimator()) a->SetTrigger("Close");
  // The tween's callback holds a bare this, so it checks the life token before touching the
  // component.
  std::weak_ptr<int> alive = life();
  plat::Tweener::Get().Scale(widget(), 0.8f, kPopSeconds, plat::Ease::Default, [this, alive] {
    if (!alive.expired()) OnRemoveTransitionComplete();
  });
}

}  // namespace sudoku
