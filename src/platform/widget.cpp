/*
 * Keeps a tree of widgets in which a parent owns its children, and carries activation,
 * destruction, cloning and layout through it. Destroy notifies the subtree and parks it in a
 * graveyard; the memory goes when FlushGraveyard runs. A registry of live addresses and serial
 * numbers lets holders of raw pointers ask whether a widget still exists. Setters skip equal
 * values and otherwise report what kind of change happened: structure, layout, look or other.
 * ApplyLayout then runs from parent to child, since children take sizes and positions from their
 * parent.
 */
#include "platform/widget.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/tweener.h"

namespace plat {

namespace {
// Every widget in memory, with its serial number.
std::unordered_map<const Widget*, uint64_t>& LiveSet() {
  static std::unordered_map<const Widget*, uint64_t> s;
  return s;
}
// Serials start at 1 and are not reused, so a new widget at a freed widget's address can be told
// from the old one.
uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}
// Destroyed widgets taken from their parents wait here, so a method still running on one keeps
// valid memory until FlushGraveyard.
std::vector<std::unique_ptr<Widget>>& Graveyard() {
  static std::vector<std::unique_ptr<Widget>> g;
  return g;
}
}  // namespace

// ---------------- Component ----------------

Component::~Component() = default;

void Component::RegisterInvokable(std::string name, std::function<void()> fn) {
  // A name is held once: registering it again replaces its function in place.
  for (auto& [n, f] : invokables_)
    if (n == name) {
      f = std::move(fn);
      return;
    }
  invokables_.emplace_back(std::move(name), std::move(fn));
}

bool Component::InvokeByName(std::string_view name) {
  for (auto& [n, f] : invokables_)
    if (n == name) {
      auto fn = f;  // the call may re-register
      fn();
      return true;
    }
  return false;
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Widget::StructureChanged();
  // On an inactive widget only the flag changes; NotifyActivation reads it when the widget is next
  // activated.
  if (widget_ && widget_->activeInHierarchy()) {
    if (on)
      OnEnable();
    else
      OnDisable();
  }
}

// ---------------- Toggle ----------------

void Toggle::SetIsOnWithoutNotify(bool on) {
  // Skips both the listeners and the group's rule, so the caller answers for the group's state.
  if (isOn_ == on) return;
  isOn_ = on;
  if (checkmark) checkmark->SetActive(on);
  Widget::Touch();
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  if (!on && group && !group->allowSwitchOff) {
    bool anyOther = false;
    for (auto* t : group->toggles)
      if (t != this && t->isOn_) anyOther = true;
    if (!anyOther) return;  // a group keeps one toggle on
  }
  // This toggle goes on before the others go off, or the rule above would refuse to switch off the
  // last one. With A on, B.SetIsOn(true) sets B, then A finds B on and may go off; A's listeners
  // hear false before B's hear true.
  SetIsOnWithoutNotify(on);
  if (on && group)
    for (auto* t : group->toggles)
      if (t != this && t->isOn_) t->SetIsOn(false);
  // A copy, since a listener may add or remove listeners during the loop.
  auto listeners = onValueChanged;
  for (auto& fn : listeners) fn(on);
}

// ---------------- Widget ----------------

Widget::Widget(std::string name) : serial_(NextSerial()), name_(std::move(name)) { LiveSet()[this] = serial_; }

// The address is looked up before the widget is read, because `w` may point to freed memory.
bool Widget::IsAlive(const Widget* w) { return w && LiveSet().count(w) && !w->destroyed_; }

// Also false when another widget now lives at the same address: its serial differs.
bool Widget::IsAlive(const Widget* w, uint64_t serial) {
  if (!w) return false;
  auto it = LiveSet().find(w);
  return it != LiveSet().end() && it->second == serial && !w->destroyed_;
}

Widget::~Widget() {
  // A tree freed without Destroy (the end of the run, a test fixture) still tells its
  // components, so that class-wide references to them are cleared and nothing dangles.
  if (!destroyed_) NotifyDestroy();
  LiveSet().erase(this);
  // The group holds plain pointers to its toggles, so this one must leave the list before it is
  // freed. The group itself must still exist at this point.
  if (toggle_ && toggle_->group) {
    auto& v = toggle_->group->toggles;
    v.erase(std::remove(v.begin(), v.end(), toggle_.get()), v.end());
  }
}

void Widget::SetName(std::string n) {
  name_ = std::move(n);
  Changed();
}

int Widget::SiblingIndex() const {
  if (!parent_) return 0;
  for (int i = 0; i < parent_->childCount(); ++i)
    if (parent_->children_[i].get() == this) return i;
  // A root and a first child both give 0.
  return 0;
}

void Widget::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  int cur = SiblingIndex();
  // The index is the final position, counted after the widget has left its old place: in A B C D,
  // moving A to 2 first leaves B C D, then gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
  if (cur == index) return;
  auto node = std::move(v[cur]);
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, std::move(node));
  StructureChanged();
}

void Widget::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

Widget* Widget::AddChild(std::unique_ptr<Widget> child) {
  Widget* raw = child.get();
  bool wasActive = raw->activeInHierarchy();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  bool nowActive = raw->activeInHierarchy();
  // Hooks run only when attaching changes the effective state. An active child put under an
  // inactive parent gets OnDisable; under an active parent it gets nothing, as its components were
  // enabled when they were attached.
  if (wasActive != nowActive) raw->NotifyActivation(nowActive);
  StructureChanged();
  return raw;
}

Widget* Widget::CreateChild(std::string name) { return AddChild(std::make_unique<Widget>(std::move(name))); }

void Widget::SetParent(Widget* newParent) {
  // A root stays put, as no parent holds the owning pointer to move. The local position is kept,
  // so the widget may shift on the screen under its new parent.
  if (!parent_ || newParent == parent_ || !newParent) return;
  bool wasActive = activeInHierarchy();
  auto& v = parent_->children_;
  auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
  // Takes ownership before the old slot is erased; erasing it while it still owned the widget
  // would free `this`.
  std::unique_ptr<Widget> self = std::move(*it);
  v.erase(it);
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) NotifyActivation(nowActive);
  StructureChanged();
}

namespace {
// Follows a path of names separated by '/': `step` goes from the node reached so far by one
// part (null: no such node).
template <class Step>
Widget* FollowPath(const Widget* from, std::string_view path, Step step) {
  const Widget* cur = from;
  // For "menu/ok" the parts are [0, 4) and, from start 5, "ok". An empty path still takes one
  // step, with an empty part.
  for (size_t start = 0;;) {
    size_t slash = path.find('/', start);
    cur = step(cur, path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (!cur || slash == std::string_view::npos) return const_cast<Widget*>(cur);
    start = slash + 1;
  }
}
}  // namespace

// Each part must name a direct child; inactive children count, and the first match in sibling
// order wins.
Widget* Widget::Find(std::string_view path) const {
  return FollowPath(this, path, [](const Widget* cur, std::string_view part) -> const Widget* {
    for (auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) return c.get();
    return nullptr;
  });
}

// An earlier child's whole subtree is searched before a later child, so a deep match can win over
// a direct one.
Widget* Widget::FindDeep(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (auto* f = c->FindDeep(name)) return f;
  }
  return nullptr;
}

namespace {
// Depth first, front-most first: children are visited last-drawn first.
Widget* FindActiveBelow(const Widget* node, std::string_view name) {
  for (int i = node->childCount() - 1; i >= 0; --i) {
    Widget* c = node->child(i);
    // An inactive child hides its whole subtree from the search; the starting node's own state is
    // not checked.
    if (c->destroyed() || !c->activeSelf()) continue;
    if (c->name() == name) return c;
    if (auto* f = FindActiveBelow(c, name)) return f;
  }
  return nullptr;
}
}  // namespace

Widget* Widget::FindActivePath(std::string_view path) const {
  // A part may match at any depth below the previous one, and an empty part stays where it is.
  // There is no going back: for "a/b" the front-most active "a" is taken, and if it has no "b" the
  // result is null even when another "a" has one.
  return FollowPath(this, path, [](const Widget* cur, std::string_view part) -> const Widget* {
    return part.empty() ? cur : FindActiveBelow(cur, part);
  });
}

Widget* Widget::Root() {
  Widget* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

// Copies this widget's own state only. Children and toggle references are CloneInto's work;
// components are not copied, and the clone hook can set up what the copy needs.
void Widget::CopyInto(Widget& to) const {
  to.name_ = name_;
  to.active_ = active_;
  to.pos_ = pos_;
  to.scale_ = scale_;
  to.size_ = size_;
  to.pivot_ = pivot_;
  to.stretch_ = stretch_;
  to.layoutScale_ = layoutScale_;
  to.layoutFn_ = layoutFn_;
  to.color_ = color_;
  to.text_ = text_;
  to.graphic_ = graphic_;
  to.sortOrder_ = sortOrder_;
  to.clip_ = clip_;
  if (button_) {
    to.button_ = std::make_unique<Button>();
    to.button_->interactable = button_->interactable;  // listeners are per instance
  }
  if (slider_) to.slider_ = std::make_unique<Slider>(*slider_);
  if (canvasGroup_) to.canvasGroup_ = std::make_unique<CanvasGroup>(*canvasGroup_);
  if (grid_) to.grid_ = std::make_unique<GridLayout>(*grid_);
  if (particles_) {
    to.particles_ = std::make_unique<ParticleEffect>(*particles_);
    // The copy starts at rest even when the original's effect is running.
    to.particles_->playing = false;
  }
  if (toggle_) {
    to.toggle_ = std::make_unique<Toggle>();
    to.toggle_->interactable = toggle_->interactable;
    to.toggle_->owner = &to;
    to.toggle_->SetIsOnWithoutNotify(toggle_->isOn());
  }
  to.cloneHook_ = cloneHook_;
}

Widget* Widget::CloneInto(Widget* parent) const {
  // Maps each original to its copy, for the toggle references and the hooks below.
  std::unordered_map<const Widget*, Widget*> map;
  std::function<std::unique_ptr<Widget>(const Widget&)> copy = [&](const Widget& from) {
    auto to = std::make_unique<Widget>();
    from.CopyInto(*to);
    map[&from] = to.get();
    for (auto& c : from.children_) {
      if (c->destroyed_) continue;
      auto cc = copy(*c);
      cc->parent_ = to.get();
      to->children_.push_back(std::move(cc));
    }
    return to;
  };
  auto root = copy(*this);
  // Re-point toggle references that stay inside the copied subtree.
  for (auto& [from, to] : map) {
    if (from->toggle_ && to->toggle_) {
      // Only targets found in the map are set, so a reference leading out of the subtree is not
      // carried over to the copy.
      if (auto it = map.find(from->toggle_->checkmark); it != map.end()) to->toggle_->checkmark = it->second;
      if (auto it = map.find(from->toggle_->targetGraphic); it != map.end())
        to->toggle_->targetGraphic = it->second;
    }
  }
  // Active state of the new subtree is decided by its new parent: mark the whole copy
  // inactive for the attach notification, then run the hooks, then attach.
  Widget* raw = root.get();
  std::function<void(const Widget&)> hooks = [&](const Widget& from) {
    if (from.cloneHook_) from.cloneHook_(from, *map[&from]);
    for (auto& c : from.children_)
      if (!c->destroyed_) hooks(*c);
  };
  bool wantActive = raw->active_;
  raw->active_ = false;
  parent->AddChild(std::move(root));
  // Hooks run with the copy already under its parent but still inactive: a component they attach
  // gets Awake at once, and OnEnable only from the SetActive below, when the whole copy is set up.
  hooks(*this);
  raw->SetActive(wantActive);
  return raw;
}

void Widget::NotifyDestroy() {
  // Children are told before their parent, so a component's OnDestroy runs after those of the
  // widgets below it.
  for (auto& c : children_) c->NotifyDestroy();
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    // Set before the call, so that a component is not told twice if destruction comes round again.
    c->destroyed_ = true;
    c->OnDestroy();
    c->life_.reset();
  }
  // Cancels without completing, so no tween callback runs for a widget that is going away.
  Tweener::Get().Kill(this, false);
  destroyed_ = true;
  StructureChanged();
}

void Widget::Destroy() {
  if (destroyed_) return;
  // Must come before NotifyDestroy: NotifyActivation passes over destroyed components, so they
  // would miss their OnDisable.
  if (activeInHierarchy()) NotifyActivation(false);
  NotifyDestroy();
  if (parent_) {
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
    if (it != v.end()) {
      // The graveyard takes ownership before the slot is erased, which keeps `this` valid for the
      // rest of the method. A widget without a parent stays with whoever owns it.
      Graveyard().push_back(std::move(*it));
      v.erase(it);
    }
    parent_ = nullptr;
  }
  Changed();
}

void Widget::FlushGraveyard() {
  // The list is moved out first, so a widget destroyed by one of these destructors lands in the
  // fresh graveyard and not in the list being freed. Call this when no method of a destroyed
  // widget is still running.
  auto dead = std::move(Graveyard());
  Graveyard().clear();
  dead.clear();
}

bool Widget::activeInHierarchy() const {
  for (const Widget* w = this; w; w = w->parent_)
    if (!w->active_) return false;
  return !destroyed_;
}

void Widget::NotifyActivation(bool nowActive) {
  // Parents are told first when enabling, children first when disabling.
  if (nowActive) {
    // Loops go by index because a hook may append components or children, which would invalidate
    // iterators. Children whose own flag is off are passed over, as their state does not change
    // with their parent's.
    for (size_t i = 0; i < components_.size(); ++i) {
      auto* c = components_[i].get();
      if (c->enabled_ && !c->destroyed_) c->OnEnable();
    }
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->active_) children_[i]->NotifyActivation(true);
  } else {
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->active_) children_[i]->NotifyActivation(false);
    for (size_t i = 0; i < components_.size(); ++i) {
      auto* c = components_[i].get();
      if (c->enabled_ && !c->destroyed_) c->OnDisable();
    }
  }
}

void Widget::SetActive(bool on) {
  if (active_ == on) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  // The flag changes before the hooks run, so activeInHierarchy gives them the new state. Under an
  // inactive parent only the flag is kept, and the hooks wait until the parent is activated.
  active_ = on;
  StructureChanged();
  if (parentActive && !destroyed_) NotifyActivation(on);
}

void Widget::SetLocalPosition(Vec3 p) {
  if (pos_ == p) return;
  pos_ = p;
  Changed();
}

void Widget::SetLocalScale(Vec3 s) {
  if (scale_ == s) return;
  scale_ = s;
  Changed();
}

void Widget::SetSize(Vec2 s) {
  if (size_ == s) return;
  size_ = s;
  // Size and pivot ask for a new layout, unlike position and scale, because grids, stretched
  // children and KeepAt compute from them.
  LayoutChanged();
}

void Widget::SetPivot(Vec2 p) {
  if (pivot_ == p) return;
  pivot_ = p;
  LayoutChanged();
}

void Widget::SetStretch(bool on) {
  if (stretch_ == on) return;
  stretch_ = on;
  LayoutChanged();
}

void Widget::SetLayoutScale(float s) {
  if (layoutScale_ == s) return;
  layoutScale_ = s;
  LayoutChanged();
}

void Widget::SetLayout(LayoutFn fn) {
  layoutFn_ = std::move(fn);
  LayoutChanged();
}

float Widget::WorldScaleX() const {
  float s = 1;
  // Multiplies both scales from this widget up to the root: a scale of 0.5 under a parent with
  // layout scale 2 gives 1.
  for (const Widget* w = this; w; w = w->parent_) s *= w->scale_.x * w->layoutScale_;
  return s;
}

float Widget::WorldScaleY() const {
  float s = 1;
  for (const Widget* w = this; w; w = w->parent_) s *= w->scale_.y * w->layoutScale_;
  return s;
}

Vec3 Widget::worldPosition() const {
  if (!parent_) return pos_;
  Vec3 pw = parent_->worldPosition();
  float sx = parent_->WorldScaleX(), sy = parent_->WorldScaleY();
  // The offset is scaled by the ancestors, not by the widget's own scale; z is simply added. A
  // child at x 10 under a parent at 100 with scale 2 is at 120.
  return {pw.x + pos_.x * sx, pw.y + pos_.y * sy, pw.z + pos_.z};
}

void Widget::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Vec3 pw = parent_->worldPosition();
  float sx = parent_->WorldScaleX(), sy = parent_->WorldScaleY();
  // The inverse of worldPosition. On an axis with scale 0 no local value can reach the target, so
  // 0 is used instead of a division by zero.
  SetLocalPosition(Vec3{sx != 0 ? (p.x - pw.x) / sx : 0, sy != 0 ? (p.y - pw.y) / sy : 0, p.z - pw.z});
}

Rect Widget::ScreenRect() const {
  Vec3 wp = worldPosition();
  float sx = WorldScaleX(), sy = WorldScaleY();
  float w = size_.x * sx, h = size_.y * sy;
  // Left edge and top edge in root coordinates (y up), then flip into screen space.
  float left = wp.x - pivot_.x * w;
  float top = wp.y + (1 - pivot_.y) * h;
  Vec2 screen = Screen::Size();
  // The world origin is the screen's centre. On a 1000 x 2000 screen, a 200 x 100 widget at the
  // origin with a centred pivot has left -100 and top 50, which gives the corner (400, 950).
  return Rect{left + screen.x / 2, screen.y / 2 - top, w, h};
}

Vec2 Widget::ScreenToLocal(float sx, float sy) const {
  Vec3 wp = worldPosition();
  float kx = WorldScaleX(), ky = WorldScaleY();
  Vec2 screen = Screen::Size();
  float rx = sx - screen.x / 2, ry = screen.y / 2 - sy;
  // The result is relative to the pivot, y up, in the widget's unscaled units. In ScreenRect's
  // example the screen point (500, 950) gives (0, 50), the middle of the top edge.
  return Vec2{kx != 0 ? (rx - wp.x) / kx : 0, ky != 0 ? (ry - wp.y) / ky : 0};
}

void Widget::LookChanged() {
  constexpr size_t kLogSize = 512;
  if (lookLog_.size() >= kLogSize) {
    // Dropping half at once spares a shift of the whole log at each further change. The log then
    // covers the changes after lookLogFrom_: if the first entry kept has revision 257, that is
    // 256.
    lookLog_.erase(lookLog_.begin(), lookLog_.begin() + kLogSize / 2);
    lookLogFrom_ = lookLog_.front().revision - 1;
  }
  lookLog_.push_back({++revision_, this});
}

void Widget::SetColor(Color c) {
  if (color_ == c) return;
  color_ = c;
  LookChanged();
}

void Widget::SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }

void Widget::SetText(std::string t) {
  if (text_ == t) return;
  text_ = std::move(t);
  LookChanged();
}

Graphic& Widget::EditGraphic() {
  // Reported before the caller writes, since writes through the reference cannot be seen here.
  // Call this again for a later edit instead of keeping the reference.
  Changed();
  return graphic_;
}

void Widget::SetSortOrder(int order) {
  if (sortOrder_ == order) return;
  sortOrder_ = order;
  Changed();
}

void Widget::SetClip(bool on) {
  if (clip_ == on) return;
  clip_ = on;
  Changed();
}

Button& Widget::AddButton() {
  // Calling this again returns the same button with its listeners; the other Add methods for parts
  // keep an existing part likewise.
  if (!button_) button_ = std::make_unique<Button>();
  return *button_;
}

Toggle& Widget::AddToggle() {
  if (!toggle_) {
    toggle_ = std::make_unique<Toggle>();
    toggle_->owner = this;
  }
  return *toggle_;
}

Slider& Widget::AddSlider() {
  if (!slider_) slider_ = std::make_unique<Slider>();
  return *slider_;
}

void Widget::SetSliderValue(float v) {
  auto& s = AddSlider();
  if (s.value == v) return;
  s.value = v;
  Changed();
}

CanvasGroup& Widget::AddCanvasGroup() {
  if (!canvasGroup_) canvasGroup_ = std::make_unique<CanvasGroup>();
  return *canvasGroup_;
}

void Widget::SetCanvasAlpha(float a) {
  auto& g = AddCanvasGroup();
  if (g.alpha == a) return;
  g.alpha = a;
  Changed();
}

void Widget::SetBlocksRaycasts(bool on) {
  auto& g = AddCanvasGroup();
  g.blocksRaycasts = on;
  Changed();
}

GridLayout& Widget::AddGridLayout() {
  if (!grid_) {
    grid_ = std::make_unique<GridLayout>();
    LayoutChanged();  // the builder sets it up through the reference (later: SetGridCellSize)
  }
  return *grid_;
}

void Widget::SetGridCellSize(Vec2 cell) {
  auto& g = AddGridLayout();
  if (g.cellSize == cell) return;
  g.cellSize = cell;
  LayoutChanged();
}

ParticleEffect& Widget::AddParticles() {
  if (!particles_) {
    particles_ = std::make_unique<ParticleEffect>();
    StructureChanged();
  }
  return *particles_;
}

void Widget::PlayParticles() {
  auto& p = AddParticles();
  // Playing a running effect restarts it from the current game time and clears the earlier stop
  // time.
  p.playing = true;
  p.startTime = Scheduler::Get().GameTime();
  p.stopTime = 0;
  Changed();
}

void Widget::StopParticles() {
  auto& p = AddParticles();
  // A second stop keeps the time of the first.
  if (!p.playing) return;
  p.playing = false;
  p.stopTime = Scheduler::Get().GameTime();
  Changed();
}

void Widget::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->widget_ = this;
  components_.push_back(std::move(c));
  StructureChanged();
  // Awake runs even on an inactive widget, after widget_ is set so that it can use it. OnEnable
  // follows only if widget and component are both active; otherwise a later activation brings it.
  raw->Awake();
  if (activeInHierarchy() && raw->enabled_) raw->OnEnable();
}

void Widget::ApplyLayout() {
  // A window waiting hidden keeps its size with the screen's, so it opens at the right size.
  if (stretch_) SetSize(parent_ ? parent_->size_ : Screen::Size());
  if (!active_) return;
  // The layout function runs after the stretch, so it sees the new size, and before the grid, so
  // it may still change the grid's cells.
  if (layoutFn_) layoutFn_(*this);
  if (grid_) {
    const auto& g = *grid_;
    int col = 0, row = 0;
    // Cells are placed from the top-left corner of this rectangle, in local coordinates.
    float left = -pivot_.x * size_.x;
    float top = (1 - pivot_.y) * size_.y;
    for (auto& c : children_) {
      // Hidden children take no cell, so those after them close up.
      if (!c->active_ || c->destroyed_) continue;
      // With size 200 x 200, a centred pivot, cells of 50 and spacing 10, the second cell's centre
      // is x = -100 + 60 + 25 = -15, y = 100 - 25 = 75.
      float cx = left + col * (g.cellSize.x + g.spacing.x) + g.cellSize.x / 2;
      float cy = top - row * (g.cellSize.y + g.spacing.y) - g.cellSize.y / 2;
      c->SetSize(g.cellSize);
      Vec2 pv = c->pivot_;
      // Moves from the cell's centre to the child's pivot: in that example a pivot x of 0 gives
      // -15 - 25 = -40.
      c->SetLocalPosition(Vec3{cx + (pv.x - 0.5f) * g.cellSize.x, cy + (pv.y - 0.5f) * g.cellSize.y, c->pos_.z});
      // A column count below 1 is taken as 1.
      if (++col >= std::max(1, g.columns)) {
        col = 0;
        ++row;
      }
    }
  }
  // Last, because children read this widget's final size. A child's own layout function therefore
  // runs after the grid has placed it and can move it again.
  for (auto& c : children_) c->ApplyLayout();
}

void KeepAt(Widget* w, Vec2 anchor, Vec2 offset) {
  // Takes the widget's single layout function, replacing an earlier one, so the position is worked
  // out anew at each layout.
  w->SetLayout([anchor, offset](Widget& self) {
    Widget* p = self.parent();
    if (!p) return;
    Vec2 ps = p->size(), pp = p->pivot();
    // The anchor is a share of the parent's size from its bottom left. For a 400 x 300 parent with
    // a centred pivot, anchor (1, 1) and offset (-20, -20) give (180, 130).
    self.SetLocalPosition((anchor.x - pp.x) * ps.x + offset.x, (anchor.y - pp.y) * ps.y + offset.y);
  });
}

Widget* MakeBox(Widget* parent, std::string name, Vec2 size, Color color, float radius) {
  Widget* w = parent->CreateChild(std::move(name));
  w->SetSize(size);
  w->SetColor(color);
  auto& g = w->EditGraphic();
  g.kind = GraphicKind::Box;
  g.radius = radius;
  return w;
}

Widget* MakeText(Widget* parent, std::string name, std::string text, float fontSize, Color color, Vec2 size) {
  Widget* w = parent->CreateChild(std::move(name));
  w->SetSize(size);
  w->SetColor(color);
  w->SetText(std::move(text));
  auto& g = w->EditGraphic();
  g.kind = GraphicKind::Text;
  g.fontSize = fontSize;
  // Text is no raycast target, so it does not take the hit from the widget it labels; MakeIcon
  // does the same.
  g.raycastTarget = false;
  return w;
}

Widget* MakeIcon(Widget* parent, std::string name, std::string icon, Vec2 size, Color color) {
  Widget* w = parent->CreateChild(std::move(name));
  w->SetSize(size);
  w->SetColor(color);
  auto& g = w->EditGraphic();
  g.kind = GraphicKind::Icon;
  g.icon = std::move(icon);
  g.raycastTarget = false;
  return w;
}

}  // namespace plat
