#include "screens/screen_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "board/block.h"
#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "ui/stack_manager.h"

namespace sudoku {

namespace {

std::string Digits(const Notes& notes) {
  std::string out;
  for (int d = 0; d < 9; ++d) {
    if (!notes[d]) continue;
    if (!out.empty()) out += ' ';
    out += static_cast<char>('1' + d);
  }
  return out;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  const std::string sep = plat::Tr("reader_sep");
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += sep;
    out += p;
  }
  return out;
}

// The count in a mistakes counter ("2/3": 2, "2": 2), -1 when there is none.
int MistakeCount(const std::string& counter, int* limit) {
  char* end = nullptr;
  long n = std::strtol(counter.c_str(), &end, 10);
  if (end == counter.c_str()) return -1;
  *limit = *end == '/' ? static_cast<int>(std::strtol(end + 1, nullptr, 10)) : 0;
  return static_cast<int>(n);
}

}  // namespace

std::string CellLabel(int index, const CellFacts& cell) {
  std::vector<std::string> parts{
      plat::FillIn(plat::Tr("reader_cell"), {{"row", std::to_string(index / 9 + 1)}, {"col", std::to_string(index % 9 + 1)}})};
  if (cell.num == 0) {
    parts.push_back(plat::Tr("reader_empty"));
    if (std::string notes = Digits(cell.notes); !notes.empty())
      parts.push_back(plat::FillIn(plat::Tr("reader_notes"), {{"digits", notes}}));
    return Join(parts);
  }
  parts.push_back(std::to_string(cell.num));
  if (cell.given) parts.push_back(plat::Tr("reader_given"));
  if (cell.wrong) parts.push_back(plat::Tr("reader_wrong"));
  if (cell.clash) parts.push_back(plat::Tr("reader_clash"));
  return Join(parts);
}

namespace {

// The board's change: one digit placed or erased, one cell's notes, or how many cells changed.
void SayBoard(const ReaderView& before, const ReaderView& after, std::vector<std::string>& said) {
  bool newBoard = false;
  std::vector<int> digits, notes;
  for (int i = 0; i < 81; ++i) {
    const CellFacts &was = before.cells[i], &is = after.cells[i];
    newBoard = newBoard || was.given != is.given;
    if (was.num != is.num)
      digits.push_back(i);
    else if (was.notes != is.notes)
      notes.push_back(i);
  }
  if (newBoard) {
    said.push_back(plat::Tr("reader_new_board"));
  } else if (digits.size() + notes.size() > 1) {
    said.push_back(plat::FillIn(plat::Tr("reader_cells_changed"), {{"count", std::to_string(digits.size() + notes.size())}}));
  } else if (digits.size() == 1) {
    const CellFacts& is = after.cells[digits[0]];
    if (is.num == 0)
      said.push_back(plat::FillIn(plat::Tr("reader_erased"), {{"digit", std::to_string(before.cells[digits[0]].num)}}));
    else
      said.push_back(Join({plat::FillIn(plat::Tr("reader_placed"), {{"digit", std::to_string(is.num)}}),
                           is.wrong ? plat::Tr("reader_wrong") : std::string()}));
  } else if (notes.size() == 1) {
    std::string d = Digits(after.cells[notes[0]].notes);
    said.push_back(d.empty() ? plat::Tr("reader_no_notes") : plat::FillIn(plat::Tr("reader_notes_now"), {{"digits", d}}));
  }
}

// One more mistake: "Mistake 2 of 3", or "Mistake 2" without the limit.
void SayMistake(const ReaderView& before, const ReaderView& after, std::vector<std::string>& said) {
  int limit = 0, unused = 0;
  const int count = MistakeCount(after.mistakes, &limit), was = MistakeCount(before.mistakes, &unused);
  if (count <= 0 || was < 0 || count <= was) return;
  said.push_back(limit > 0 ? plat::FillIn(plat::Tr("reader_mistake_of"),
                                          {{"count", std::to_string(count)}, {"limit", std::to_string(limit)}})
                           : plat::FillIn(plat::Tr("reader_mistake"), {{"count", std::to_string(count)}}));
}

}  // namespace

std::vector<std::string> SayChanges(const ReaderView& before, const ReaderView& after) {
  std::vector<std::string> said;
  // A window that came to the front, or showed its title only now (after its own animation).
  if (!after.window.empty() && !after.title.empty() && (after.window != before.window || after.title != before.title))
    said.push_back(after.title);
  if (before.board && after.board) SayBoard(before, after, said);
  SayMistake(before, after, said);
  for (const auto& notice : after.notices) {
    if (notice.second.empty()) continue;
    auto old = std::find_if(before.notices.begin(), before.notices.end(),
                            [&](const auto& n) { return n.first == notice.first; });
    if (old == before.notices.end() || old->second != notice.second) said.push_back(notice.second);
  }
  return said;
}

namespace {

// What one look gathers, walking the tree once.
class Looker {
 public:
  explicit Looker(plat::Widget* root) : root_(root) {}

  ReaderView Look() {
    FindWindow();
    NumberParts(root_);
    std::string path;
    Walk(root_, 0, false, root_, path, windowAt_ == nullptr);
    view_.window = window_;
    if (windowAt_) {
      // The window in front alone is within reach (it may lie in a part of its own or in a frame).
      std::erase_if(view_.items, [&](const ReaderItem& i) { return !Inside(i.widget.get(), windowAt_); });
      std::string term = plat::CallOr(ScreenReader::links.WindowTitle, std::string(), window_);
      if (!title_.empty())
        view_.title = title_;
      else if (!term.empty())
        view_.title = plat::Tr(term);
      for (const ReaderItem& i : view_.items)
        if (i.kind == ReaderItem::Kind::Text && view_.title.empty()) view_.title = i.label;
    } else {
      AddBoard();
    }
    if (!boardAt_ || !view_.board) std::erase_if(view_.items, [](const ReaderItem& i) { return i.kind == ReaderItem::Kind::Board; });
    view_.accent = CurrentTheme().darkColor;
    return std::move(view_);
  }

 private:
  static bool Inside(const plat::Widget* w, const plat::Widget* ancestor) {
    for (; w; w = w->parent())
      if (w == ancestor) return true;
    return false;
  }

  // The window registered last, when it is on the screen (one closing is no longer registered).
  void FindWindow() {
    window_ = StackManager::Instance ? StackManager::Instance->Peek() : std::string();
    plat::Widget* w = window_.empty() ? nullptr : root_->FindDeep(window_);
    if (w && w->activeInHierarchy()) {
      windowAt_ = w;
      for (const plat::Widget* p = w; p; p = p->parent()) windowPath_.push_back(p);
    } else {
      window_.clear();
    }
  }

  // Shown, once its parents are (a faded canvas group hides what it holds).
  static bool Shows(const plat::Widget* w) {
    const plat::CanvasGroup* g = w->canvasGroup();
    return w->activeSelf() && !(g && g->alpha <= 0.01f);
  }

  // The parts in the order they are drawn (a later one covers an earlier one): by sort order,
  // then as siblings stand.
  void NumberParts(const plat::Widget* w) {
    if (!w->activeSelf()) return;
    if (PartOf(w) == w) {
      order_.emplace(w, order_.size());
      return;
    }
    std::vector<const plat::Widget*> kids;
    kids.reserve(static_cast<size_t>(w->childCount()));
    for (int i = 0; i < w->childCount(); ++i) kids.push_back(w->child(i));
    std::stable_sort(kids.begin(), kids.end(), [](auto* a, auto* b) { return a->sortOrder() < b->sortOrder(); });
    for (const plat::Widget* k : kids) NumberParts(k);
  }

  // The part of the screen a widget lies in: below the screen itself (Root/Screen/GameScreen/
  // PART), or below the layers over it (Root/Overlay/PART).
  static const plat::Widget* PartOf(const plat::Widget* w) {
    std::array<const plat::Widget*, 64> up{};  // up[n - 1] is the root
    size_t n = 0;
    for (const plat::Widget* p = w; p && n < up.size(); p = p->parent()) up[n++] = p;
    if (n >= 4 && up[n - 2]->name() == "Screen") return up[n - 4];
    return n >= 3 ? up[n - 3] : up[0];
  }
  bool UnderPersistent(const plat::Widget* part) const {
    return part->parent() && part->parent()->name() == "Persistent";
  }

  // Whether a part drawn after `part` covers the middle of `r` (a finger there would touch
  // `hit`). Nothing is asked while a window is in front: only what lies in it is told.
  bool Covered(const plat::Rect& r, const plat::Widget* part) {
    if (windowAt_) return false;
    return CoveredBy(plat::Input::HitTest(root_, r.x + r.w / 2, r.y + r.h / 2), part);
  }
  bool CoveredBy(const plat::Widget* hit, const plat::Widget* part) {
    if (!hit || windowAt_) return false;
    const plat::Widget* over = PartOf(hit);
    if (over == part || UnderPersistent(over)) return false;  // the fade between screens covers nothing for long
    auto a = order_.find(part), b = order_.find(over);
    return a != order_.end() && b != order_.end() && b->second > a->second;
  }

  bool OnScreen(const plat::Rect& r) const {
    plat::Vec2 s = plat::Screen::Size();
    return !r.Empty() && r.x + r.w / 2 >= 0 && r.y + r.h / 2 >= 0 && r.x + r.w / 2 <= s.x && r.y + r.h / 2 <= s.y;
  }

  plat::Rect Pixels(plat::Rect r) const {
    float k = plat::Screen::PixelScale();
    return {r.x * k, r.y * k, r.w * k, r.h * k};
  }

  // The texts a control shows, its label first.
  static void TextsOf(const plat::Widget* w, std::vector<std::string>& out, bool labelFirst) {
    if (!w->activeSelf()) return;
    if (w->graphic().kind == plat::GraphicKind::Text && !w->text().empty()) {
      if (labelFirst && w->name() == "Label")
        out.insert(out.begin(), w->text());
      else
        out.push_back(w->text());
    }
    for (int i = 0; i < w->childCount(); ++i) TextsOf(w->child(i), out, labelFirst);
  }

  std::string Key(const std::string& path) {
    int& seen = keys_[path];
    return ++seen > 1 ? path + "#" + std::to_string(seen) : path;
  }

  void AddControl(plat::Widget* w, const plat::Widget* part, const std::string& path) {
    plat::Rect r = w->ScreenRect();
    if (!OnScreen(r)) return;
    const plat::Input::Reach reach = plat::Input::ReachAtCentre(root_, w);
    if (!reach.reachable && CoveredBy(reach.hit, part)) return;
    std::vector<std::string> texts;
    TextsOf(w, texts, true);
    std::string visible = Join(texts);
    ReaderItem item;
    item.kind = w->toggle() ? ReaderItem::Kind::Toggle : ReaderItem::Kind::Button;
    item.key = Key(path);
    // (Empty when neither the control nor the design names it: a fault the tests find.)
    item.label = ScreenReader::NameOf(*w, visible);
    item.part = part->name();
    bool interactable = w->toggle() ? w->toggle()->interactable : w->button()->interactable;
    item.enabled = interactable && reach.reachable;
    if (item.label.empty() && !item.enabled) return;  // a blank that takes no tap (a calendar's empty day)
    item.on = w->toggle() && w->toggle()->isOn();
    item.rect = Pixels(r);
    item.widget = w;
    view_.items.push_back(std::move(item));
  }

  void AddText(plat::Widget* w, const plat::Widget* part, const std::string& path) {
    plat::Rect r = w->ScreenRect();
    if (w->color().a <= 0.01f || !OnScreen(r) || Covered(r, part)) return;
    ReaderItem item;
    item.key = Key(path);
    item.label = w->text();
    item.part = part->name();
    item.rect = Pixels(r);
    item.widget = w;
    if (windowAt_ && w->name() == "Title" && title_.empty() && Inside(w, windowAt_)) title_ = w->text();
    if (plat::CallOr(ScreenReader::links.IsNotice, false, *w)) view_.notices.emplace_back(item.key, item.label);
    view_.items.push_back(std::move(item));
  }

  // Down the tree with the path of names so far, the part it is in (the screen's children, or
  // the layers' over it) and whether it lies in the window in front (with no window, all does).
  void Walk(plat::Widget* w, int depth, bool underScreen, const plat::Widget* part, std::string& path, bool inWindow) {
    if (!Shows(w)) return;
    inWindow = inWindow || w == windowAt_;
    // Outside the window in front nothing is told: only the way down to it is walked.
    if (!inWindow && std::find(windowPath_.begin(), windowPath_.end(), w) == windowPath_.end()) return;
    const size_t pathLength = path.size();
    path.append(path.empty() ? "" : "/").append(w->name());
    if (depth == 1) underScreen = w->name() == "Screen";
    if (depth <= (underScreen ? 3 : 2)) part = w;
    if (w->name() == "Board" && SudokuManager::intance && w == SudokuManager::intance->rt) {
      ReaderItem item;
      item.kind = ReaderItem::Kind::Board;
      item.key = "board";
      item.part = part->name();
      item.rect = Pixels(w->ScreenRect());
      view_.items.push_back(item);
      boardAt_ = w;
    } else if (w->button() || w->toggle()) {
      AddControl(w, part, path);  // its texts are its name
    } else {
      if (w->graphic().kind == plat::GraphicKind::Text && !w->text().empty()) AddText(w, part, path);
      for (int i = 0; i < w->childCount(); ++i) Walk(w->child(i), depth + 1, underScreen, part, path, inWindow);
    }
    path.resize(pathLength);
  }

  void AddBoard() {
    SudokuManager* board = SudokuManager::intance;
    if (!board || board->blocks.size() != 81 || !boardAt_) return;
    const Block* chosen = board->CurrentSelected();
    int selected = chosen ? chosen->index : -1;
    Block* probe = board->blocks[chosen ? selected : 40];
    if (!probe->btn || !plat::Input::ReachAtCentre(root_, probe->btn).reachable) return;
    view_.board = true;
    view_.selected = selected;
    for (int i = 0; i < 81; ++i) {
      const Block* b = board->blocks[i];
      CellFacts& c = view_.cells[i];
      c.num = b->num;
      c.given = b->num != 0 && !b->canEdit;
      c.wrong = b->wrongMark && b->wrongMark->activeSelf();
      c.clash = b->clashMark && b->clashMark->activeSelf();
      if (b->num == 0) c.notes = b->hintNum;
      if (b->btn) view_.cellRects[i] = Pixels(b->btn->ScreenRect());
    }
    if (board->wrongText) view_.mistakes = board->wrongText->text();
  }

  plat::Widget* root_;
  ReaderView view_;
  std::string window_, title_;
  const plat::Widget* windowAt_ = nullptr;
  std::vector<const plat::Widget*> windowPath_;  // the window and its parents
  const plat::Widget* boardAt_ = nullptr;
  std::map<const plat::Widget*, size_t> order_;
  std::map<std::string, int> keys_;
};

}  // namespace

bool ScreenReader::Stale() const {
  return !looked_ || plat::Widget::Revision() != revision_ || plat::Localization::Get().language() != language_;
}

bool ScreenReader::Look(plat::Widget* root) {
  if (!root || !Stale()) return false;
  const std::string& language = plat::Localization::Get().language();
  revision_ = plat::Widget::Revision();
  language_ = language;
  ReaderView next = Looker(root).Look();
  if (looked_) {
    for (std::string& s : SayChanges(view_, next)) said_.push_back(std::move(s));
  }
  bool changed = !looked_ || !(next == view_);
  looked_ = true;
  view_ = std::move(next);
  return changed || !said_.empty();
}

std::vector<std::string> ScreenReader::TakeSaid() { return std::exchange(said_, {}); }

plat::Widget* ScreenReader::Find(const ReaderView& view, const std::string& key) {
  if (key.rfind("cell:", 0) == 0) {
    int i = std::atoi(key.c_str() + 5);
    SudokuManager* board = SudokuManager::intance;
    if (!view.board || !board || board->blocks.size() != 81 || i < 0 || i > 80) return nullptr;
    return board->blocks[i]->btn;
  }
  for (const ReaderItem& item : view.items)
    if (item.key == key) return item.widget.get();
  return nullptr;
}

bool ScreenReader::Press(plat::Widget* root, const ReaderView& view, const std::string& key) {
  plat::Widget* w = root ? Find(view, key) : nullptr;
  if (!w) return false;
  // As the keyboard does: a window on its way out ends its fade at once, it does not take the tap.
  auto reach = plat::Input::ReachPastClosing(root, w);
  if (!reach.reachable) return false;
  plat::Input::Get().PointerDown(reach.point.x, reach.point.y);
  plat::Input::Get().PointerUp(reach.point.x, reach.point.y);
  return true;
}

std::string ScreenReader::NameOf(const plat::Widget& control, const std::string& visible) {
  const std::string term = plat::CallOr(links.NameOf, std::string(), control);
  const std::string text = term.empty() ? std::string() : plat::Tr(term);
  // A name with the control's own text in it, or one for a control that shows no text.
  if (text.empty() || (!visible.empty() && text.find("{text}") == std::string::npos)) return visible;
  const std::string& n = control.name();
  size_t digits = n.size();
  while (digits > 0 && n[digits - 1] >= '0' && n[digits - 1] <= '9') --digits;
  return plat::FillIn(text, {{"text", visible}, {"n", n.substr(digits)}});
}

std::string ScreenReader::PartLabel(const std::string& part) {
  std::string term = plat::CallOr(links.PartName, std::string(), part);
  return term.empty() ? std::string() : plat::Tr(term);
}

}  // namespace sudoku
