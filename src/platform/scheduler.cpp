/*
 * Runs delayed calls, heartbeats and coroutines from one frame loop. BeginFrame advances the
 * clocks and the frame number, then RunDue runs what is due. Work is stamped with the frame that
 * asked for it and is held back while that frame lasts. Calls carry a rising sequence number,
 * which orders equal due times and bounds cancellations; routines carry a wake token, which makes
 * outdated wake-ups harmless. Owners are watched through a weak pointer to their life, checked
 * just before their work runs.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "platform/widget.h"

namespace plat {

// The coroutine goes on to its final suspend after this, so Resume finds it done and frees it like
// one that returned.
void Routine::promise_type::unhandled_exception() { LogError("routine stopped by an exception"); }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const { Scheduler::Get().WaitOn(h, seconds, false); }
void WaitRealSeconds::await_suspend(Routine::Handle h) const { Scheduler::Get().WaitOn(h, seconds, true, lazy); }
void NextFrame::await_suspend(Routine::Handle h) const { Scheduler::Get().WaitFrame(h); }

Scheduler& Scheduler::Get() {
  static Scheduler s;
  return s;
}

namespace {
constexpr auto kLaterFirst = std::greater<>{};  // makes the heap's top the earliest entry
}

// Pool and heap grow together unless a freed slot can be reused. The key repeats due and seq, so
// ordering the heap does not touch the larger entries.
void Scheduler::Queue::Push(Entry e) {
  Key key{e.due, e.seq, 0};
  if (freeSlots_.empty()) {
    key.slot = static_cast<uint32_t>(pool_.size());
    pool_.push_back(std::move(e));
  } else {
    key.slot = freeSlots_.back();
    freeSlots_.pop_back();
    pool_[key.slot] = std::move(e);
  }
  heap_.push_back(key);
  std::push_heap(heap_.begin(), heap_.end(), kLaterFirst);
}

// The queue must not be empty. pop_heap moves the earliest key to the back, where its slot can be
// read and removed.
Scheduler::Entry Scheduler::Queue::Pop() {
  std::pop_heap(heap_.begin(), heap_.end(), kLaterFirst);
  uint32_t slot = heap_.back().slot;
  heap_.pop_back();
  Entry e = std::move(pool_[slot]);
  pool_[slot] = Entry{};  // lets go of the call and the owner's life at once
  freeSlots_.push_back(slot);
  return e;
}

void Scheduler::Queue::clear() {
  heap_.clear();
  pool_.clear();
  freeSlots_.clear();
}

// A null name marks an entry that is not a call by name; a routine of 0 marks a call.
void Scheduler::Push(Queue& q, double due, std::function<void()> fn, Component* owner, RoutineId routine,
                     uint64_t token, const std::string* name) {
  q.Push(Entry{due, ++seq_, frame_, std::move(fn), owner, owner ? owner->life() : std::weak_ptr<int>{}, routine, token,
               name != nullptr, name ? *name : std::string()});
}

void Scheduler::Delay(Component* owner, float seconds, std::function<void()> fn, bool realTime) {
  double now = realTime ? realTime_ : gameTime_;
  Push(realTime ? realQueue_ : gameQueue_, now + std::max(0.0f, seconds), std::move(fn), owner, 0, 0);
}

void Scheduler::InvokeByName(Component* owner, const std::string& name, float seconds, Wake wake) {
  if (!owner) return;
  double due = gameTime_ + std::max(0.0f, seconds);
  if (wake == Wake::Lazy)
    AddHeartbeat(owner, name, due);
  else
    Push(gameQueue_, due, nullptr, owner, 0, 0, &name);
}

// Finds or creates the stream of this owner and name, then inserts the call in due order. Calls
// usually arrive in order and are appended. With 1.0 and 2.0 pending, a call due at 1.5 goes
// between them, and a second one due at 1.0 goes after the first, keeping the order of seq.
void Scheduler::AddHeartbeat(Component* owner, const std::string& name, double due) {
  Heartbeat* hb = nullptr;
  for (auto& h : heartbeats_)
    if (h.owner == owner && h.name == name) hb = &h;
  if (hb && hb->life.expired()) {
    // A new component where a destroyed one was: none of the old one's calls run.
    hb->calls.clear();
    // head has to go back with the cleared list, or Pending would subtract it from a smaller size
    // and wrap.
    hb->head = 0;
    hb->lastRunFrame.reset();
    hb->life = owner->life();
  }
  if (!hb) hb = &heartbeats_.emplace_back(Heartbeat{owner, owner->life(), name, {}, 0, std::nullopt});
  Heartbeat::Call call{due, ++seq_, frame_};
  auto& calls = hb->calls;
  if (hb->Pending() == 0 || calls.back().due <= due) {
    calls.push_back(call);
  } else {
    auto later = std::upper_bound(calls.begin() + static_cast<long>(hb->head), calls.end(), due,
                                  [](double d, const Heartbeat::Call& c) { return d < c.due; });
    calls.insert(later, call);
  }
}

void Scheduler::RunByName(Component* owner, const std::string& name, uint64_t seq) {
  for (auto& c : cancelledInvokes_)
    if (c.owner == owner && c.name == name && seq <= c.upToSeq) return;
  if (!owner->InvokeByName(name)) LogError("InvokeByName: no operation named " + name);
}

// Heartbeat streams are emptied on the spot, while queued calls stay in the heap and are skipped
// by RunByName when they come up. If the last number given was 9, calls up to 9 are covered and a
// new request, numbered 10 or more, runs. The record also stops a heartbeat already collected for
// the current frame.
void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
  for (auto& h : heartbeats_)
    if (h.owner == owner && h.name == name) {
      h.calls.clear();
      h.head = 0;
      h.lastRunFrame.reset();
    }
  for (auto& c : cancelledInvokes_)
    if (c.owner == owner && c.name == name) {
      c.upToSeq = seq_;
      return;
    }
  cancelledInvokes_.push_back({owner, name, seq_});
}

RoutineId Scheduler::StartRoutine(Component* owner, Routine r, std::string name) {
  auto h = r.Release();
  if (!h) return 0;
  RoutineId id = nextId_++;
  h.promise().id = id;
  // The state must be stored before the first Resume, because a co_await in the routine looks it
  // up by id. owned is kept apart from life, since the empty life of a routine without owner also
  // counts as expired.
  routines_[id] = RoutineState{h, owner, owner ? owner->life() : std::weak_ptr<int>{}, owner != nullptr,
                               std::move(name), 0};
  Resume(id, 0);
  return id;
}

void Scheduler::Finish(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (std::find(running_.begin(), running_.end(), id) != running_.end()) {
    it->second.killed = true;  // destroyed once it has suspended
    ++it->second.wakeToken;    // and never woken again
    return;
  }
  auto h = it->second.h;
  // Erased before the frame is destroyed: a destructor in it that stops the same id then finds
  // nothing to destroy twice.
  routines_.erase(it);
  if (h) h.destroy();
}

void Scheduler::Resume(RoutineId id, uint64_t token) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  auto& st = it->second;
  if (st.wakeToken != token) return;  // a stale wake-up
  if (st.owned && st.life.expired()) {
    Finish(id);
    return;
  }
  auto h = st.h;
  // A stack, because a routine may start another while it runs. The id is taken off before Finish
  // below, which would otherwise only mark the routine as killed.
  running_.push_back(id);
  h.resume();
  running_.pop_back();
  // Looked up afresh, as routines started in the meantime can rehash the map and invalidate the
  // iterator.
  auto again = routines_.find(id);
  if (again != routines_.end() && (again->second.killed || h.done())) Finish(id);
}

void Scheduler::WaitOn(Routine::Handle h, double seconds, bool real, bool lazy) {
  RoutineId id = h.promise().id;
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // The new token outdates wake-ups from earlier waits. The entry is pushed without an owner
  // because Resume checks the routine's own owner.
  uint64_t token = ++it->second.wakeToken;
  double now = real ? realTime_ : gameTime_;
  Queue& q = !real ? gameQueue_ : lazy ? lazyRealQueue_ : realQueue_;
  Push(q, now + std::max(0.0, seconds), nullptr, nullptr, id, token);
}

void Scheduler::WaitFrame(Routine::Handle h) {
  RoutineId id = h.promise().id;
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  uint64_t token = ++it->second.wakeToken;
  nextFrame_.push_back({id, token, frame_});
}

void Scheduler::StopRoutine(Component* owner, const std::string& name) {
  // Ids are collected first, because Finish erases from the map being walked.
  std::vector<RoutineId> ids;
  for (auto& [id, st] : routines_)
    if (st.owner == owner && st.name == name) ids.push_back(id);
  for (auto id : ids) Finish(id);
}

void Scheduler::StopRoutine(RoutineId id) { Finish(id); }

void Scheduler::StopAllRoutines(Component* owner) {
  std::vector<RoutineId> ids;
  for (auto& [id, st] : routines_)
    if (st.owner == owner) ids.push_back(id);
  for (auto id : ids) Finish(id);
}

// True for a suspended routine too, and for one stopped from within its own run until it next
// suspends.
bool Scheduler::IsRunning(RoutineId id) const { return routines_.count(id) != 0; }

void Scheduler::BeginFrame(double dtGame, double dtReal) {
  ++frame_;
  dt_ = dtGame;
  gameTime_ += dtGame;
  realTime_ += dtReal;
}

void Scheduler::RunQueue(Queue& q, double now) {
  // Entries pushed while running carry the current frame and wait for the next one.
  // Frame times are sums of 1/60 s steps; a wait of exactly N frames must not slip to N+1
  // because of rounding in that sum.
  constexpr double kSlack = 1e-7;
  std::vector<Entry> later;
  while (!q.empty() && q.NextDue() <= now + kSlack) {
    Entry e = q.Pop();
    if (e.frame >= frame_) {
      later.push_back(std::move(e));
      continue;
    }
    if (e.routine) {
      Resume(e.routine, e.wakeToken);
    } else {
      // The owner is tested first: a call that belongs to nobody has an empty life, which would
      // read as expired.
      if (e.owner && e.life.expired()) continue;
      if (e.byName) {
        RunByName(e.owner, e.name, e.seq);
      } else if (e.fn) {
        e.fn();
      }
    }
  }
  // Put back only after the loop, which would otherwise pop the same due entries without end. They
  // keep their seq and so their order.
  for (auto& e : later) q.Push(std::move(e));
}

void Scheduler::RunDue() {
  // Routines waiting one frame resume first, in the order they waited.
  // A routine that began waiting during this frame resumes on the next one.
  auto waiting = std::move(nextFrame_);
  // A moved-from vector has no promised content, and the routines resumed below append their new
  // waits here.
  nextFrame_.clear();
  for (const auto& w : waiting) {
    if (w.frame >= frame_)
      nextFrame_.push_back(w);
    else
      Resume(w.id, w.token);
  }
  RunQueue(gameQueue_, gameTime_);
  RunHeartbeats(gameTime_);
  RunQueue(realQueue_, realTime_);
  RunQueue(lazyRealQueue_, realTime_);
  // Cancellations only matter while something is still pending.
  if (!cancelledInvokes_.empty() && PendingCount() == 0) cancelledInvokes_.clear();
}

// First picks at most one call from each stream, then runs the picks in due order across streams.
// Take calls due at 1.0, 1.1 and 1.2, requested in frames 5, 6 and 7, with now at 1.15: the first
// stands for two, head moves to the third, and lastRunFrame becomes 6. As 7 follows 6, the next
// frame runs the stream even if 1.2 is not reached.
void Scheduler::RunHeartbeats(double now) {
  constexpr double kSlack = 1e-7;  // as in RunQueue
  dueHeartbeats_.clear();
  bool dead = false;
  for (size_t i = 0; i < heartbeats_.size(); ++i) {
    Heartbeat& hb = heartbeats_[i];
    if (hb.life.expired()) {
      dead = true;
      continue;
    }
    auto& calls = hb.calls;
    size_t end = hb.head;
    while (end < calls.size() && calls[end].due <= now + kSlack) ++end;
    // Of the calls due, those requested in this frame wait for the next one; the earliest of
    // the others stands for all of them.
    size_t keep = end;
    std::optional<Heartbeat::Call> first;
    std::optional<uint64_t> latestFrame;
    // Walking backwards leaves the earliest runnable call in first, and packs the calls of this
    // frame against end without changing their order.
    for (size_t k = end; k-- > hb.head;) {
      Heartbeat::Call call = calls[k];
      if (call.frame >= frame_) {
        calls[--keep] = call;
      } else {
        first = call;
        latestFrame = std::max(latestFrame.value_or(0), call.frame);
      }
    }
    hb.head = keep;
    if (first) {
      dueHeartbeats_.push_back({first->due, first->seq, i});
      hb.lastRunFrame = latestFrame;
    } else if (hb.Between() && calls[hb.head].frame < frame_) {
      // head stays put: this run fills a gap, and the call itself is still pending for its due
      // time.
      dueHeartbeats_.push_back({calls[hb.head].due, calls[hb.head].seq, i});
    }
    // Run calls are cut off in bulk, once they are more than 64 and over half of the list, so the
    // cost of moving the rest is spread over many frames.
    if (hb.head > 64 && hb.head * 2 > calls.size()) {
      calls.erase(calls.begin(), calls.begin() + static_cast<long>(hb.head));
      hb.head = 0;
    }
  }
  std::sort(dueHeartbeats_.begin(), dueHeartbeats_.end(), [](const DueHeartbeat& a, const DueHeartbeat& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (const DueHeartbeat& d : dueHeartbeats_) {
    // A call may start streams (moving them) or cancel a later one of this frame: its owner
    // and name are copied out first.
    const Heartbeat& hb = heartbeats_[d.stream];
    // An earlier call in this loop may have destroyed the owner.
    if (hb.life.expired()) continue;
    Component* owner = hb.owner;
    std::string name = hb.name;
    RunByName(owner, name, d.seq);
  }
  // Dead streams go last, because the collected picks refer to streams by position.
  if (dead)
    heartbeats_.erase(std::remove_if(heartbeats_.begin(), heartbeats_.end(),
                                     [](const Heartbeat& hb) { return hb.life.expired(); }),
                      heartbeats_.end());
}

// Cancelled calls in the queues still count until they come due; routines waiting for the next
// frame do not count.
size_t Scheduler::PendingCount() const {
  size_t n = gameQueue_.size() + realQueue_.size() + lazyRealQueue_.size();
  for (const auto& hb : heartbeats_) n += hb.Pending();
  return n;
}

// Work already overdue gives 0, and 1e9 stands for nothing to wait for. Game-time waits are
// counted one for one as real seconds.
double Scheduler::RealSecondsUntilNextDue() const {
  double best = 1e9;
  if (!nextFrame_.empty()) return 0;
  if (!realQueue_.empty()) best = std::min(best, realQueue_.NextDue() - realTime_);
  if (!gameQueue_.empty()) best = std::min(best, gameQueue_.NextDue() - gameTime_);
  return std::max(0.0, best);
}

// Clocks and counters keep their values, so an id handed out earlier cannot match a routine
// started later. Coroutine frames are destroyed by hand, as the states hold bare handles.
void Scheduler::Reset() {
  gameQueue_.clear();
  heartbeats_.clear();
  realQueue_.clear();
  lazyRealQueue_.clear();
  for (auto& [id, st] : routines_)
    if (st.h) st.h.destroy();
  routines_.clear();
  nextFrame_.clear();
  cancelledInvokes_.clear();
}

}  // namespace plat
