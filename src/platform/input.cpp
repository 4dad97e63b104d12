/*
 * Queues pointer, wheel and key events as they arrive and replays them in order when Dispatch
 * runs. A pointer or wheel event is hit-tested from front to back, then climbs from the widget
 * found to the nearest ancestor that handles input. A press stores that handler in pressed_ and
 * hovered_, and the release clicks it only when it lands on the same handler. TapNow sends a press
 * and a release down the same path without the queue, then puts the real finger's state back.
 */
#include "platform/input.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/tweener.h"
#include "platform/widget.h"

namespace plat {

Input& Input::Get() {
  static Input i;
  return i;
}

void Input::PointerDown(float x, float y) { queue_.push_back({Event::Down, {x, y}, {}}); }
void Input::PointerMove(float x, float y) { queue_.push_back({Event::Move, {x, y}, {}}); }
void Input::PointerUp(float x, float y) { queue_.push_back({Event::Up, {x, y}, {}}); }
void Input::KeyDown(const std::string& key) { queue_.push_back({Event::Key, {}, key}); }
void Input::Wheel(float x, float y, float notches) { queue_.push_back({Event::Wheel, {x, y}, {}, notches}); }

namespace {

// Children in front-most-first order: the reverse of the draw order (sort order, then index).
void FrontToBack(const Widget* node, std::vector<Widget*>& out) {
  out.clear();
  for (int i = 0; i < node->childCount(); ++i) out.push_back(node->child(i));
  // The sort is stable so that equal orders keep their index order, which the reversal then turns
  // round. Children A, B, C with orders 0, 1, 0 sort to A, C, B and come out as B, C, A.
  std::stable_sort(out.begin(), out.end(), [](Widget* a, Widget* b) { return a->sortOrder() < b->sortOrder(); });
  std::reverse(out.begin(), out.end());
}

Widget* HitRec(Widget* node, float x, float y) {
  if (!node->activeSelf() || node->destroyed()) return nullptr;
  // A group that lets raycasts through drops its whole subtree, so the touch falls to whatever
  // lies behind it.
  if (auto* cg = node->canvasGroup(); cg && !cg->blocksRaycasts) return nullptr;
  Rect r = node->ScreenRect();
  // Only a clipping node limits its children to its own rectangle; otherwise a child that sticks
  // out can still be hit.
  if (node->clip() && !r.Contains(x, y)) return nullptr;
  std::vector<Widget*> kids;
  FrontToBack(node, kids);
  for (Widget* c : kids)
    if (Widget* hit = HitRec(c, x, y)) return hit;
  const Graphic& g = node->graphic();
  if (g.kind != GraphicKind::None && g.raycastTarget && r.Contains(x, y)) return node;
  return nullptr;
}

// The interactable flags are not looked at here: a disabled button still counts as the handler, so
// it absorbs the touch instead of passing it to its parent.
bool IsHandler(const Widget* w) {
  if (w->button() || w->toggle() || w->slider()) return true;
  for (auto& c : w->components())
    if (c->enabled() && c->WantsPointer()) return true;
  return false;
}

Widget* HandlerOf(Widget* hit) {
  for (Widget* w = hit; w; w = w->parent())
    if (IsHandler(w)) return w;
  return nullptr;
}

bool Interactable(const Widget* w) {
  for (const Widget* p = w; p; p = p->parent())
    if (auto* cg = p->canvasGroup(); cg && !cg->interactable) return false;
  return true;
}

template <class F>
void ForComponents(Widget* w, F f) {
  // The list is gathered before the first call, so a callback that adds a component does not
  // disturb the walk over components().
  std::vector<Component*> list;
  for (auto& c : w->components())
    if (c->enabled()) list.push_back(c.get());
  for (auto* c : list) f(c);
}

}  // namespace

Widget* Input::HitTest(Widget* root, float x, float y) { return HitRec(root, x, y); }

Input::Reach Input::ReachAtCentre(Widget* root, Widget* w) {
  auto within = [](const Widget* node, const Widget* ancestor) {
    for (; node; node = node->parent())
      if (node == ancestor) return true;
    return false;
  };
  Rect r = w->ScreenRect();
  Reach reach;
  reach.point = {r.x + r.w / 2, r.y + r.h / 2};
  reach.hit = HitRec(root, reach.point.x, reach.point.y);
  Vec2 screen = Screen::Size();
  reach.onScreen = reach.point.x >= 0 && reach.point.x < screen.x && reach.point.y >= 0 && reach.point.y < screen.y;
  reach.reachable = reach.onScreen && reach.hit && (within(reach.hit, w) || within(w, reach.hit));
  return reach;
}

bool Input::InClosingWindow(const Widget* w) {
  for (; w; w = w->parent())
    if (auto* cg = w->canvasGroup(); cg && cg->closing) return true;
  return false;
}

bool Input::EndClosingOver(Widget* hit) {
  for (Widget* w = hit; w; w = w->parent())
    if (auto* cg = w->canvasGroup(); cg && cg->closing) {
      Tweener::Get().Kill(w, true);
      return true;
    }
  return false;
}

Input::Reach Input::ReachPastClosing(Widget* root, Widget* w) {
  Reach reach = ReachAtCentre(root, w);
  // The first hit is stale once the fade has ended, so the test runs again. It does so once: a
  // second closing window on top would still block.
  if (!reach.reachable && EndClosingOver(reach.hit)) reach = ReachAtCentre(root, w);
  return reach;
}

void Input::Dispatch(Widget* root) {
  backThisFrame_ = false;
  keysThisFrame_.clear();
  eventsThisFrame_ = !queue_.empty();
  // The queue is emptied before any handler runs, so an event queued by a handler waits for the
  // next Dispatch.
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) {
    if (e.kind == Event::Key) {
      if (e.key != "back")
        keysThisFrame_.push_back(e.key);
      else if (!backTaker_ || !backTaker_())
        backThisFrame_ = true;
      continue;
    }
    Handle(root, e);
  }
}

void Input::TapNow(Widget* root, Vec2 at) {
  if (!root) return;
  eventsThisFrame_ = true;
  // A finger already on the screen stays down where it was.
  Vec2 pointer = pointer_;
  bool held = held_;
  WidgetRef pressed = pressed_;
  WidgetRef hovered = hovered_;
  Handle(root, {Event::Down, at, {}});
  Handle(root, {Event::Up, at, {}});
  pointer_ = pointer;
  held_ = held;
  pressed_ = pressed;
  hovered_ = hovered;
}

void Input::Handle(Widget* root, const Event& e) {
  // An earlier event's callbacks may have changed the tree, and the hit test reads screen
  // rectangles, so layout comes first.
  root->ApplyLayout();
  Widget* handler = HandlerOf(HitRec(root, e.pos.x, e.pos.y));
  PointerEvent pe{e.pos, handler};
  if (e.kind == Event::Wheel) {  // the wheel does not move the finger
    if (handler) ForComponents(handler, [&](Component* c) { c->OnScroll(pe, e.notches); });
    return;
  }
  pointer_ = e.pos;
  if (e.kind == Event::Down)
    PointerDown(handler, pe);
  else if (e.kind == Event::Move)
    PointerMove(handler, pe);
  else if (e.kind == Event::Up)
    PointerUp(handler, pe);
}

void Input::PointerDown(Widget* handler, const PointerEvent& pe) {
  held_ = true;
  ++presses_;
  if (Widget* hovered = hovered_.get(); hovered != handler) {
    if (hovered) ForComponents(hovered, [&](Component* c) { c->OnPointerExit(pe); });
    hovered_ = handler;
    if (handler) ForComponents(handler, [&](Component* c) { c->OnPointerEnter(pe); });
  }
  pressed_ = handler;
  if (handler) ForComponents(handler, [&](Component* c) { c->OnPointerDown(pe); });
}

void Input::PointerMove(Widget* handler, const PointerEvent& pe) {
  // Leaving sends the exit once, and coming back sends no new enter. pressed_ is untouched, so
  // press on A, drag off, drag back and release still clicks A.
  if (Widget* hovered = hovered_.get(); held_ && hovered && hovered != handler) {
    ForComponents(hovered, [&](Component* c) { c->OnPointerExit(pe); });
    hovered_ = nullptr;
  }
}

namespace {
// A release over the widget that was pressed: its button's listeners, its toggle, then its
// components' clicks. The widget is checked again after each step: a listener may destroy it.
void Click(const WidgetRef& pressedRef, const PointerEvent& pe) {
  Widget* pressed = pressedRef.get();
  if (auto* b = pressed->button(); b && b->interactable) {
    // Iterates over a copy, because a listener may change onClick or destroy the button during the
    // loop.
    auto listeners = b->onClick;
    for (auto& fn : listeners) fn();
  }
  if (!pressedRef) return;
  if (auto* t = pressed->toggle(); t && t->interactable) t->SetIsOn(!t->isOn());
  if (pressedRef) ForComponents(pressed, [&](Component* c) { c->OnPointerClick(pe); });
}
}  // namespace

void Input::PointerUp(Widget* handler, const PointerEvent& pe) {
  held_ = false;
  WidgetRef pressedRef = pressed_;
  // Cleared before the callbacks, which therefore see the press as over; the local reference
  // carries the widget through the rest.
  pressed_ = nullptr;
  if (Widget* pressed = pressedRef.get()) {
    ForComponents(pressed, [&](Component* c) { c->OnPointerUp(pe); });
    // OnPointerUp goes to the pressed widget wherever the finger lifts, but a click also needs the
    // same handler, an active widget and interactable groups all the way up, judged at release
    // rather than at press.
    if (pressedRef.Is(handler) && pressed->activeInHierarchy() && Interactable(pressed)) Click(pressedRef, pe);
  }
  if (Widget* hovered = hovered_.get()) ForComponents(hovered, [&](Component* c) { c->OnPointerExit(pe); });
  hovered_ = nullptr;
}

void Input::EndFrame() {}

// Drops the press and hover without sending exit or up callbacks. The pointer position, the press
// count and the back key taker stay.
void Input::Reset() {
  queue_.clear();
  pressed_ = hovered_ = nullptr;
  held_ = false;
  backThisFrame_ = false;
  keysThisFrame_.clear();
}

}  // namespace plat
