#pragma once

// The retained-mode widget tree. Every screen element is a Widget: a named node with an
// active flag, children in sibling order (= draw order), a rectangle in design units, a
// colour, and optionally a graphic (box, text, icon), a button, a toggle, a slider, a canvas
// group, a grid layout, a particle effect and attached components.
//
// Coordinates: a widget's local position is where its pivot sits relative to its parent's
// pivot, x to the right and y UP (like a phone UI toolkit). The root's pivot is the centre of
// the screen (platform/screen.h: the 720x1280 reference screen, stretched to the window's
// shape). Screen space (pointer, hit tests, renderer) has its origin at the top-left corner
// with y down.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/geometry.h"

namespace plat {

class Widget;
struct PointerEvent;

// Behaviour attached to a widget. Hooks follow the widget's life: Awake once when attached,
// OnEnable/OnDisable when the widget becomes active/inactive in the hierarchy, Start once before
// the first Update, Update/LateUpdate every frame while active, OnDestroy when destroyed.
class Component {
 public:
  virtual ~Component();
  Widget* widget() const { return widget_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base versions do nothing but note that the component has none of its own, so the frame
  // loop stops calling them; an override must not call them.
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDestroy() {}

  // Pointer events for the widget this component sits on (see Input).
  virtual bool WantsPointer() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // The mouse wheel over the widget: `notches` > 0 away from the player (scroll towards the top).
  virtual void OnScroll(const PointerEvent&, float notches) {}

  // Operations callable by name after a delay (Scheduler::InvokeByName).
  void RegisterInvokable(std::string name, std::function<void()> fn);
  bool InvokeByName(std::string_view name);

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  // Liveness token for pending work owned by this component.
  std::weak_ptr<int> life() const { return life_; }
  bool started() const { return started_; }
  // Counts the wake-ups below: the frame loop gathers its updaters again when it moved.
  static uint64_t UpdateWakes() { return updateWakes_; }

 protected:
  // A component whose Update has nothing to do until something wakes it (a listener waiting for
  // the pointer to go down on it) calls SleepUpdates from its Update: the frame loop then stops
  // calling it. WakeUpdates puts it back in its place among the updaters from the next update
  // pass on: the same frame when woken by the frame's input, the next one when woken later.
  void SleepUpdates() {
    noUpdate_ = true;
    wakeOnLayout_ = false;
  }
  void WakeUpdates() {
    if (!noUpdate_) return;
    noUpdate_ = false;
    wakeOnLayout_ = false;
    ++updateWakes_;
  }
  // A component whose Update only follows the layout (sizes, pivots, grids, the tree's shape)
  // calls SleepUntilLayoutChanges from its Update: the frame loop then calls it again, in its
  // place among the updaters, in the first frame that begins after the layout changed.
  void SleepUntilLayoutChanges() {
    noUpdate_ = true;
    wakeOnLayout_ = true;
  }
  // The same for a LateUpdate that only follows the layout.
  void SleepLateUntilLayoutChanges() {
    noLateUpdate_ = true;
    lateWakeOnLayout_ = true;
  }

 private:
  friend class Widget;
  friend class FrameLoop;
  Widget* widget_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool destroyed_ = false;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  bool wakeOnLayout_ = false;
  bool lateWakeOnLayout_ = false;
  uint32_t order_ = 0;  // place in the tree when the frame loop last gathered the components
  static inline uint64_t updateWakes_ = 0;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

enum class GraphicKind { None, Box, Text, Icon };
enum class TextAlign { Center, Left, Right };

// What the widget draws. A Box is a filled (optionally rounded, optionally bordered) rectangle;
// Text is a label; Icon is a vector icon drawn by the renderer, named by `icon`.
struct Graphic {
  GraphicKind kind = GraphicKind::None;
  float radius = 0;            // corner radius of a Box (design units)
  float borderWidth = 0;       // outline of a Box
  Color borderColor{0, 0, 0, 0};
  std::string icon;            // Icon name, e.g. "pencil", "eraser", "undo"
  float fontSize = 32;         // Text
  bool bold = false;           // Text
  TextAlign align = TextAlign::Center;
  bool raycastTarget = true;   // receives the pointer
  friend bool operator==(const Graphic&, const Graphic&) = default;
};

class Toggle;
class ToggleGroup {
 public:
  std::vector<Toggle*> toggles;
  bool allowSwitchOff = false;
};

struct Button {
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  void RemoveAllListeners() { onClick.clear(); }
};

class Toggle {
 public:
  bool interactable = true;
  ToggleGroup* group = nullptr;
  Widget* owner = nullptr;
  Widget* checkmark = nullptr;      // shown while on
  Widget* targetGraphic = nullptr;  // the swatch/background coloured by screens
  std::vector<std::function<void(bool)>> onValueChanged;
  bool isOn() const { return isOn_; }
  // Sets the state; fires the listeners when it changes (and switches the group's others off).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void AddListener(std::function<void(bool)> fn) { onValueChanged.push_back(std::move(fn)); }

 private:
  bool isOn_ = false;
};

struct Slider {
  float value = 0;     // 0..1
  Widget* fill = nullptr;
};

struct CanvasGroup {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  // A window on its way out: it still covers what lies below and takes the taps there (doing
  // nothing with them) until its fade ends. The keyboard and scripts, which do not double-tap,
  // end the fade at once instead (Input::EndClosingOver).
  bool closing = false;
};

// Lays out the active children in rows of `columns` cells, left to right, top to bottom,
// starting at the top-left corner of the widget's rectangle.
struct GridLayout {
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 3;
};

struct ParticleEffect {
  bool playing = false;
  double startTime = 0;  // game time of Play
  double stopTime = 0;
  Color colorA{1, 0.8f, 0.2f, 1};
  Color colorB{0.3f, 0.7f, 1, 1};
  int count = 80;
  float lifetime = 1.6f;
  float speed = 420;
};

class Widget {
 public:
  explicit Widget(std::string name = "Widget");
  ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  // ---- tree ----
  const std::string& name() const { return name_; }
  void SetName(std::string n);
  Widget* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Widget* child(int i) const { return children_[i].get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  Widget* AddChild(std::unique_ptr<Widget> child);   // appended last
  Widget* CreateChild(std::string name);
  void SetParent(Widget* newParent);                 // moves this node, keeps local values
  // Direct path below this node: "A/B/C", each name a direct child (first match).
  Widget* Find(std::string_view path) const;
  // First node of that name in the subtree (depth first, this node excluded).
  Widget* FindDeep(std::string_view name) const;
  // Script-style path: each name is the first ACTIVE node of that name anywhere below the
  // previous match, depth first, front-most (last drawn) first.
  Widget* FindActivePath(std::string_view path) const;
  Widget* Root();

  // Deep copy of this node (graphic, flags, children, components that can clone themselves),
  // appended as the last child of `parent`.
  Widget* CloneInto(Widget* parent) const;
  // Detaches this node now (and fires OnDisable/OnDestroy); memory is freed at frame end.
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // ---- activation ----
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // ---- geometry (local, y up) ----
  Vec3 localPosition() const { return pos_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalPosition(float x, float y) { SetLocalPosition(Vec3{x, y, pos_.z}); }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s);
  void SetLocalScale(float s) { SetLocalScale(Vec3::All(s)); }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  void SetSize(float w, float h) { SetSize(Vec2{w, h}); }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  // A stretched widget takes its parent's size in each layout pass (a root: the screen's), so
  // a background or a window's backdrop covers whatever the screen's shape.
  bool stretch() const { return stretch_; }
  void SetStretch(bool on);
  // A uniform scale that layouts set (a row of the screen made larger, a column made smaller).
  // It scales like the local scale, which animations own, but is drawn as a finer or coarser
  // pixel grid: text and shapes stay crisp at any size.
  float layoutScale() const { return layoutScale_; }
  void SetLayoutScale(float s);
  // A rule of the design that places this widget and its children (the screen's rows), run in
  // each layout pass before the children are laid out; it should only place and size.
  using LayoutFn = std::function<void(Widget& self)>;
  void SetLayout(LayoutFn fn);
  // Position of the pivot in root coordinates (centre of the screen, y up).
  Vec3 worldPosition() const;
  void SetWorldPosition(Vec3 p);
  // Screen-space rectangle (top-left origin, y down) of this widget after every scale, in
  // design units of the current screen.
  Rect ScreenRect() const;
  // Converts a screen point (design units, y down) into this widget's local coordinates
  // relative to its pivot (y up).
  Vec2 ScreenToLocal(float sx, float sy) const;
  float WorldScaleX() const;
  float WorldScaleY() const;

  // ---- look ----
  Color color() const { return color_; }
  void SetColor(Color c);
  void SetAlpha(float a);
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  const Graphic& graphic() const { return graphic_; }
  Graphic& EditGraphic();  // marks the widget changed
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);
  bool clip() const { return clip_; }
  void SetClip(bool on);

  // ---- behaviours ----
  Button* button() const { return button_.get(); }
  Button& AddButton();
  Toggle* toggle() const { return toggle_.get(); }
  Toggle& AddToggle();
  Slider* slider() const { return slider_.get(); }
  Slider& AddSlider();
  void SetSliderValue(float v);
  CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  CanvasGroup& AddCanvasGroup();
  void SetCanvasAlpha(float a);
  void SetBlocksRaycasts(bool on);
  GridLayout* gridLayout() const { return grid_.get(); }
  GridLayout& AddGridLayout();
  void SetGridCellSize(Vec2 cell);
  ParticleEffect* particles() const { return particles_.get(); }
  ParticleEffect& AddParticles();
  void PlayParticles();
  void StopParticles();

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void AttachComponent(std::unique_ptr<Component> c);

  // Components that must survive a clone register a factory on the template.
  using CloneFn = std::function<void(const Widget& from, Widget& to)>;
  void SetCloneHook(CloneFn fn) { cloneHook_ = std::move(fn); }

  // Layout pass: stretched sizes, the design's layout rules, grids (called by the frame loop
  // before drawing and hit testing).
  void ApplyLayout();

  // True while the widget object exists (its memory is valid and it was not destroyed). Within
  // one frame only: across frames a freed widget's address may belong to a new one; hold a
  // WidgetRef instead.
  static bool IsAlive(const Widget* w);

  // A changed widget bumps the tree's revision; the renderer redraws only after changes.
  static uint64_t Revision() { return revision_; }
  static void Touch() {
    ++revision_;
    ++shape_;
  }
  // Bumped when nodes are added, moved, reordered, (de)activated or destroyed, or components
  // attached or (dis)abled: what the frame loop's list of components to update depends on.
  static uint64_t StructureRevision() { return structure_; }
  static void StructureChanged() {
    ++structure_;
    ++layout_;
    ++shape_;
    ++revision_;
  }
  // Bumped by what grid layouts depend on (structure, sizes, pivots, grid settings), not by a
  // text, colour or alpha: a frame that only changed those (the clock's tick) needs no layout.
  static uint64_t LayoutRevision() { return layout_; }
  // For what the layout depends on outside the tree (the screen's size and insets).
  static void LayoutTouched() {
    ++layout_;
    ++shape_;
    ++revision_;
  }
  // Bumped by every change except a widget's text or colour. Those are logged instead, one
  // revision each, so a renderer can repaint just the widgets whose look changed (the clock's
  // tick) while ShapeRevision stands still.
  static uint64_t ShapeRevision() { return shape_; }
  struct LookChange {
    uint64_t revision;
    const Widget* widget;
  };
  // The latest look changes, oldest first; it covers every revision after `lookLogFrom`.
  static const std::vector<LookChange>& LookLog() { return lookLog_; }
  static uint64_t LookLogFrom() { return lookLogFrom_; }
  // Nodes detached by Destroy are freed here (called at the end of a frame).
  static void FlushGraveyard();

 private:
  void Changed() {
    ++revision_;
    ++shape_;
  }
  void LayoutChanged() {
    ++layout_;
    Changed();
  }
  void LookChanged();
  void NotifyActivation(bool nowActive);
  void NotifyDestroy();
  void CopyInto(Widget& to) const;
  friend class WidgetRef;
  // True while the widget made with this serial number exists and is not destroyed.
  static bool IsAlive(const Widget* w, uint64_t serial);

  uint64_t serial_;  // unique for the run: tells a widget from a later one at the same address
  std::string name_;
  Widget* parent_ = nullptr;
  std::vector<std::unique_ptr<Widget>> children_;
  bool active_ = true;
  bool destroyed_ = false;
  Vec3 pos_{};
  Vec3 scale_{1, 1, 1};
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  bool stretch_ = false;
  float layoutScale_ = 1;
  LayoutFn layoutFn_;
  Color color_{1, 1, 1, 1};
  std::string text_;
  Graphic graphic_;
  int sortOrder_ = 0;
  bool clip_ = false;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Toggle> toggle_;
  std::unique_ptr<Slider> slider_;
  std::unique_ptr<CanvasGroup> canvasGroup_;
  std::unique_ptr<GridLayout> grid_;
  std::unique_ptr<ParticleEffect> particles_;
  std::vector<std::unique_ptr<Component>> components_;
  CloneFn cloneHook_;

  static inline uint64_t revision_ = 1;
  static inline uint64_t structure_ = 1;
  static inline uint64_t layout_ = 1;
  static inline uint64_t shape_ = 1;
  static inline std::vector<LookChange> lookLog_;
  static inline uint64_t lookLogFrom_ = 1;
};

// A widget held across frames: null once that widget is destroyed, also when a new widget has
// since been made at the same address (each widget has its own serial number).
class WidgetRef {
 public:
  WidgetRef() = default;
  WidgetRef(Widget* w) : w_(w), serial_(w ? w->serial_ : 0) {}  // w must be alive
  Widget* get() const { return Widget::IsAlive(w_, serial_) ? w_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  // The same live widget (a stale reference equals nothing).
  bool Is(const Widget* w) const { return w && get() == w; }
  // Whether a widget was given (alive or not), until reset with nullptr.
  bool held() const { return w_ != nullptr; }
  friend bool operator==(const WidgetRef& r, std::nullptr_t) { return !r; }

 private:
  Widget* w_ = nullptr;
  uint64_t serial_ = 0;
};

// Convenience builders used by the screen design.
Widget* MakeBox(Widget* parent, std::string name, Vec2 size, Color color, float radius = 0);
Widget* MakeText(Widget* parent, std::string name, std::string text, float fontSize, Color color,
                 Vec2 size = {200, 60});
Widget* MakeIcon(Widget* parent, std::string name, std::string icon, Vec2 size, Color color);
// Keeps `w` at a point of its parent's rectangle: `anchor` measured from the parent's left and
// bottom edges (0..1, like a pivot) plus `offset` (design units, y up), placed again in each
// layout pass (a strip along the bottom edge, a button in a corner). Not for a widget that moves.
void KeepAt(Widget* w, Vec2 anchor, Vec2 offset = {});

}  // namespace plat
