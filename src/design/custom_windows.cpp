/*
 * Builds the windows for the player's own puzzles and the two buttons that lead to them, and
 * leaves all decisions to the CustomImport controller. Each builder lays out its widgets, then
 * stores the labels, rows and window that change later in the controller's fields. Control returns
 * through button callbacks holding the controller's raw pointer, so it must exist before the
 * windows are built and outlive their buttons. Labels made with empty text stay blank until
 * something writes to them.
 */
#include "design/custom_windows.h"

#include <string>

#include "design/dialog_card.h"
#include "design/game_screen.h"
#include "design/icons.h"
#include "design/page_kit.h"
#include "platform/clipboard.h"
#include "platform/localization.h"
#include "screens/custom_import.h"

namespace design {

using plat::Widget;
using namespace card;

namespace {

constexpr float kPreviewSize = 306;
// The step from one row to the next; the row buttons are 4 lower than this, which leaves a gap
// between them.
constexpr float kRowHeight = 50;

// The givens on a small board: 81 digit labels that the controller fills.
void PreviewBoard(Kit& kit, Widget* card, sudoku::CustomImport* imports, float y) {
  Widget* frame = kit.FollowInk(plat::MakeBox(card, "Preview", {kPreviewSize, kPreviewSize}, kit.TextColor(), 10));
  frame->EditGraphic().raycastTarget = false;
  PlaceAt(frame, kWidth / 2, y);
  const float outer = 4, box = 3, thin = 1.5f;
  // What the frame and the lines leave, split over nine cells: 306 - 8 - 6 - 9 = 283, so about
  // 31.4 each. The last cell then ends at 302, exactly where the far side of the frame begins.
  const float cell = (kPreviewSize - 2 * outer - 2 * box - 6 * thin) / 9;
  // Before cell k: k lines, every third a box line.
  auto offset = [&](int k) {
    // For k = 3, one box line and two thin lines come before the cell: 4 + 94.3 + 3 + 3 = 104.3.
    const int boxLines = k / 3;
    return outer + k * cell + boxLines * box + (k - boxLines) * thin;
  };
  for (int i = 0; i < 81; ++i) {
    Widget* w = kit.Card(plat::MakeBox(frame, "Cell" + std::to_string(i), {cell, cell}, {}));
    w->EditGraphic().raycastTarget = false;
    PlaceAt(w, offset(i % 9) + cell / 2, offset(i / 9) + cell / 2);
    Widget* digit = kit.Label(w, "Digit", "", cell * 0.62f, kit.TextColor(), {cell, cell}, true);
    PlaceAt(digit, cell / 2, cell / 2);
    // The labels are stored row by row: index 13 is column 4 of row 1, both counted from 0.
    imports->previewDigits[i] = digit;
  }
}

// A caption over its value, centred at x.
Widget* Figure(Kit& kit, Widget* card, const std::string& term, const std::string& name, float x, float y,
               float width) {
  PlaceAt(kit.Label(card, name + "Caption", plat::Tr(term), 22, kit.SubTextColor(), {width, 32}), x, y);
  Widget* value = kit.Label(card, name, "", 30, kit.TextColor(), {width, 44}, true);
  PlaceAt(value, x, y + 38);
  return value;
}

void BuildImportPanel(Kit& kit, Widget* root, sudoku::CustomImport* imports) {
  Popup p = kit.MakePopup(root, "ImportPanel", {kWidth, 780});
  Title(kit, p.card, plat::Tr("import_title"), 60);
  PreviewBoard(kit, p.card, imports, 110 + kPreviewSize / 2);
  // The captions' centre, 44 below the board: 110 + 306 + 44 = 460. The lowest value is then
  // centred at 460 + 96 + 38 = 594, above the buttons, whose top edge is at 700 - 46 = 654.
  const float figures = 110 + kPreviewSize + 44;
  imports->difficultyLabel =
      Figure(kit, p.card, "import_difficulty", "Difficulty", kWidth / 4, figures, kWidth / 2 - 20);
  imports->givensLabel = Figure(kit, p.card, "import_givens", "Givens", kWidth * 3 / 4, figures, kWidth / 2 - 20);
  imports->hardestLabel = Figure(kit, p.card, "import_hardest", "Hardest", kWidth / 2, figures + 96, kWidth - 40);
  ButtonPair(
      kit, p.card, 700, "CancelButton", plat::Tr("import_cancel"), [imports] { imports->CancelImport(); }, "PlayButton",
      plat::Tr("import_play"), [imports] { imports->PlayImported(); });
  imports->importPanel = p.window;
}

void BuildRefusedPanel(Kit& kit, Widget* root, sudoku::CustomImport* imports) {
  Popup p = kit.MakePopup(root, "ImportRefused", {kWidth, 500});
  Picture(kit, p.card, icon::kClose, 100);
  Title(kit, p.card, plat::Tr("import_refused_title"), 200);
  imports->messageLabel = Text(kit, p.card, "Message", "", 256, 3);
  Widget* ok = kit.WideButton(p.card, "OkButton", plat::Tr("import_ok"), kWideButton, true,
                              [imports] { imports->CloseRefused(); });
  PlaceAt(AsMainButton(ok), kWidth / 2, 420);
  imports->refusedPanel = p.window;
}

void BuildPuzzlesPage(Kit& kit, Widget* root, sudoku::CustomImport* imports) {
  Popup p = MakePage(kit, root, "YourPuzzles", "yours_title", [imports] { imports->ClosePuzzles(); });
  const float listHeight = kRowHeight * sudoku::CustomImport::kRows + 16;
  Widget* list = MakeCard(kit, p.card, "List", page::kFirstCardTop, listHeight);
  // As high as the puzzles it shows (none: no card at all).
  list->SetLayout([](Widget& w) {
    // Rows are counted, but each keeps the slot of its index, so the shown ones must come first
    // without gaps. With only rows 0 and 2 active the card would be 116 high while row 2 is
    // centred at 133, below its edge.
    int shown = 0;
    for (int i = 0; i < w.childCount(); ++i) shown += w.child(i)->activeSelf() ? 1 : 0;
    float height = shown > 0 ? kRowHeight * static_cast<float>(shown) + 16 : 0;
    // Nothing moves while the number of shown rows stays the same. After a change the card is
    // centred again by its new height, which keeps its top at kFirstCardTop: three rows give 166,
    // so the centre lies 83 below it.
    if (w.size().y == height) return;
    w.SetSize(w.size().x, height);
    PlaceAt(&w, plat::kDesignWidth / 2, page::kFirstCardTop + height / 2);
    for (int i = 0; i < w.childCount(); ++i)  // the rows from the card's top edge
      PlaceAt(w.child(i), page::kCardWidth / 2, 8 + kRowHeight * (static_cast<float>(i) + 0.5f));
  });
  const float rowWidth = page::kCardWidth - 16;
  for (int i = 0; i < sudoku::CustomImport::kRows; ++i) {
    Widget* row = kit.Button(list, "Puzzle" + std::to_string(i), {rowWidth, kRowHeight - 4}, {}, 14,
                             [imports, i] { imports->PlayKept(i); });
    kit.Card(row);
    // The same place as in the layout above, needed here too: that layout returns early when the
    // card already has its full height, and would then leave the rows unplaced.
    PlaceAt(row, page::kCardWidth / 2, 8 + kRowHeight * (static_cast<float>(i) + 0.5f));
    auto& r = imports->rows[i];
    r.row = row;
    const float h = kRowHeight - 4;
    // Grade ("Needs guessing" on one line), the puzzle's first row, what became of it.
    r.grade = kit.Label(row, "Grade", "", 24, kit.TextColor(), {220, h}, true, plat::TextAlign::Left);
    PlaceAt(r.grade, 16 + 110, h / 2);
    r.opening = kit.Label(row, "Opening", "", 22, kit.SubTextColor(), {140, h}, false, plat::TextAlign::Left);
    PlaceAt(r.opening, 246 + 70, h / 2);
    r.state = kit.Label(row, "State", "", 22, kit.SubTextColor(), {240, h}, false, plat::TextAlign::Right);
    PlaceAt(r.state, rowWidth - 16 - 120, h / 2);
    // Rows start hidden, so the list has no height until some are activated.
    row->SetActive(false);
  }
  imports->emptyLabel =
      kit.Label(p.card, "Empty", plat::Tr("yours_empty"), 28, kit.SubTextColor(), {page::kCardWidth - 60, 120});
  PlaceAt(imports->emptyLabel, plat::kDesignWidth / 2, page::kFirstCardTop + 120);
  imports->puzzlesPanel = p.window;
}

void BuildSharePanel(Kit& kit, Widget* root, sudoku::CustomImport* imports) {
  Popup p = kit.MakePopup(root, "SharePanel", {kWidth, 600});
  Picture(kit, p.card, icon::kShare, 100);
  Title(kit, p.card, plat::Tr("share_title"), 200);
  Text(kit, p.card, "Text", plat::Tr("share_text"), 256, 2);
  imports->shareLine = kit.Label(p.card, "Line", "", 26, kit.TextColor(), {kWidth - 60, 110}, true);
  PlaceAt(imports->shareLine, kWidth / 2, 392);
  // A page can give a link that opens the puzzle; elsewhere the copy is all there is.
  if (!plat::Clipboard::Get().LinkTo(std::string(81, '.')).empty()) {
    // The test above passes a board of 81 dots because only an empty or non-empty answer matters.
    // It runs once, while the window is built, so the choice of buttons is fixed from then on.
    ButtonPair(
        kit, p.card, 520, "LinkButton", plat::Tr("share_link"), [imports] { imports->CopyLink(); }, "OkButton",
        plat::Tr("share_ok"), [imports] { imports->CloseShare(); });
    // ButtonPair returns nothing, so the button is fetched by the name given to it above; the two
    // strings must stay equal. Without link support this field is not assigned here.
    imports->linkButton = p.card->Find("LinkButton");
  } else {
    Widget* ok = kit.WideButton(p.card, "OkButton", plat::Tr("share_ok"), kWideButton, true,
                                [imports] { imports->CloseShare(); });
    PlaceAt(AsMainButton(ok), kWidth / 2, 520);
  }
  imports->sharePanel = p.window;
}

}  // namespace

sudoku::CustomImport* AddCustomImport(Widget* controllers) { return controllers->AddComponent<sudoku::CustomImport>(); }

// Later children lie over earlier ones, so the import and refusal windows come after the puzzles
// page in order to cover it. Without withShare, sharePanel, shareLine and linkButton are not set
// here.
void BuildCustomWindows(Kit& kit, Widget* root, sudoku::CustomImport* imports, bool withShare) {
  BuildPuzzlesPage(kit, root, imports);
  BuildImportPanel(kit, root, imports);
  BuildRefusedPanel(kit, root, imports);
  if (withShare) BuildSharePanel(kit, root, imports);
}

void BuildCustomEntries(Kit& kit, Widget* parent, sudoku::CustomImport* imports, float y) {
  using custom_layout::kEntry;
  Widget* paste = kit.WideButton(parent, "PasteButton", plat::Tr("custom_paste"), kEntry, false,
                                 [] { plat::Clipboard::Get().AskToPaste(); });
  // Half a button plus 8 to each side of the middle: the centres are 144 away from it, with 16
  // between the buttons.
  PlaceAt(paste, plat::kDesignWidth / 2 - kEntry.x / 2 - 8, y);
  Widget* yours = kit.WideButton(parent, "YourPuzzlesButton", plat::Tr("custom_yours"), kEntry, false,
                                 [imports] { imports->OpenPuzzles(); });
  PlaceAt(yours, plat::kDesignWidth / 2 + kEntry.x / 2 + 8, y);
}

}  // namespace design
