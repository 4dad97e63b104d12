// Frame-stepped animation components: the timing of a run, looping, ping-pong, stopping,
// deactivation, listeners, and what each of the five components does to its widget.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"
#include "ui/easy_animations.h"
#include "frame_fixture.h"

using namespace sudoku;

namespace {

// Records every normalised time the base class applies, with the frame it came in.
class Probe : public EsayAnimationTemplateMethod {
 public:
  std::vector<std::pair<uint64_t, float>> applied;
  bool result = true;

 protected:
  bool PrimitiveOperation_UpDate(float time) override {
    applied.emplace_back(plat::Scheduler::Get().Frame(), time);
    return result;
  }
};

// Calls Play from inside a frame, as a button handler or an update does.
class PlayInUpdate : public plat::Component {
 public:
  EsayAnimationTemplateMethod* target = nullptr;
  void Update() override {
    if (target) target->Play();
    target = nullptr;
  }
};

class Animation : public FrameFixture {
 protected:
  uint64_t Now() const { return plat::Scheduler::Get().Frame(); }
  // A probe whose start and end actions count into starts/ends, the end frame into endFrame.
  Probe* MakeProbe() {
    auto* p = root->CreateChild("Probe")->AddComponent<Probe>();
    p->addListener([this] { ++starts; }, PlayActionType::On_Start);
    p->addListener([this] {
      ++ends;
      endFrame = Now();
    }, PlayActionType::On_End);
    return p;
  }
  int starts = 0, ends = 0;
  uint64_t endFrame = 0;
};

TEST_F(Animation, RunEndsOnTheFourteenthFrameWhateverTheFrameTime) {
  for (double dt : {1.0 / 60, 1.0 / 30, 1.0 / 144}) {
    starts = ends = 0;
    Probe* p = MakeProbe();
    uint64_t f0 = Now();
    p->Play();
    EXPECT_EQ(starts, 1);
    Frames(20, dt);
    ASSERT_EQ(ends, 1) << dt;
    EXPECT_EQ(endFrame, f0 + 14) << dt;
    EXPECT_FALSE(p->isPlaying);
    // Time 0 twice at Play, 0.08 .. 0.96 on frames 1..12, nothing on 13, the end value on 14.
    ASSERT_EQ(p->applied.size(), 15u) << dt;
    EXPECT_EQ(p->applied[0], std::make_pair(f0, 0.0f));
    EXPECT_EQ(p->applied[1], std::make_pair(f0, 0.0f));
    for (int k = 1; k <= 12; ++k) {
      EXPECT_EQ(p->applied[k + 1].first, f0 + k);
      EXPECT_NEAR(p->applied[k + 1].second, 0.08f * k, 1e-5f);
    }
    EXPECT_EQ(p->applied[14], std::make_pair(f0 + 14, 1.0f));
    p->widget()->Destroy();
  }
}

TEST_F(Animation, PlayInsideAFrameStillEndsOnTheFourteenthFrame) {
  Probe* p = MakeProbe();
  root->AddComponent<PlayInUpdate>()->target = p;
  Frames(1);
  uint64_t f0 = Now();
  ASSERT_EQ(starts, 1);
  Frames(20);
  EXPECT_EQ(endFrame, f0 + 14);
  EXPECT_EQ(p->applied[2].first, f0 + 1);
}

TEST_F(Animation, SecondPlayDuringARunIsIgnored) {
  Probe* p = MakeProbe();
  p->Play();
  Frames(3);
  p->Play();
  Frames(20);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(p->applied.size(), 15u);
}

TEST_F(Animation, PingPongReturnsToZeroAndEndsOnce) {
  Probe* p = MakeProbe();
  p->isBack = true;
  uint64_t f0 = Now();
  p->Play();
  Frames(40);
  ASSERT_EQ(ends, 1);
  EXPECT_EQ(p->applied.back(), std::make_pair(endFrame, 0.0f));
  // Up to 0.96, turns back from animationTime - 0.01 (0.96 again), down towards 0.
  float top = 0;
  for (auto& [f, t] : p->applied) top = std::max(top, t);
  EXPECT_NEAR(top, 0.96f, 1e-5f);
  EXPECT_NEAR(p->applied[14].second, 0.96f, 1e-5f);  // frame 13: the turn
  EXPECT_NEAR(p->applied[15].second, 0.88f, 1e-5f);
  EXPECT_EQ(endFrame, f0 + 27);
}

TEST_F(Animation, StopAppliesTheEndValueAtOnce) {
  for (bool back : {false, true}) {
    ends = 0;
    Probe* p = MakeProbe();
    p->isBack = back;
    p->Play();
    Frames(5);
    uint64_t f = Now();
    p->Stop();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(p->applied.back(), std::make_pair(f, back ? 0.0f : 1.0f));
    size_t n = p->applied.size();
    Frames(20);
    EXPECT_EQ(p->applied.size(), n);  // no further frame of that run
    EXPECT_EQ(ends, 1);
    p->Stop();  // idle: nothing
    EXPECT_EQ(ends, 1);
    p->widget()->Destroy();
  }
}

TEST_F(Animation, LoopRestartsWithoutListenersUntilStopped) {
  Probe* p = MakeProbe();
  p->isLoop = true;
  uint64_t f0 = Now();
  p->Play();
  Frames(100);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(p->isPlaying);
  // The second run begins on frame 14 with time 0 twice.
  std::vector<float> at14;
  for (auto& [f, t] : p->applied)
    if (f == f0 + 14) at14.push_back(t);
  EXPECT_EQ(at14, (std::vector<float>{0, 0}));
  p->Stop();
  EXPECT_EQ(ends, 1);
}

TEST_F(Animation, DeactivationEndsTheRun) {
  // A looping run ends too, and the widget is reset.
  Probe* p = MakeProbe();
  p->isLoop = true;
  p->Play();
  Frames(5);
  p->widget()->SetActive(false);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p->isPlaying);
  size_t n = p->applied.size();
  Frames(30);
  EXPECT_EQ(p->applied.size(), n);
  p->Play();  // inactive: nothing
  EXPECT_EQ(starts, 1);

  // A moving widget stays at its end position; an enlarging one gets its recorded scale back.
  plat::Widget* mw = root->CreateChild("Mover");
  mw->SetLocalPosition(10, 20);
  auto* move = mw->AddComponent<EasyAnimation_Move>();
  move->vector_To = {100, 0, 0};
  move->Play();
  Frames(4);
  mw->SetActive(false);
  EXPECT_EQ(mw->localPosition(), (plat::Vec3{110, 20, 0}));

  plat::Widget* ew = root->CreateChild("Grower");
  ew->SetLocalScale(2);
  auto* grow = ew->AddComponent<EasyAnimation_Enlarge>();
  grow->Play();
  Frames(4);
  ew->SetLocalScale(5);
  ew->SetActive(false);
  EXPECT_EQ(ew->localScale(), plat::Vec3::All(2));
}

TEST_F(Animation, ListenersAndFailingStep) {
  Probe* p = MakeProbe();
  int extra = 0;
  auto id = p->addListener([&] { ++extra; }, static_cast<PlayActionType>(2));  // joins the end actions
  p->Play();
  Frames(15);
  EXPECT_EQ(extra, 1);
  p->removeListener(id, PlayActionType::On_End);
  p->Play();
  Frames(15);
  EXPECT_EQ(extra, 1);
  EXPECT_EQ(ends, 2);

  // A step that fails ends the run on the next frame; the listeners still run.
  p->result = false;
  uint64_t f0 = Now();
  p->Play();
  Frames(3);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(endFrame, f0 + 1);
}

TEST_F(Animation, FirstActivationRecordsOnceAndAutoPlays) {
  plat::Widget* w = root->CreateChild("Auto");
  w->SetActive(false);
  w->SetLocalScale(0.5f);
  auto* a = w->AddComponent<EasyAnimation_Enlarge_Object>();
  a->isAutoPlay = true;
  a->rPlay();  // nothing recorded yet: the widget stays as it is
  EXPECT_EQ(w->localScale(), plat::Vec3::All(0.5f));
  w->SetActive(true);
  EXPECT_TRUE(a->isPlaying);
  EXPECT_EQ(a->initScale, plat::Vec3::All(0.5f));
  Frames(15);
  EXPECT_EQ(w->localScale(), plat::Vec3::All(1));
  w->SetActive(false);  // Rese: recorded scale
  EXPECT_EQ(w->localScale(), plat::Vec3::All(0.5f));
  w->SetLocalScale(3);
  w->SetActive(true);  // not recorded again; plays again
  EXPECT_EQ(a->initScale, plat::Vec3::All(0.5f));
  EXPECT_TRUE(a->isPlaying);
}

TEST_F(Animation, EachComponentMovesItsWidget) {
  plat::Widget* w;
  // Enlarge: from nothing to the scale at first activation.
  w = root->CreateChild("Enlarge");
  w->SetLocalScale(2);
  auto* enlarge = w->AddComponent<EasyAnimation_Enlarge>();
  enlarge->Play();
  EXPECT_EQ(w->localScale(), plat::Vec3::All(0));
  Frames(6);
  EXPECT_NEAR(w->localScale().x, 2 * 0.48f, 1e-4f);
  Frames(10);
  EXPECT_EQ(w->localScale(), plat::Vec3::All(2));

  // Enlarge_Object: between two scales.
  w = root->CreateChild("EnlargeObject");
  auto* eo = w->AddComponent<EasyAnimation_Enlarge_Object>();
  eo->fromScale = plat::Vec3::All(1);
  eo->toScale = plat::Vec3::All(3);
  eo->Play();
  Frames(16);
  EXPECT_EQ(w->localScale(), plat::Vec3::All(3));

  // Fade: alpha of the graphic, kept colour; Rese puts startAlpha back.
  w = plat::MakeBox(root.get(), "Fade", {10, 10}, plat::Color{0.2f, 0.4f, 0.6f, 1});
  w->SetActive(false);
  auto* fade = w->AddComponent<EasyAnimation_Fade>();
  fade->startAlpha = 0.2f;
  fade->endAlpha = 0.8f;
  w->SetActive(true);
  EXPECT_TRUE(fade->isImage);
  EXPECT_EQ(w->color(), (plat::Color{0.2f, 0.4f, 0.6f, 0.2f}));
  fade->Play();
  Frames(16);
  EXPECT_NEAR(w->color().a, 0.8f, 1e-6f);
  w->SetActive(false);
  EXPECT_NEAR(w->color().a, 0.2f, 1e-6f);

  // Move: offset from where the run starts, read every frame; isInversion comes back.
  w = root->CreateChild("Move");
  w->SetLocalPosition(5, 5);
  auto* move = w->AddComponent<EasyAnimation_Move>();
  move->vector_To = {720, 0, 0};
  move->Play();
  Frames(6);
  move->vector_To = {0, -100, 0};
  Frames(1);
  EXPECT_NEAR(w->localPosition().x, 5, 1e-4f);
  EXPECT_NEAR(w->localPosition().y, 5 - 100 * 0.56f, 1e-3f);
  Frames(10);
  EXPECT_EQ(w->localPosition(), (plat::Vec3{5, -95, 0}));
  move->isInversion = true;
  move->vector_To = {50, 0, 0};
  move->Play();
  EXPECT_EQ(w->localPosition(), (plat::Vec3{55, -95, 0}));
  Frames(16);
  EXPECT_EQ(w->localPosition(), (plat::Vec3{5, -95, 0}));

  // Zoom: from full size to nothing, eased.
  w = root->CreateChild("Zoom");
  auto* zoom = w->AddComponent<EasyAnimation_Zoom>();
  zoom->easetype = EaseActionMethod::CubicEaseIn;
  zoom->Play();
  EXPECT_EQ(w->localScale(), plat::Vec3::All(1));
  Frames(6);
  EXPECT_NEAR(w->localScale().x, 1 - 0.48f * 0.48f * 0.48f, 1e-4f);
  Frames(10);
  EXPECT_EQ(w->localScale(), plat::Vec3::All(0));
}

TEST_F(Animation, FadeWithoutAGraphicEndsAtOnce) {
  plat::Widget* w = root->CreateChild("Plain");
  auto* fade = w->AddComponent<EasyAnimation_Fade>();
  int s = 0, e = 0;
  fade->addListener([&] { ++s; }, PlayActionType::On_Start);
  fade->addListener([&] { ++e; }, PlayActionType::On_End);
  fade->Play();
  Frames(2);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 1);
  EXPECT_FALSE(fade->isImage);
}

}  // namespace
