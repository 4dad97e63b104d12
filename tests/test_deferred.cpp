// Deferred calls, routines and pointer listeners on virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "platform/clock.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/singleton.h"
#include "ui/timer.h"
#include "ui/ugui_event_listener.h"
#include "ui/utils.h"

#include "frame_fixture.h"

using namespace sudoku;

namespace {

class Deferred : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    plat::PrefsStore::Get().OpenInMemory();
    root->SetSize(720, 1280);
  }
  plat::Component* Owner(const char* name) { return root->CreateChild(name)->AddComponent<plat::Component>(); }
};

TEST_F(Deferred, ScheduleRunsOnALaterFrameOnly) {
  int runs = 0;
  auto* a = Owner("A");
  auto* b = Owner("B");
  Timer::Schedule(a, 0, [&] { ++runs; });
  Timer::Schedule(b, 0.5f, [&] { runs += 10; });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Timer::behaviour, b);
  Frames(1);
  EXPECT_EQ(runs, 1);
  Frames(29);
  EXPECT_EQ(runs, 11);
  Frames(60);
  EXPECT_EQ(runs, 11);  // once only
}

TEST_F(Deferred, DestroyedOwnerDropsItsWork) {
  int runs = 0;
  auto* a = Owner("A");
  Timer::Schedule(a, 0.1f, [&] { ++runs; });
  plat::Scheduler::Get().StartRoutine(a, Utils::DelayToInvokeDo([&](std::any) { ++runs; }, std::string(), 0.1f));
  a->widget()->Destroy();
  Frames(30);
  EXPECT_EQ(runs, 0);
}

TEST_F(Deferred, DelayToInvokeDoHandsOverItsValue) {
  std::string got = "unset";
  auto* a = Owner("A");
  auto r = Utils::DelayToInvokeDo([&](std::any v) { got = std::any_cast<std::string>(v); }, std::string(), 0.1f);
  Frames(10);
  EXPECT_EQ(got, "unset");  // not started yet
  plat::Scheduler::Get().StartRoutine(a, std::move(r));
  Frames(5);
  EXPECT_EQ(got, "unset");
  Frames(2);
  EXPECT_EQ(got, "");
}

TEST_F(Deferred, RoutinesStopByName) {
  int ticks = 0;
  auto* a = Owner("A");
  auto tick = [&]() -> plat::Routine {
    for (;;) {
      co_await plat::WaitRealSeconds{1};
      ++ticks;
    }
  };
  plat::Scheduler::Get().StartRoutine(a, tick(), "UpdateTime");
  Frames(125);
  EXPECT_EQ(ticks, 2);
  plat::Scheduler::Get().StopRoutine(a, "UpdateTime");
  Frames(200);
  EXPECT_EQ(ticks, 2);
}

// Started from an update (like a button handler), a one-frame wait ends on the next frame.
struct FrameCounter : plat::Component {
  int resumedOnFrame = -1;
  int frame = 0;
  void Update() override {
    ++frame;
    if (frame == 1) plat::Scheduler::Get().StartRoutine(this, Wait());
  }
  plat::Routine Wait() {
    co_await plat::NextFrame{};
    resumedOnFrame = frame;
  }
};

TEST_F(Deferred, OneFrameWaitEndsOnTheNextFrame) {
  auto* c = root->CreateChild("C")->AddComponent<FrameCounter>();
  Frames(1);
  EXPECT_EQ(c->resumedOnFrame, -1);
  Frames(1);
  EXPECT_EQ(c->resumedOnFrame, 2);
}

// A heartbeat requested every frame does not keep an idle window awake, yet still runs.
TEST_F(Deferred, LazyCallsRunWithoutWakingTheLoop) {
  int saves = 0;
  auto* a = Owner("A");
  a->RegisterInvokable("SaveTime", [&] { ++saves; });
  auto& s = plat::Scheduler::Get();
  s.InvokeByName(a, "SaveTime", 0.1f, plat::Scheduler::Wake::Lazy);
  EXPECT_GT(s.RealSecondsUntilNextDue(), 1000);
  s.InvokeByName(a, "SaveTime", 0.1f);
  EXPECT_NEAR(s.RealSecondsUntilNextDue(), 0.1, 1e-6);
  Frames(7);
  EXPECT_EQ(saves, 2);
}

// A routine's lazy wait keeps an idle window asleep too; it ends on the first frame after it is
// due, however late that frame comes.
class LazyWaiter : public plat::Component {
 public:
  int steps = 0;
  void Start() override { plat::Scheduler::Get().StartRoutine(this, Run()); }
  plat::Routine Run() {
    co_await plat::WaitRealSeconds{1.0f, true};
    ++steps;
    co_await plat::WaitRealSeconds{1.0f};
    ++steps;
  }
};

TEST_F(Deferred, ALazyWaitDoesNotWakeTheLoopAndEndsOnTheNextFrameAfterIt) {
  auto* w = root->CreateChild("W")->AddComponent<LazyWaiter>();
  auto& s = plat::Scheduler::Get();
  Frames(1);
  EXPECT_GE(s.RealSecondsUntilNextDue(), 1e8) << "nothing due that wakes the loop";
  Frames(1, 0.5);
  EXPECT_EQ(w->steps, 0);
  Frames(1, 600);  // the window slept ten minutes
  EXPECT_EQ(w->steps, 1);
  EXPECT_NEAR(s.RealSecondsUntilNextDue(), 1.0, 1e-6) << "an ordinary wait wakes it again";
  Frames(1, 1.0);
  EXPECT_EQ(w->steps, 2);
}

// After a second of play at the display rate the loop sleeps a second between frames: the
// heartbeats of that second fall due together and run once per frame, each owner's and name's
// on its own, while a cancelled one stays cancelled and calls that wake the loop all run.
TEST_F(Deferred, HeartbeatsDueTogetherRunOncePerFrame) {
  int saves = 0, checks = 0, calls = 0;
  auto* a = Owner("A");
  auto* b = Owner("B");
  a->RegisterInvokable("SaveTime", [&] { ++saves; });
  a->RegisterInvokable("Call", [&] { ++calls; });
  b->RegisterInvokable("CheckVideo", [&] { ++checks; });
  auto& s = plat::Scheduler::Get();
  for (int f = 0; f < 60; ++f) {
    s.InvokeByName(a, "SaveTime", 2.0f, plat::Scheduler::Wake::Lazy);
    s.InvokeByName(b, "CheckVideo", 2.0f, plat::Scheduler::Wake::Lazy);
    s.InvokeByName(a, "Call", 2.0f);
    Frames(1);
  }
  Frames(1, 0.9);  // nothing due yet
  EXPECT_EQ(saves + checks + calls, 0);
  Frames(1, 1.2);  // all of them due
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(calls, 60);
  s.InvokeByName(a, "SaveTime", 0.5f, plat::Scheduler::Wake::Lazy);
  s.CancelInvoke(a, "SaveTime");
  s.InvokeByName(a, "SaveTime", 0.5f, plat::Scheduler::Wake::Lazy);
  Frames(1, 1.0);
  EXPECT_EQ(saves, 2) << "the cancelled one does not stand in for the one after it";
  EXPECT_EQ(s.PendingCount(), 0u);
}

// A heartbeat requested on every frame runs on every frame once it is due, also in the shadow
// of a frame that came late (a busy machine) or of an idle sleep: the calls of two frames in a
// row stand for the frames between them. A request after frames without one starts anew.
class EveryFrameCheck : public plat::Component {
 public:
  int checks = 0;
  bool asking = true;
  void Awake() override { RegisterInvokable("CheckVideo", [this] { ++checks; }); }
  void Update() override {
    if (asking) plat::Scheduler::Get().InvokeByName(this, "CheckVideo", 2.0f, plat::Scheduler::Wake::Lazy);
  }
};

TEST_F(Deferred, AHeartbeatAskedForEveryFrameRunsOnEveryFrameAlsoAfterALateFrame) {
  auto* c = root->CreateChild("C")->AddComponent<EveryFrameCheck>();
  Frames(30);
  Frames(1, 0.5);  // a frame half a second late
  Frames(66);      // 2.1 s: the first requests are due
  for (int f = 0; f < 84; ++f) {  // up to 3.5 s, through the late frame's shadow (2.5 to 3 s)
    int before = c->checks;
    Frames(1);
    EXPECT_EQ(c->checks, before + 1) << "frame " << f;
  }
  c->asking = false;  // half a second without requests (3.5 to 4 s)
  Frames(30);
  c->asking = true;
  Frames(101);
  int before = c->checks;
  Frames(18);  // 5.7 to 6 s: nothing was asked for these frames
  EXPECT_EQ(c->checks, before);
  Frames(6);
  EXPECT_GT(c->checks, before) << "the requests since 4 s";
}

// Heartbeats run by due time, also when a later request is due sooner, and among streams due
// in one frame by their earliest call; a destroyed owner's never run, and one requested while
// heartbeats run waits for the next frame.
TEST_F(Deferred, HeartbeatsRunByDueTimeAcrossRequestsAndStreams) {
  std::string ran;
  auto* a = Owner("A");
  auto* b = Owner("B");
  auto* gone = Owner("Gone");
  auto& s = plat::Scheduler::Get();
  constexpr auto kLazy = plat::Scheduler::Wake::Lazy;
  a->RegisterInvokable("X", [&] { ran += 'x'; });
  b->RegisterInvokable("Y", [&] {
    ran += 'y';
    s.InvokeByName(b, "Y", 0, kLazy);
  });
  gone->RegisterInvokable("Z", [&] { ran += 'z'; });
  s.InvokeByName(a, "X", 2.0f, kLazy);
  s.InvokeByName(a, "X", 0.5f, kLazy);
  s.InvokeByName(b, "Y", 0.4f, kLazy);
  s.InvokeByName(gone, "Z", 0.1f, kLazy);
  gone->widget()->Destroy();
  Frames(1, 0.6);
  EXPECT_EQ(ran, "yx") << "Y's call is due before X's sooner one";
  Frames(1, 0.1);
  EXPECT_EQ(ran, "yxy") << "Y asked again while running: the next frame";
  s.CancelInvoke(b, "Y");
  Frames(1, 1.5);
  EXPECT_EQ(ran, "yxyx");
  EXPECT_EQ(s.PendingCount(), 0u);
}

// Calls run earliest first and, among those due together, in the order they were scheduled;
// also in a queue whose places were used before.
TEST_F(Deferred, CallsRunByDueTimeThenInTheOrderScheduled) {
  auto* a = Owner("A");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<int> ran, expected;
    std::vector<std::pair<int, int>> byDue;  // (delay in frames, index)
    for (int i = 0; i < 200; ++i) {
      int frames = (i * 7) % 13 + 1;
      byDue.emplace_back(frames, i);
      plat::Scheduler::Get().Delay(a, static_cast<float>(frames) / 60.0f - 0.001f, [&ran, i] { ran.push_back(i); });
    }
    std::stable_sort(byDue.begin(), byDue.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& d : byDue) expected.push_back(d.second);
    Frames(15);
    EXPECT_EQ(ran, expected);
  }
}

TEST_F(Deferred, ThousandsOfPendingCallsByName) {
  int saves = 0;
  auto* a = Owner("A");
  a->RegisterInvokable("SaveTime", [&] { ++saves; });
  // One call per frame, each 10 s ahead: from then on, one run per frame.
  for (int f = 0; f < 660; ++f) {
    plat::Scheduler::Get().InvokeByName(a, "SaveTime", 10.0f);
    Frames(1);
  }
  EXPECT_GE(plat::Scheduler::Get().PendingCount(), 590u);
  EXPECT_NEAR(saves, 60, 1);
}

// A held pointer on a listener: first long press after interval + invokeInterval, then about
// every invokeInterval; also on a listener that has long sat idle (the frame loop no longer
// calls its Update then, until the pointer goes down on it).
TEST_F(Deferred, LongPress) {
  struct Case {
    int holdFrames;
    bool exitEarly;
    int calls;
    int idleFrames;
  } cases[] = {{66, false, 0, 0}, {120, false, 4, 0}, {120, true, 0, 0}, {66, false, 0, 5}, {120, false, 4, 5}};
  for (auto& c : cases) {
    auto* w = plat::MakeBox(root.get(), "Pad", {200, 200}, {1, 1, 1, 1});
    auto* l = UGUIEventListener::Get(w);
    EXPECT_EQ(UGUIEventListener::Get(w), l);
    int calls = 0, ups = 0;
    l->onLongPress = [&](plat::Widget* go) {
      EXPECT_EQ(go, w);
      ++calls;
    };
    l->onUp = [&](plat::Widget*) { ++ups; };
    Frames(c.idleFrames);
    plat::Input::Get().PointerDown(360, 640);
    Frames(1);
    if (c.exitEarly) {
      plat::Input::Get().PointerMove(10, 10);
      Frames(1);
    }
    Frames(c.holdFrames - 1 - (c.exitEarly ? 1 : 0));
    EXPECT_EQ(calls, c.calls) << c.holdFrames << (c.exitEarly ? " exit" : "") << " idle " << c.idleFrames;
    plat::Input::Get().PointerUp(c.exitEarly ? 10 : 360, c.exitEarly ? 10 : 640);
    Frames(1);
    EXPECT_EQ(ups, 1);  // the release goes to the pressed widget, wherever it happens
    w->Destroy();
    Frames(1);
  }
}

// The long-lived object: a later copy destroys itself; the first rewrites the heartbeat once per
// frame from 10 s after its first frame, each write the UTC seconds of its own moment.
TEST_F(Deferred, GameMasterStaysOneAndKeepsTheHeartbeat) {
  plat::Clock::Get().SetVirtual({2026, 1, 5, 10, 0, 0});
  auto* first = root->CreateChild("GameMaster")->AddComponent<GameMaster>();
  auto* second = root->CreateChild("GameMaster")->AddComponent<GameMaster>();
  EXPECT_TRUE(second->widget()->destroyed());
  EXPECT_EQ(GameMaster::instance, first);
  double start = plat::Clock::Get().NowUtcSeconds();
  Frames(600);
  EXPECT_EQ(GameManager::LongTime.Get(), "0");
  Frames(1);
  EXPECT_EQ(GameManager::LongTime.Get(), std::to_string(static_cast<long long>(start) + 10));
  Frames(60);
  EXPECT_EQ(GameManager::LongTime.Get(), std::to_string(static_cast<long long>(start) + 11));
  first->widget()->Destroy();
  EXPECT_EQ(GameMaster::instance, nullptr);
  plat::Clock::Get().SetReal();
}

struct Registry : Singleton<Registry> {};

TEST_F(Deferred, SingletonCreatesOneController) {
  Registry* first = Registry::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->widget()->name(), "Controller");
  EXPECT_EQ(Registry::Instance(), first);
  auto* second = root->CreateChild("Other")->AddComponent<Registry>();
  EXPECT_TRUE(second->widget()->destroyed());
  EXPECT_EQ(Registry::Instance(), first);
  first->widget()->Destroy();
  EXPECT_EQ(Registry::instance, nullptr);
}

}  // namespace
