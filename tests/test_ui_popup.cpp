// Popup transitions of windows, and the tweener and trigger animator they run on.

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"
#include "ui/extention_methods.h"
#include "ui/popup_animation.h"
#include "frame_fixture.h"

using namespace sudoku;
using Mode = PopupAnimation::ANI_MODE;

namespace {

class Popup : public FrameFixture {
 protected:
  // An inactive window with content and an animator whose "Close" clip shrinks the window.
  PopupAnimation* Window(Mode mode, bool withContent = true) {
    win = root->CreateChild("pausePanel");
    win->SetActive(false);
    content = withContent ? win->CreateChild("Content") : nullptr;
    if (content) content->SetLocalPosition(300, 40);
    anim = win->AddComponent<plat::TriggerAnimator>();
    anim->AddClip({"Open", "Opened", nullptr});
    anim->AddClip({"Close", "Closed", [](plat::Widget* w) { plat::Tweener::Get().Scale(w, 0.5f, 0.3f); }});
    return win->AddComponent<PopupAnimation>(mode, content);
  }
  plat::Widget* win = nullptr;
  plat::Widget* content = nullptr;
  plat::TriggerAnimator* anim = nullptr;
};

TEST_F(Popup, ScaleShowPopsTheContent) {
  Window(Mode::SCALE);
  ExtentionMethods::Activate(win);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_EQ(anim->CurrentStateName(), "Opened");
  EXPECT_EQ(content->localScale(), plat::Vec3::All(1.2f));
  EXPECT_EQ(content->localPosition(), (plat::Vec3{0, 40, 0}));
  Frames(6);
  EXPECT_LT(content->localScale().x, 1.2f);
  EXPECT_GT(content->localScale().x, 1.0f);
  Frames(6);
  EXPECT_EQ(content->localScale(), plat::Vec3::All(1));
}

TEST_F(Popup, DirectShowPlacesTheContentAtWorldZero) {
  Window(Mode::DIRECT);
  win->SetLocalPosition(100, 0);
  content->SetActive(false);
  ExtentionMethods::Activate(win);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_EQ(content->worldPosition().x, 0);
  EXPECT_EQ(content->localPosition().x, -100);
  ExtentionMethods::Deactivate(win);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_FALSE(win->activeSelf());
}

TEST_F(Popup, HideStaysVisibleHalfASecondThenOffAtScaleOne) {
  for (Mode mode : {Mode::SCALE, Mode::LEFT_2_RIGHT}) {
    Window(mode);
    ExtentionMethods::Activate(win);
    Frames(20);
    ExtentionMethods::Deactivate(win);
    EXPECT_EQ(anim->CurrentStateName(), "Closed");
    Frames(29);
    EXPECT_TRUE(win->activeSelf());
    EXPECT_LT(win->localScale().x, 1);  // the "Close" clip is playing
    Frames(2);
    EXPECT_FALSE(win->activeSelf());
    EXPECT_EQ(win->localScale(), plat::Vec3::All(1));
    win->Destroy();
  }
}

TEST_F(Popup, ShowingAgainDuringTheHideKeepsTheWindowOpen) {
  // Shown again while still visible, or after something switched it off during the hide:
  // either way it opens once more, exactly once, and stays.
  for (bool switchedOff : {false, true}) {
    Window(Mode::SCALE);
    ExtentionMethods::Activate(win);
    Frames(5);
    ExtentionMethods::Deactivate(win);
    Frames(10);
    if (switchedOff) win->SetActive(false);
    size_t fired = anim->firedTriggers().size();
    ExtentionMethods::Activate(win);
    EXPECT_EQ(anim->CurrentStateName(), "Opened");
    EXPECT_EQ(anim->firedTriggers().size(), fired + 1) << switchedOff;
    Frames(60);
    EXPECT_TRUE(win->activeSelf()) << switchedOff;
    EXPECT_EQ(win->localScale(), plat::Vec3::All(1));  // the cut-off "Close" clip left no trace
    ExtentionMethods::Deactivate(win);  // a later hide still completes
    Frames(31);
    EXPECT_FALSE(win->activeSelf());
    win->Destroy();
  }
}

TEST_F(Popup, AClosePendingFromAnEarlierShowingLeavesTheNextShowingOpen) {
  // Closed twice a moment apart, then shown again after the first close ended but within the
  // second one's half second: the window stays open. Gaps of 0, 0.2 and 0.4 s.
  for (int gapFrames : {0, 12, 24}) {
    Window(Mode::SCALE);
    ExtentionMethods::Activate(win);
    Frames(5);
    ExtentionMethods::Deactivate(win);
    Frames(gapFrames);
    ExtentionMethods::Deactivate(win);
    Frames(31 - gapFrames);
    ASSERT_FALSE(win->activeSelf()) << gapFrames;
    ExtentionMethods::Activate(win);
    Frames(60);
    EXPECT_TRUE(win->activeSelf()) << gapFrames;
    win->Destroy();
  }
}

TEST_F(Popup, OtherActivationResetsScaleAndOpensWithoutThePop) {
  auto* popup = Window(Mode::SCALE);
  win->SetLocalScale(0.3f);
  content->SetLocalScale(0.7f);
  win->SetActive(true);
  EXPECT_EQ(win->localScale(), plat::Vec3::All(1));
  EXPECT_EQ(anim->CurrentStateName(), "Opened");
  EXPECT_EQ(content->localScale(), plat::Vec3::All(0.7f));
  // The completion is reachable by name.
  EXPECT_TRUE(popup->InvokeByName("OnRemoveTransitionComplete"));
  EXPECT_FALSE(win->activeSelf());
}

TEST_F(Popup, CreationChecksTheDesignReferences) {
  plat::Widget* w = root->CreateChild("w");
  plat::Widget* c = w->CreateChild("c");
  auto* contentAnim = c->AddComponent<plat::TriggerAnimator>();
  plat::TriggerAnimator placeholder;
  auto* p = w->AddComponent<PopupAnimation>(Mode::SCALE, c, nullptr, &placeholder);
  EXPECT_EQ(p->PopupAnimator, contentAnim);  // replaced by the content's animator
  EXPECT_FALSE(contentAnim->enabled());      // and switched off outside LEFT_2_RIGHT
  EXPECT_FALSE(p->UseBackgroundFadeEffect);
  EXPECT_TRUE(p->AnimateOnLoad);
  EXPECT_EQ(p->WindowContent1(), c);

  auto* bare = root->CreateChild("bare")->AddComponent<PopupAnimation>(Mode::SCALE);
  EXPECT_FALSE(bare->AnimateOnLoad);
  EXPECT_FALSE(bare->AnimateOnDestroy);
  ExtentionMethods::Activate(bare->widget());  // no content: shows without the pop
  EXPECT_TRUE(bare->widget()->activeSelf());
}

TEST_F(Popup, ScaleCloseVariantEndsOffAtScaleOne) {
  auto* popup = Window(Mode::SCALE);
  win->SetActive(true);
  popup->OnWindowRemoveWithScale();
  Frames(6);
  EXPECT_LT(win->localScale().x, 1);
  Frames(7);
  EXPECT_FALSE(win->activeSelf());
  EXPECT_EQ(win->localScale(), plat::Vec3::All(1));
}

// ---- the tweener and the trigger animator ----

TEST_F(Popup, TweensReachTheirEndExactlyAndComplete) {
  plat::Widget* w = root->CreateChild("w");
  w->SetLocalPosition(7, 0);
  int done = 0;
  auto& tw = plat::Tweener::Get();
  tw.MoveLocalY(w, 100, 0.2f, plat::Ease::Linear, [&] { ++done; });
  Frames(6);
  EXPECT_NEAR(w->localPosition().y, 50, 1e-3f);
  w->SetLocalPosition(30, w->localPosition().y);  // x belongs to someone else
  Frames(6);
  EXPECT_EQ(w->localPosition(), (plat::Vec3{30, 100, 0}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tw.IsTweening(w));

  // Default ease is an out-quad, out-back overshoots.
  EXPECT_NEAR(plat::ApplyEase(plat::Ease::Default, 0.5f), 0.75f, 1e-6f);
  EXPECT_GT(plat::ApplyEase(plat::Ease::OutBack, 0.7f), 1);
  EXPECT_EQ(plat::ApplyEase(plat::Ease::OutBack, 1), 1);
}

TEST_F(Popup, KillingTweens) {
  auto& tw = plat::Tweener::Get();
  plat::Widget* w = root->CreateChild("w");
  int done = 0;
  // A completion that starts more tweens while the kill runs.
  tw.Scale(w, 2, 1, plat::Ease::Default, [&] {
    ++done;
    for (int i = 0; i < 64; ++i) tw.CanvasAlpha(w, 0.5f, 1);
  });
  tw.ColorTo(w, plat::Color{0, 0, 0, 1}, 1, plat::Ease::Default, [&] { ++done; });
  tw.Kill(w, true);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(w->localScale(), plat::Vec3::All(2));
  EXPECT_EQ(w->color(), (plat::Color{0, 0, 0, 1}));
  EXPECT_TRUE(tw.IsTweening(w));  // the new ones run
  tw.Kill(w);
  Frames(1);
  EXPECT_FALSE(tw.Active());

  // A widget freed without Destroy ends its tweens instead of being written to.
  auto loose = std::make_unique<plat::Widget>("loose");
  auto id = tw.MoveLocal(loose.get(), {1, 1, 0}, 1);
  loose.reset();
  Frames(1);
  EXPECT_FALSE(tw.IsRunning(id));
}

TEST_F(Popup, AnimatorCutsOffThePreviousClip) {
  plat::Widget* w = root->CreateChild("w");
  auto* a = w->AddComponent<plat::TriggerAnimator>();
  a->AddClip({"Open", "Shown", [](plat::Widget* x) { plat::Tweener::Get().MoveLocal(x, {0, 0, 0}, 1.0f); }});
  a->AddClip({"Close", "Hidden", [](plat::Widget* x) { plat::Tweener::Get().MoveLocal(x, {-720, 0, 0}, 0.2f); }});
  w->SetLocalPosition(720, 0);
  a->SetTrigger("Open");
  Frames(3);
  a->SetTrigger("Close");
  EXPECT_EQ(a->CurrentStateName(), "Hidden");
  Frames(90);  // the long "Open" tween would otherwise end last, at 0
  EXPECT_EQ(w->localPosition().x, -720);

  a->SetTrigger("nothing");
  EXPECT_EQ(a->CurrentStateName(), "Hidden");
  a->Play("ScreenFader_Out");
  EXPECT_EQ(a->CurrentStateName(), "ScreenFader_Out");
  a->set_enabled(false);
  a->SetTrigger("Open");
  EXPECT_EQ(a->CurrentStateName(), "ScreenFader_Out");
}

}  // namespace
