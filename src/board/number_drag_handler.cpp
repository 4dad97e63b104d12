/*
 * Runs the pad of nine digit keys, where a tap enters a digit and a long press toggles the marks
 * on that digit's places. A finger going down starts a timer and lifting it stops the timer. If
 * the timer runs out first, the long press acts and sets a flag, which makes the click that
 * follows do nothing.
 */
#include "board/number_drag_handler.h"

#include <cmath>

#include "board/block.h"
#include "board/sudoku_manager.h"
#include "platform/input.h"
#include "platform/tweener.h"

namespace sudoku {

namespace {
// On each key: tells the pad when a finger goes down on the key and when it leaves it.
class PadKey : public plat::Component {
 public:
  NumberDragHandler* pad = nullptr;
  int digit = 0;
  void OnPointerDown(const plat::PointerEvent&) override { pad->OnKeyDown(digit); }
  void OnPointerUp(const plat::PointerEvent&) override { pad->OnKeyUp(); }
};
}  // namespace

void NumberDragHandler::Start() {
  for (int d = 1; d <= 9; ++d) {
    plat::Widget* img = hintNum[d - 1];
    if (!img) continue;
    auto& b = img->button() ? *img->button() : img->AddButton();
    b.AddListener([this] { OnPress(); });
    auto* key = img->AddComponent<PadKey>();
    key->pad = this;
    key->digit = d;
  }
}

void NumberDragHandler::OnKeyDown(int digit) {
  SudokuManager* board = SudokuManager::intance;
  // Kept from before the press because a tap calls SetNumber and NotCantFull before it toggles;
  // the toggle must compare with what was marked when the finger went down.
  placesBeforePress_ = board ? board->placesDigit : 0;
  // Cleared here too, so a long press that no click followed cannot swallow the next tap.
  longPressed_ = false;
  auto& sched = plat::Scheduler::Get();
  sched.StopRoutine(this, "LongPress");
  sched.StartRoutine(this, LongPress(digit), "LongPress");
}

void NumberDragHandler::OnKeyUp() { plat::Scheduler::Get().StopRoutine(this, "LongPress"); }

plat::Routine NumberDragHandler::LongPress(int digit) {
  // Lifting the finger during this wait stops the routine, so nothing below runs for a short tap.
  co_await plat::WaitSeconds{kLongPressSeconds};
  longPressed_ = true;
  hintNumImgClick(digit);
  TogglePlacesFromPress(digit);
}

void NumberDragHandler::TogglePlacesFromPress(int digit) {
  SudokuManager* board = SudokuManager::intance;
  if (!board) return;
  if (placesBeforePress_ == digit)
    board->ClearPlaces();
  else
    board->ShowPlaces(digit);
}

int NumberDragHandler::DigitAt(float screenX, float screenY) const {
  if (!rt) return 0;
  plat::Vec2 p = rt->ScreenToLocal(screenX, screenY);
  plat::Vec2 size = rt->size();
  if (size.x <= 0 || size.y <= 0) return 0;
  // Local coordinates measured from the pad's bottom-left corner.
  float x = p.x + rt->pivot().x * size.x;
  float y = p.y + rt->pivot().y * size.y;
  // With a pad 450 wide, x = 120 gives floor(2.4) = 2, so digit 3. Floor matters left of the pad:
  // -0.2 becomes -1 and is rejected, where a plain cast would give column 0.
  int column = static_cast<int>(std::floor(x / (size.x / 9)));
  int row = static_cast<int>(std::floor(y / size.y));
  if (column < 0 || column > 8 || row != 0) return 0;
  return column + 1;
}

void NumberDragHandler::OnPress() {
  if (longPressed_) {  // that press marked its digit's places
    longPressed_ = false;
    return;
  }
  plat::Vec2 pointer = plat::Input::Get().PointerPosition();
  int digit = DigitAt(pointer.x, pointer.y);
  if (digit == 0) return;
  hintNumImgClick(digit);
  if (SudokuManager* board = SudokuManager::intance) {
    board->SetNumber(digit);
    board->NotCantFull(digit);
    // With a cell selected, a tap leaves the place marks to the board calls above.
    if (!board->CurrentSelected()) TogglePlacesFromPress(digit);
  }
  currentNumber = digit;
}

void NumberDragHandler::ShowFinishedDigits(const Board& board) {
  constexpr float kDoneAlpha = 0.3f;
  const std::array<int, 10> right = RightCounts(board);
  for (int d = 1; d <= 9; ++d) {
    plat::Widget* key = hintNum[d - 1];
    if (!key) continue;
    bool done = right[d] == 9;
    // A group is added only once a digit is finished, but an existing one is still updated, so a
    // key brightens again when its count drops below nine.
    if (key->canvasGroup() || done) {
      if (!key->canvasGroup()) key->AddCanvasGroup();
      key->SetCanvasAlpha(done ? kDoneAlpha : 1.0f);
    }
    if (plat::Widget* mark = key->Find("Done")) mark->SetActive(done);
  }
}

void NumberDragHandler::hintNumImgClick(int number) {
  if (number < 1 || number > 9) return;
  plat::Widget* img = hintNum[number - 1];
  if (!img) return;
  // Raised while the key grows, and put back as soon as it starts to shrink.
  img->SetSortOrder(3);
  plat::Tweener::Get().Scale(img, 1.2f, 0.3f, plat::Ease::OutBack, [img] {
    plat::Tweener::Get().Scale(img, 1.0f, 0.3f, plat::Ease::OutBack);
    img->SetSortOrder(1);
  });
}

}  // namespace sudoku
