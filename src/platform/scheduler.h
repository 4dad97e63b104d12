#pragma once

// One game thread, one frame loop. The scheduler owns game time and real time, one-shot
// delayed calls, calls by name after a delay, and routines (C++20 coroutines) that wait
// game-time seconds, real-time seconds or one frame.
//
//   plat::Routine Blink(Widget* w) {
//     w->SetActive(false);
//     co_await plat::WaitSeconds{0.5f};
//     w->SetActive(true);
//   }
//   Scheduler::Get().StartRoutine(this, Blink(w), "Blink");
//
// A routine runs synchronously up to its first co_await when started. Work scheduled during a
// frame never runs inside that same frame: a delay of 0 runs on the next frame.
// Pending work is owned by a component and dropped when that component is destroyed; it is
// NOT cancelled when the component's widget is merely deactivated.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class Component;

class Routine {
 public:
  struct promise_type {
    uint64_t id = 0;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;
  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() {
    auto h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

// Awaitables for routines.
struct WaitSeconds {  // game-time seconds
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {  // real-time seconds, not affected by game-time scaling
  float seconds;
  // A lazy wait does not wake an idle window loop: it ends on the first frame after it is due,
  // whenever input or other work brings one (a clock that stands need not tick the loop).
  bool lazy = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

using RoutineId = uint64_t;

class Scheduler {
 public:
  static Scheduler& Get();

  // One-shot call after `seconds` of game time (or real time), owned by `owner` (may be null).
  void Delay(Component* owner, float seconds, std::function<void()> fn, bool realTime = false);
  // Whether a pending call may wake an idle window loop. A call that its owner requests anew
  // on every frame (a heartbeat) need not: it runs on the first frame after it is due, and an
  // idle loop does not spin for it. Heartbeats of one owner and name that fall due in the same
  // frame run once: they stand for frames the loop slept through (after a second at the
  // display rate, an idle frame would otherwise run sixty of each). The other way round, the
  // calls requested in two frames in a row stand for every frame between their due times, so
  // a heartbeat asked for on every frame runs on every frame once due, also where the frames
  // it was asked in came late or far apart (a busy machine, an idle sleep).
  enum class Wake { Loop, Lazy };
  // Calls the owner's operation registered under `name` (Component::RegisterInvokable).
  void InvokeByName(Component* owner, const std::string& name, float seconds, Wake wake = Wake::Loop);
  void CancelInvoke(Component* owner, const std::string& name);

  // Starts a routine; it runs at once up to its first wait. A name lets it be stopped by name.
  RoutineId StartRoutine(Component* owner, Routine r, std::string name = {});
  void StopRoutine(Component* owner, const std::string& name);
  void StopRoutine(RoutineId id);
  void StopAllRoutines(Component* owner);
  bool IsRunning(RoutineId id) const;

  // ---- frame loop ----
  // Advances the clocks for a new frame.
  void BeginFrame(double dtGame, double dtReal);
  // Runs the delayed calls and resumes the routines that are due in this frame.
  void RunDue();

  double GameTime() const { return gameTime_; }
  double RealTime() const { return realTime_; }
  float DeltaTime() const { return static_cast<float>(dt_); }
  uint64_t Frame() const { return frame_; }
  // Seconds of real time until the next delayed work is due that wakes an idle loop (a large
  // value when none; heartbeats and lazy waits do not count).
  double RealSecondsUntilNextDue() const;
  size_t PendingCount() const;
  bool HasFrameWaiters() const { return !nextFrame_.empty(); }

  // Drops every pending call and routine (tests, screen reloads).
  void Reset();

 private:
  friend struct WaitSeconds;
  friend struct WaitRealSeconds;
  friend struct NextFrame;

  struct Entry {
    double due;
    uint64_t seq;
    uint64_t frame;  // frame in which it was scheduled
    // A call, a call by name of the owner's operation, or a routine resumption.
    std::function<void()> fn;
    Component* owner;  // null: nobody's, never dropped
    std::weak_ptr<int> life;  // the owner's
    RoutineId routine;  // 0 = call
    uint64_t wakeToken;
    bool byName;  // calls the owner's operation `name`
    std::string name;
  };
  struct RoutineState {
    Routine::Handle h;
    Component* owner;
    std::weak_ptr<int> life;
    bool owned;
    std::string name;
    uint64_t wakeToken = 0;
    bool killed = false;
  };
  // Pending entries, earliest due first and in the order they were scheduled among equals. The
  // entries sit in a pool and a binary heap orders small keys to them, so taking one out moves
  // a key a few times and the entry once, however many wait.
  class Queue {
   public:
    void Push(Entry e);
    Entry Pop();  // the earliest
    bool empty() const { return heap_.empty(); }
    size_t size() const { return heap_.size(); }
    double NextDue() const { return heap_.front().due; }
    void clear();

   private:
    struct Key {
      double due;
      uint64_t seq;
      uint32_t slot;  // in pool_
      bool operator>(const Key& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    std::vector<Key> heap_;
    std::vector<Entry> pool_;
    std::vector<uint32_t> freeSlots_;
  };

  void Push(Queue& q, double due, std::function<void()> fn, Component* owner, RoutineId routine, uint64_t token,
            const std::string* name = nullptr);
  // Calls the owner's operation `name`, unless a cancellation covers the call numbered `seq`.
  void RunByName(Component* owner, const std::string& name, uint64_t seq);
  // Heartbeats, one stream per owner and name: the due times of the calls requested and not
  // run yet, in order. The calls of a stream that fall due in one frame run once, so the first
  // frames after a minute of play at the display rate step over a second's worth of calls in
  // each stream instead of taking thousands out of a queue one by one.
  struct Heartbeat {
    struct Call {
      double due;
      uint64_t seq;
      uint64_t frame;  // frame in which it was requested
    };
    Component* owner;
    std::weak_ptr<int> life;  // the owner's
    std::string name;
    std::vector<Call> calls;  // by due time, then seq; those before `head` have run
    size_t head = 0;
    std::optional<uint64_t> lastRunFrame;  // the frame in which the latest call run was requested
    // Whether the next call follows the latest one run from the frame after it: the frames
    // between their due times are the frames between those two.
    bool Between() const {
      return lastRunFrame && head < calls.size() && calls[head].frame == *lastRunFrame + 1;
    }
    size_t Pending() const { return calls.size() - head; }
  };
  void AddHeartbeat(Component* owner, const std::string& name, double due);
  void RunHeartbeats(double now);
  std::vector<Heartbeat> heartbeats_;
  struct DueHeartbeat {
    double due;
    uint64_t seq;
    size_t stream;
  };
  std::vector<DueHeartbeat> dueHeartbeats_;  // this frame's, earliest first
  void WaitOn(Routine::Handle h, double seconds, bool real, bool lazy = false);
  void WaitFrame(Routine::Handle h);
  void Resume(RoutineId id, uint64_t token);
  void Finish(RoutineId id);
  void RunQueue(Queue& q, double now);

  Queue gameQueue_, realQueue_;
  Queue lazyRealQueue_;  // real-time waits that do not wake an idle loop
  std::unordered_map<RoutineId, RoutineState> routines_;
  struct FrameWaiter {
    RoutineId id;
    uint64_t token;
    uint64_t frame;  // frame in which it began to wait
  };
  std::vector<FrameWaiter> nextFrame_;
  std::vector<RoutineId> running_;
  struct Cancelled {
    Component* owner;
    std::string name;
    uint64_t upToSeq;
  };
  std::vector<Cancelled> cancelledInvokes_;
  double gameTime_ = 0, realTime_ = 0, dt_ = 0;
  uint64_t frame_ = 0, seq_ = 0;
  RoutineId nextId_ = 1;
};

}  // namespace plat
