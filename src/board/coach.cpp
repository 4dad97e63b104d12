#include "board/coach.h"

#include <algorithm>
#include <any>

#include "board/block.h"
#include "board/coach_text.h"
#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "platform/localization.h"
#include "platform/scheduler.h"
#include "platform/text_metrics.h"
#include "state/game_manager.h"
#include "ui/utils.h"

namespace sudoku {
namespace {

const char* NameOf(Coach::MarkKind kind) {
  using MarkKind = Coach::MarkKind;
  switch (kind) {
    case MarkKind::House:
      return "CoachHouse";
    case MarkKind::Pattern:
      return "CoachPattern";
    case MarkKind::Remove:
      return "CoachRemove";
    case MarkKind::Place:
      return "CoachPlace";
  }
  return "";
}

plat::Rect Union(const plat::Rect& a, const plat::Rect& b) {
  if (a.Empty()) return b;
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001B3ull; }

std::string Tr(const std::string& term) { return plat::Tr(term); }

// A house as the JSON form writes it: "row 3", "column 7", "box 5".
std::string HouseKey(int unit) {
  const char* kind = unit < 9 ? "row " : unit < 18 ? "column " : "box ";
  return kind + std::to_string(unit % 9 + 1);
}

}  // namespace

bool Coach::Playable() const {
  return board && board->blocks.size() == 81 && !GameManager::IsGamePause && !IsComplete(board->board);
}

Coach::Found Coach::Look() const {
  Found f;
  f.view = logic::ViewOf(board->board);
  f.before = logic::BoardOf(f.view.position);
  if (f.view.wrongCell < 0) f.step = logic::FindNextStep(f.before);
  return f;
}

void Coach::Press() {
  if (!Playable()) return;
  switch (stage_) {
    case Stage::Named:
      stage_ = Stage::Shown;
      ShowMarks();
      break;
    case Stage::Shown:
      Apply();
      return;
    case Stage::Wrong:
      EraseWrong();
      return;
    default: {
      Close();
      found_ = Look();
      ++serial_;
      if (found_.view.wrongCell >= 0) {
        stage_ = Stage::Wrong;
        ShowLine(CoachWrongDigit(board->board.digits[found_.view.wrongCell], Tr));
        ShowMarks();
      } else if (!found_.step) {
        stage_ = Stage::NoStep;
        ShowLine(CoachNoStep(Tr));
      } else {
        stage_ = Stage::Named;
        ShowNamed();
      }
    }
  }
  Remember();
}

void Coach::OnHintGiven(int cell) {
  if (!board || board->blocks.size() != 81 || board->stateList.empty() || IsComplete(board->board)) return;
  // The board just before the hint: the hint's own undo step, taken back on a copy.
  Board before = board->board;
  Undo(before, board->stateList.back());
  Close();
  ++serial_;
  found_ = {};
  found_.view = logic::ViewOf(before);
  found_.before = logic::BoardOf(found_.view.position);
  const std::optional<logic::Step> single = logic::SingleFor(found_.before, cell, board->board.solution[cell]);
  std::optional<logic::Step> next;
  if (!single) next = logic::FindNextStep(found_.before);
  stage_ = Stage::Reason;
  ShowLine(HintReason(single, next, found_.before, Tr));
  if (single) {
    found_.step = single;
    ShowNamed();
    // The house goes after a few seconds; the line stays until the next action.
    const uint64_t serial = serial_;
    plat::Scheduler::Get().StartRoutine(this, Utils::DelayToInvokeDo(
                                                  [this, serial](const std::any&) {
                                                    if (serial == serial_ && stage_ == Stage::Reason) ClearMarks();
                                                  },
                                                  {}, houseSeconds));
  }
  Remember();
}

float Coach::LineFontSize(const std::string& text, plat::Vec2 box, float largest) {
  // Two lines at most, whole in the box (Chinese lines are taller): a long sentence takes a
  // smaller font.
  constexpr float kSmallest = 16;
  float size = largest;
  while (size > kSmallest &&
         (plat::TextWidth(text, size, false) > 1.8f * box.x || plat::TextHeight(text, size, false, box.x) > box.y))
    size -= 1;
  return size;
}

void Coach::ShowLine(const std::string& text) {
  if (line) {
    float size = LineFontSize(text, line->size(), lineFontSize);
    if (line->graphic().fontSize != size) line->EditGraphic().fontSize = size;
    line->SetText(text);
  }
  if (lineBar) lineBar->SetActive(true);
  WakeUpdates();
}

// First press: the houses of the step (none for colouring and chains), and its name.
void Coach::ShowNamed() {
  const logic::Step& step = *found_.step;
  if (stage_ == Stage::Named) ShowLine(CoachNames(step, found_.view.fromNotes, Tr));
  for (int unit : step.houses) marks_.push_back({nullptr, MarkKind::House, unit, 0});
  PlaceMarks();
}

// Second press: the pattern's cells ringed, the removed candidates crossed out, the digit placed
// shown in its cell; for a wrong digit, the cell crossed out.
void Coach::ShowMarks() {
  if (stage_ == Stage::Wrong) {
    marks_.push_back({nullptr, MarkKind::Remove, found_.view.wrongCell, 0});
  } else {
    const logic::Step& step = *found_.step;
    ShowLine(CoachShows(step, found_.before, found_.view.fromNotes, Tr));
    step.pattern.ForEach([&](int cell) { marks_.push_back({nullptr, MarkKind::Pattern, cell, 0}); });
    for (const logic::Change& c : step.changes)
      marks_.push_back({nullptr, c.placed ? MarkKind::Place : MarkKind::Remove, c.cell, c.digit});
  }
  PlaceMarks();
}

// Third press: the step as the player's own move, one undo step.
void Coach::Apply() {
  SudokuManager& m = *board;
  const logic::Step step = *found_.step;
  const bool fromNotes = found_.view.fromNotes;
  const logic::Board before = found_.before;
  Close();
  const logic::Change& first = step.changes.front();
  m.DeSelectAll();
  m.blocks[first.cell]->selected = true;
  if (first.placed) {
    GameManager::PlaySound(m.editValueClip);
    if (auto move = Place(m.board, first.cell, first.digit, GameManager::AutoRemoveNotes)) m.PushMove(std::move(*move));
    return;
  }
  // Notes removed. Working from all candidates, the cells' notes become the candidates the
  // coach went by (the player's own where they keep the solution's digit), so the removal shows
  // and the next press goes on from there.
  std::array<Notes, 81> after = m.board.notes;
  if (!fromNotes) {
    for (int cell = 0; cell < 81; ++cell) {
      if (m.board.digits[cell] != 0) continue;
      const int right = m.board.solution[cell];
      const bool keep = IsDigit(right) && m.board.notes[cell][right - 1];
      for (int d = 1; d <= 9; ++d) after[cell][d - 1] = before.Has(cell, d) && (!keep || m.board.notes[cell][d - 1]);
    }
  }
  for (const logic::Change& c : step.changes) after[c.cell][c.digit - 1] = false;
  State move;
  move.AddBlockState(first.cell, m.board.digits[first.cell], m.board.notes[first.cell]);
  for (int cell = 0; cell < 81; ++cell) {
    if (after[cell] == m.board.notes[cell]) continue;
    if (cell != first.cell) move.AddBlockState(cell, m.board.digits[cell], m.board.notes[cell]);
    m.board.notes[cell] = after[cell];
  }
  GameManager::PlaySound(m.editNoteClip);
  m.PushMove(std::move(move));
}

// Second press on a wrong digit: it is erased as the player's own move.
void Coach::EraseWrong() {
  SudokuManager& m = *board;
  const int cell = found_.view.wrongCell;
  Close();
  m.DeSelectAll();
  m.blocks[cell]->selected = true;
  if (auto move = Erase(m.board, cell)) m.PushMove(std::move(*move));
}

void Coach::Close() {
  stage_ = Stage::Closed;
  ClearMarks();
  if (lineBar) lineBar->SetActive(false);
}

void Coach::ClearMarks() {
  for (Mark& mark : marks_)
    if (plat::Widget* w = mark.widget.get()) w->Destroy();
  marks_.clear();
}

namespace {

// A box drawn as an outline of `ink`, its inside faintly tinted with it.
plat::Widget* Outline(plat::Widget* parent, const char* name, plat::Color ink, float radius, float width) {
  plat::Widget* w = plat::MakeBox(parent, name, {1, 1}, ink.WithAlpha(0.1f), radius);
  auto& g = w->EditGraphic();
  g.borderWidth = width;
  g.borderColor = ink;
  return w;
}

}  // namespace

plat::Widget* Coach::MakeMark(MarkKind kind, int digit) const {
  const Theme& theme = CurrentTheme();
  plat::Widget* w = nullptr;
  switch (kind) {
    case MarkKind::House:
      w = Outline(marksLayer, NameOf(kind), theme.darkColor, 6, 5);
      break;  // a square
    case MarkKind::Pattern:
      w = Outline(marksLayer, NameOf(kind), theme.rightNumColor, 1, 4);
      break;  // a ring
    case MarkKind::Remove:
      w = plat::MakeIcon(marksLayer, NameOf(kind), "close", {1, 1}, theme.wroungNumColor);
      break;
    case MarkKind::Place: {
      // The digit to place, light on a solid square.
      w = plat::MakeBox(marksLayer, NameOf(kind), {1, 1}, theme.darkColor.WithAlpha(0.9f), 10);
      plat::MakeText(w, "Digit", std::to_string(digit), 46, theme.boxNormalColor, {1, 1})->EditGraphic().bold = true;
      break;
    }
  }
  w->EditGraphic().raycastTarget = false;
  return w;
}

// Where a mark goes on the screen: around its house, on its cell, or on one candidate's place
// among the cell's notes.
plat::Rect Coach::MarkArea(const Mark& mark) const {
  if (mark.kind == MarkKind::House) {
    plat::Rect r;
    for (int cell : logic::UnitCells(mark.where)) r = Union(r, board->blocks[cell]->widget()->ScreenRect());
    return {r.x - 3, r.y - 3, r.w + 6, r.h + 6};
  }
  const plat::Rect r = board->blocks[mark.where]->widget()->ScreenRect();
  if (mark.kind != MarkKind::Remove || mark.digit == 0) return r;
  const float w = r.w / 3, h = r.h / 3;
  const int row = (mark.digit - 1) / 3, col = (mark.digit - 1) % 3;  // the note's place in the cell
  return {r.x + float(col) * w, r.y + float(row) * h, w, h};
}

// Makes the marks not made yet and puts every mark on its cells as they are laid out now.
void Coach::PlaceMarks() {
  layoutSeen_ = plat::Widget::LayoutRevision();
  if (!marksLayer || !board || board->blocks.size() != 81) return;
  const float scale = marksLayer->WorldScaleX() != 0 ? marksLayer->WorldScaleX() : 1;
  for (Mark& mark : marks_) {
    plat::Widget* w = mark.widget.get();
    if (!w) {
      w = MakeMark(mark.kind, mark.digit);
      mark.widget = w;
    }
    const plat::Rect r = MarkArea(mark);
    const float side = std::min(r.w, r.h) / scale;
    plat::Vec2 size{side, side};
    switch (mark.kind) {
      case MarkKind::House:
        size = {r.w / scale, r.h / scale};
        break;
      case MarkKind::Pattern:
        size = {side - 10, side - 10};
        if (w->graphic().radius != size.x / 2) w->EditGraphic().radius = size.x / 2;
        break;
      case MarkKind::Remove: {
        // The cross is drawn inside its box with a margin: over a candidate it may reach past
        // the note's own place a little, over a wrong digit it stays inside the cell.
        const float k = mark.digit != 0 ? 1.3f : 0.9f;
        size = {side * k, side * k};
        break;
      }
      case MarkKind::Place:
        size = {side - 8, side - 8};
        w->child(0)->SetSize(size);
        break;
    }
    w->SetSize(size);
    const plat::Vec2 at = marksLayer->ScreenToLocal(r.x + r.w / 2, r.y + r.h / 2);
    w->SetLocalPosition(at.x, at.y);
  }
}

void Coach::Remember() { signature_ = Signature(); }

// What any action of the player changes: the board, the selection, the notes mode, the undo
// stack and the pause.
uint64_t Coach::Signature() const {
  if (!board) return 0;
  uint64_t h = 0xcbf29ce484222325ull;
  for (int cell = 0; cell < 81; ++cell) {
    h = Mix(h, uint64_t(board->board.digits[cell]));
    uint64_t notes = 0;
    for (int d = 0; d < 9; ++d) notes = notes * 2 + board->board.notes[cell][d];
    h = Mix(h, notes);
  }
  const Block* selected = board->CurrentSelected();
  h = Mix(h, selected ? uint64_t(selected->index) + 1 : 0);
  h = Mix(h, board->PencilOn);
  h = Mix(h, board->stateList.size());
  return Mix(h, GameManager::IsGamePause ? 1 : 0);
}

void Coach::Update() {
  if (stage_ == Stage::Closed) {
    SleepUpdates();
    return;
  }
  if (Signature() != signature_) Close();
}

void Coach::LateUpdate() {
  if (!marks_.empty() && plat::Widget::LayoutRevision() != layoutSeen_) PlaceMarks();
  SleepLateUntilLayoutChanges();
}

nlohmann::ordered_json Coach::NextStepJson() const {
  nlohmann::ordered_json j;
  const Found f = board && board->blocks.size() == 81 ? Look() : Found{};
  auto houses = nlohmann::ordered_json::array();
  auto pattern = nlohmann::ordered_json::array();
  auto placements = nlohmann::ordered_json::array();
  auto eliminations = nlohmann::ordered_json::array();
  std::string technique = "none";
  if (f.view.wrongCell >= 0) {
    technique = "wrong-digit";
    pattern.push_back(f.view.wrongCell);
  } else if (f.step) {
    technique = std::string(logic::StepKey(*f.step));
    for (int unit : f.step->houses) houses.push_back(HouseKey(unit));
    f.step->pattern.ForEach([&](int cell) { pattern.push_back(cell); });
    for (const logic::Change& c : f.step->changes)
      (c.placed ? placements : eliminations).push_back({int(c.cell), int(c.digit)});
  }
  j["technique"] = technique;
  j["houses"] = houses;
  j["pattern"] = pattern;
  j["placements"] = placements;
  j["eliminations"] = eliminations;
  j["fromNotes"] = f.view.fromNotes;
  return j;
}

}  // namespace sudoku
