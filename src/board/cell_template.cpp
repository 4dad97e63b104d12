// Clone support of the cell template: each clone gets its own Block pointing at its own widgets.

#include <vector>

#include "board/block.h"
#include "board/hint.h"
#include "board/sudoku_manager.h"

namespace sudoku {

namespace {
using Path = std::vector<int>;  // child indices from the template root

bool PathTo(const plat::Widget* root, const plat::Widget* target, Path& path) {
  if (root == target) return true;
  int live = 0;
  for (int i = 0; i < root->childCount(); ++i) {
    const plat::Widget* c = root->child(i);
    if (c->destroyed()) continue;
    path.push_back(live++);
    if (PathTo(c, target, path)) return true;
    path.pop_back();
  }
  return false;
}

plat::Widget* Follow(plat::Widget* root, const Path& path) {
  for (int i : path) {
    if (!root || i >= root->childCount()) return nullptr;
    root = root->child(i);
  }
  return root;
}

// The widget of `to` that stands where `w` stands below `from`; null when `w` is outside.
plat::Widget* Remap(const plat::Widget& from, plat::Widget& to, plat::Widget* w) {
  if (!w) return nullptr;
  Path path;
  return PathTo(&from, w, path) ? Follow(&to, path) : nullptr;
}

void CopyHints(const plat::Widget& from, plat::Widget& to) {
  if (from.GetComponent<Hint>() && !to.GetComponent<Hint>()) to.AddComponent<Hint>();
  for (int i = 0, j = 0; i < from.childCount(); ++i) {
    if (from.child(i)->destroyed()) continue;
    if (j < to.childCount()) CopyHints(*from.child(i), *to.child(j));
    ++j;
  }
}
}  // namespace

void MakeCellTemplate(plat::Widget* templ) {
  if (!templ) return;
  templ->SetCloneHook([](const plat::Widget& from, plat::Widget& to) {
    CopyHints(from, to);
    const Block* src = from.GetComponent<Block>();
    if (!src) return;
    Block* b = to.AddComponent<Block>();
    b->bg = Remap(from, to, src->bg);
    b->upperBg = Remap(from, to, src->upperBg);
    b->lbl = Remap(from, to, src->lbl);
    b->hintParent = Remap(from, to, src->hintParent);
    for (int d = 0; d < 9; ++d) b->hintLbl[d] = Remap(from, to, src->hintLbl[d]);
    b->btn = Remap(from, to, src->btn);
    b->hint_box = Remap(from, to, src->hint_box);
    b->placeMark = Remap(from, to, src->placeMark);
    b->selectedRing = Remap(from, to, src->selectedRing);
    b->wrongMark = Remap(from, to, src->wrongMark);
    b->clashMark = Remap(from, to, src->clashMark);
  });
}

}  // namespace sudoku
