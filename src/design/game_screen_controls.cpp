// Under the board: the tools (undo, redo, eraser, notes, fill all notes, hint with its counter
// badge and video icon, the coach), the line that says why a note was refused, and the number
// pad 1-9.

#include "board/coach.h"
#include "board/number_drag_handler.h"
#include "board/sudoku_manager.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "platform/localization.h"
#include "platform/text_metrics.h"

namespace design {

using plat::Widget;

namespace {

constexpr float kToolCircle = 84;
constexpr plat::Vec2 kToolSize{156, 128};

struct Tool {
  Widget* button;
  Widget* circle;
};

// A tool's name keeps to its column: a name wider than that takes two lines (between the circle
// and the row's lower edge) instead of running into its neighbour's ("Notes Fill notes").
void FitToolName(Widget& label, float column) {
  constexpr float kOneLine = 36, kTwoLines = 60;  // a line of Chinese, two of Latin
  const float width = std::min(kToolSize.x, column);
  const bool wraps = plat::TextWidth(label.text(), label.graphic().fontSize, false) > width;
  const float height = wraps ? kTwoLines : kOneLine;
  if (label.size().x == width && label.size().y == height) return;
  label.SetSize(width, height);
  PlaceAt(&label, label.parent()->size().x / 2, layout::kToolLabelY - (layout::kToolIconY - kToolCircle / 2));
}

// The tools share their row in equal columns between the side margins, in the order they were
// made; a tool added (or hidden) moves the others. A column narrower than a tool narrows its
// tap area with it.
void SpreadTools(Widget& row) {
  std::vector<Widget*> tools;
  for (int i = 0; i < row.childCount(); ++i)
    if (Widget* c = row.child(i); c->activeSelf() && c->button()) tools.push_back(c);
  if (tools.empty()) return;
  const float width = plat::kDesignWidth - 2 * layout::kSideMargin;
  const float column = width / static_cast<float>(tools.size());
  for (size_t i = 0; i < tools.size(); ++i) {
    Widget* t = tools[i];
    t->SetSize(std::min(kToolSize.x, column), t->size().y);
    PlaceAt(t, layout::kSideMargin + column * (static_cast<float>(i) + 0.5f),
            layout::kToolIconY - kToolCircle / 2 + t->size().y / 2);
    if (Widget* label = t->Find("Label")) FitToolName(*label, t->size().x);
  }
}

// A tool: a round icon with its name below; the whole column takes the tap.
Tool MakeTool(GameScreen& s, const char* name, const char* icon, const char* term, std::function<void()> onClick) {
  Kit& kit = *s.kit;
  Widget* button = kit.Button(s.toolsRow, name, kToolSize, plat::Color{0, 0, 0, 0}, 0, std::move(onClick));
  const float top = layout::kToolIconY - kToolCircle / 2;
  Widget* circle = plat::MakeBox(button, "Circle", {kToolCircle, kToolCircle}, {}, kToolCircle / 2);
  circle->EditGraphic().raycastTarget = false;
  PlaceAt(circle, button->size().x / 2, kToolCircle / 2);
  kit.FollowInk(plat::MakeIcon(circle, "Icon", icon, {42, 42}, kit.TextColor()));
  Widget* label = kit.Label(button, "Label", plat::Tr(term), 24, kit.SubTextColor(), {156, 34});
  PlaceAt(label, button->size().x / 2, layout::kToolLabelY - top);
  return {button, circle};
}

// A small round badge at the top-right of a tool's circle.
Widget* Badge(Kit& kit, Widget* circle, const char* name) {
  Widget* badge = plat::MakeBox(circle, name, {38, 38}, {}, 19);
  kit.Dark(badge);
  badge->EditGraphic().raycastTarget = false;
  PlaceAt(badge, kToolCircle - 8, 8);
  return badge;
}

}  // namespace

void BuildTools(GameScreen& s) {
  Kit& kit = *s.kit;
  sudoku::SudokuManager* board = s.board;
  s.toolsRow->SetLayout(SpreadTools);

  Tool undo = MakeTool(s, "UndoButton", icon::kUndo, "tool_undo", [board] { board->OnUndoAction(); });
  kit.ButtonBg(undo.circle);
  // The board controller dims redo while there is nothing to redo.
  Tool redo = MakeTool(s, "RedoButton", icon::kRedo, "tool_redo", [board] { board->OnRedoAction(); });
  kit.ButtonBg(redo.circle);
  board->redoButton = redo.button;
  Tool eraser = MakeTool(s, "EraserButton", icon::kEraser, "tool_erase", [board] { board->EraserClick(); });
  kit.ButtonBg(eraser.circle);
  // The board controller colours the pencil's circle by the notes mode.
  Tool pencil = MakeTool(s, "PencilButton", icon::kPencil, "tool_notes", [board] { board->PencilClick(); });
  pencil.circle->SetColor(kit.theme.ButtonAllBgColor);
  board->pencilImage = pencil.circle;
  Tool fill = MakeTool(s, "FillNotesButton", icon::kFillNotes, "tool_fill_notes", [board] { board->FillNotesClick(); });
  kit.ButtonBg(fill.circle);

  Tool hint = MakeTool(s, "HintButton", icon::kHint, "tool_hint", [board] { board->GetHint(); });
  kit.ButtonBg(hint.circle);
  Widget* count = Badge(kit, hint.circle, "HintBadge");
  board->hintCountObj = count;
  board->hintCount = kit.Label(count, "HintCount", "", 22, kit.theme.boxNormalColor, {38, 38}, true);
  Widget* video = Badge(kit, hint.circle, "HintVideo");
  kit.FollowInk(plat::MakeIcon(video, "Icon", icon::kVideo, {22, 22}, kit.theme.boxNormalColor));
  video->SetActive(false);
  board->hintAdIconObj = video;
  // Hints added rise as "+N" from the badge for a moment.
  Widget* gain = kit.Dark(kit.Label(hint.circle, "HintGain", "", 28, kit.theme.darkColor, {80, 40}, true));
  gain->EditGraphic().raycastTarget = false;
  PlaceAt(gain, kToolCircle - 8, -28);
  gain->SetActive(false);
  board->hintGain = gain;

  // The coach (made with its line by BuildCoach) never spends a hint.
  Tool coach = MakeTool(s, "CoachButton", icon::kCoach, "tool_coach", [board] {
    if (board->coach) board->coach->Press();
  });
  kit.ButtonBg(coach.circle);

  // Why a note was refused, for a moment, over the bar's captions (the board and the tools stay
  // in sight); taps go through it.
  Widget* line = plat::MakeBox(s.barRow, "RefusedNote", {560, 64}, {}, 32);
  kit.Dark(line);
  line->EditGraphic().raycastTarget = false;
  PlaceAt(line, plat::kDesignWidth / 2, layout::kBarHeight - 52);
  board->refusedNoteText = kit.Label(line, "Text", "", 28, kit.CardColor(), line->size(), true);
  line->SetActive(false);
  board->refusedNoteLine = line;
}

void BuildNumberPad(GameScreen& s) {
  Kit& kit = *s.kit;
  const float width = plat::kDesignWidth - 2 * layout::kSideMargin;
  // The pad's origin is its bottom-left corner: the digit is found from the column under the
  // finger.
  Widget* pad = plat::MakeBox(s.padRow, "NumberPad", {width, layout::kPadHeight}, {}, 24);
  pad->SetPivot({0, 0});
  kit.PadBg(pad);
  PlaceAt(pad, plat::kDesignWidth / 2, layout::kPadHeight / 2);
  auto* handler = pad->AddComponent<sudoku::NumberDragHandler>();
  handler->rt = pad;
  s.board->numberPad = handler;
  const float column = width / 9;
  for (int d = 1; d <= 9; ++d) {
    Widget* num = plat::MakeBox(pad, "Num" + std::to_string(d), {column - 6, layout::kPadHeight - 8}, {}, 18);
    kit.PadBg(num);
    num->AddButton();
    num->SetSortOrder(1);
    PlaceAt(num, column * (d - 0.5f), layout::kPadHeight / 2);
    kit.Dark(kit.Label(num, "Label", std::to_string(d), 70, {}, num->size()));
    num->CreateChild("Done")->SetActive(false);  // active while the digit is finished
    handler->hintNum[d - 1] = num;
  }
}

}  // namespace design
