// Promises the toolkit's headers make: work scheduled during a frame never runs inside that
// same frame (by every route), and a toggle group keeps one toggle on.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "frame_fixture.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "ui/timer.h"

namespace {

class FramePromises : public FrameFixture {
 public:
  // Schedules one piece of work by each route, all due at once; each records the frame it ran in.
  void ScheduleEveryRoute(plat::Component* owner) {
    auto& sched = plat::Scheduler::Get();
    uint64_t now = sched.Frame();
    scheduledIn = now;
    sched.Delay(owner, 0, [this] { Ran("delayed call"); });
    sched.Delay(owner, 0, [this] { Ran("real-time call"); }, true);
    sched.InvokeByName(owner, "Named", 0);
    sched.StartRoutine(owner, WaitThenRun(this));
    sched.StartRoutine(owner, NextFrameThenRun(this));
    sudoku::Timer::Schedule(owner, 0, [this] { Ran("timer"); });
  }
  void Ran(const std::string& route) { ranIn[route] = plat::Scheduler::Get().Frame(); }

 protected:
  static plat::Routine WaitThenRun(FramePromises* t) {
    co_await plat::WaitSeconds{0};
    t->Ran("routine wait");
  }
  static plat::Routine NextFrameThenRun(FramePromises* t) {
    co_await plat::NextFrame{};
    t->Ran("routine next frame");
  }
  plat::Component* Owner() {
    auto* c = root->CreateChild("Owner")->AddComponent<plat::Component>();
    c->RegisterInvokable("Named", [this] { Ran("call by name"); });
    return c;
  }
  void ExpectEachRanOnTheNextFrame() {
    const char* routes[] = {"delayed call",  "real-time call",      "call by name",
                            "routine wait", "routine next frame", "timer"};
    for (const char* route : routes) {
      ASSERT_TRUE(ranIn.count(route)) << route << " never ran";
      EXPECT_EQ(ranIn[route], scheduledIn + 1) << route;
    }
  }
  uint64_t scheduledIn = 0;
  std::map<std::string, uint64_t> ranIn;
};

// A component that schedules the work from its Update.
class SchedulesInUpdate : public plat::Component {
 public:
  std::function<void()> work;
  void Update() override {
    if (work) std::exchange(work, nullptr)();
  }
};

TEST_F(FramePromises, WorkScheduledFromAnUpdateWaitsForTheNextFrame) {
  auto* owner = Owner();
  auto* updater = root->CreateChild("Updater")->AddComponent<SchedulesInUpdate>();
  updater->work = [&] { ScheduleEveryRoute(owner); };
  Frames(3);
  ExpectEachRanOnTheNextFrame();
}

TEST_F(FramePromises, WorkScheduledFromDueWorkWaitsForTheNextFrame) {
  auto* owner = Owner();
  plat::Scheduler::Get().Delay(owner, 0, [&] { ScheduleEveryRoute(owner); });
  Frames(3);
  ExpectEachRanOnTheNextFrame();
}

TEST_F(FramePromises, WorkScheduledFromAResumedRoutineWaitsForTheNextFrame) {
  auto* owner = Owner();
  struct Starter {
    static plat::Routine Run(FramePromises* t, plat::Component* owner) {
      co_await plat::NextFrame{};
      t->ScheduleEveryRoute(owner);
    }
  };
  plat::Scheduler::Get().StartRoutine(owner, Starter::Run(this, owner));
  Frames(4);
  ExpectEachRanOnTheNextFrame();
}

// Components that log their hooks; only some have an Update or a LateUpdate of their own.
class Logged : public plat::Component {
 public:
  std::string* log = nullptr;
  char name = '?';
  void Start() override { Note('s'); }
  void Note(char hook) { log->append({name, hook, ' '}); }
};
class Updates : public Logged {
 public:
  void Update() override { Note('u'); }
};
class LateUpdates : public Logged {
 public:
  void LateUpdate() override { Note('l'); }
};
class UpdatesBoth : public Logged {
 public:
  void Update() override { Note('u'); }
  void LateUpdate() override { Note('l'); }
};

// A tree of Logged components and what their hooks noted in one frame.
class FrameHooks : public FrameFixture {
 protected:
  template <class T>
  void Add(plat::Widget* w, char name) {
    auto* c = w->AddComponent<T>();
    c->log = &log;
    c->name = name;
  }
  std::string Frame() {
    log.clear();
    Frames(1);
    return log;
  }
  std::string log;
};

// Each frame every started component gets its Update, then every one its LateUpdate, in tree
// order, with Start right before the first Update; the loop stops visiting the components that
// have neither, however the tree changes around them.
TEST_F(FrameHooks, UpdatesRunInTreeOrderAndOnlyWhereAComponentHasThem) {
  plat::Widget* a = root->CreateChild("A");
  plat::Widget* b = root->CreateChild("B");
  plat::Widget* c = root->CreateChild("C");
  plat::Widget* d = root->CreateChild("D");
  Add<UpdatesBoth>(a, 'a');
  Add<Logged>(b, 'b');
  Add<LateUpdates>(c, 'c');
  Add<Updates>(d, 'd');
  auto& loop = plat::FrameLoop::Get();
  EXPECT_EQ(Frame(), "as au bs cs ds du al cl ");
  EXPECT_EQ(Frame(), "au du al cl ");
  EXPECT_EQ(loop.Updaters(), 2u);
  EXPECT_EQ(loop.LateUpdaters(), 2u);
  EXPECT_EQ(Frame(), "au du al cl ");

  // A new component under B starts and updates in its place in the tree.
  Add<Updates>(b->CreateChild("E"), 'e');
  EXPECT_EQ(Frame(), "au es eu du al cl ");
  EXPECT_EQ(loop.Updaters(), 3u);
  d->SetActive(false);
  c->SetActive(false);
  EXPECT_EQ(Frame(), "au eu al ");
  d->SetActive(true);
  c->SetActive(true);
  b->GetComponent<Logged>()->set_enabled(false);
  EXPECT_EQ(Frame(), "au eu du al cl ");
  b->GetComponent<Logged>()->set_enabled(true);
  EXPECT_EQ(Frame(), "au eu du al cl ");
  EXPECT_EQ(loop.Updaters(), 3u);
  EXPECT_EQ(loop.LateUpdaters(), 2u);
}

// Follow a parent's width: asleep between layout changes.
class FollowsLayout : public Logged {
 public:
  void Update() override {
    Note('u');
    SleepUntilLayoutChanges();
  }
};
class FollowsLayoutLate : public Logged {
 public:
  void LateUpdate() override {
    Note('l');
    SleepLateUntilLayoutChanges();
  }
};

// A component asleep until the layout changes is called again, in its place in the tree, in the
// first pass after any change of a size, pivot, grid or the tree's shape, whenever in the frame
// that change came; a text, colour or position change does not wake it.
TEST_F(FrameHooks, ALayoutSleeperWakesInItsPlaceAfterEveryLayoutChange) {
  plat::Widget* a = root->CreateChild("A");
  plat::Widget* b = root->CreateChild("B");
  plat::Widget* c = root->CreateChild("C");
  Add<UpdatesBoth>(a, 'a');
  Add<FollowsLayout>(b, 'b');
  Add<FollowsLayoutLate>(b, 'd');
  Add<UpdatesBoth>(c, 'c');
  EXPECT_EQ(Frame(), "as au bs bu ds cs cu al dl cl ");
  EXPECT_EQ(Frame(), "au cu al cl ");
  b->SetText("12 : 34");
  b->SetColor({1, 0, 0, 1});
  c->SetLocalPosition(5, 5);
  EXPECT_EQ(Frame(), "au cu al cl ");

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a size", [&] { c->SetSize(50, 50); }},
      {"a pivot", [&] { a->SetPivot({0, 0}); }},
      {"a grid's cells", [&] { c->SetGridCellSize({10, 10}); }},
      {"the tree's shape", [&] { a->CreateChild("E"); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(Frame(), "au bu cu al dl cl ") << what;
    EXPECT_EQ(Frame(), "au cu al cl ") << what;
  }
  // A change made by due work, after the updates of its frame: the late sleeper follows it in
  // that frame, the other one in the next.
  plat::Scheduler::Get().Delay(a->GetComponent<Logged>(), 0, [&] { b->SetSize(1, 1); });
  EXPECT_EQ(Frame(), "au cu al dl cl ");
  EXPECT_EQ(Frame(), "au bu cu al cl ");
  EXPECT_EQ(Frame(), "au cu al cl ");
}

TEST(ToggleGroupPromise, OneToggleStaysOnUnlessSwitchingOffIsAllowed) {
  plat::ToggleGroup group;  // outlives the toggles, which leave it when their widgets go
  plat::Widget root("Root");
  plat::Toggle* t[3];
  int changes = 0;
  for (int i = 0; i < 3; ++i) {
    t[i] = &root.CreateChild(std::string("T").append(std::to_string(i)))->AddToggle();
    t[i]->group = &group;
    group.toggles.push_back(t[i]);
    t[i]->AddListener([&](bool) { ++changes; });
  }
  t[0]->SetIsOn(true);
  t[1]->SetIsOn(true);  // takes over: the first goes off
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_EQ(changes, 3);
  t[1]->SetIsOn(false);  // the only one on stays on
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_EQ(changes, 3);
  group.allowSwitchOff = true;
  t[1]->SetIsOn(false);
  EXPECT_FALSE(t[1]->isOn());
  EXPECT_FALSE(t[0]->isOn() || t[2]->isOn());
}

}  // namespace
