#include "daily/daily_level.h"

#include "daily/calendar.h"
#include "platform/parse_number.h"
#include "state/game_manager.h"

namespace sudoku {

void DailyLevel::Start() {
  if (tempBt && tempBt->button()) tempBt->button()->AddListener([this] { OnClick(); });
}

void DailyLevel::OnClick() {
  if (!tempBt || !parent_temp) return;
  index_temp = tempBt->SiblingIndex();
  if (index_temp == GameManager::Index) {
    if (dayText) dayText->SetColor(chosenColor);
  } else {
    if (plat::Widget* mark = Calendar::SelectedMark(tempBt)) mark->SetActive(true);
    if (dayText) dayText->SetColor(chosenColor);
    // The calendar has moved the mark already. The previous position is cleared only while it
    // still shows the mark: in another month it may hold a later day, grey, or no day at all.
    int previous = GameManager::Index;
    if (previous >= 0 && previous < parent_temp->childCount()) {
      plat::Widget* old = parent_temp->child(previous);
      plat::Widget* mark = Calendar::SelectedMark(old);
      if (mark && mark->activeSelf()) {
        mark->SetActive(false);
        if (plat::Widget* label = Calendar::DayLabel(old)) label->SetColor(dayColor);
      }
    }
    GameManager::Index = index_temp;
  }
  // Only days of the shown month take taps, so the label holds a day number.
  const std::string text = dayText ? dayText->text() : std::string();
  if (auto day = plat::ParseNumber<int>(text)) GameManager::Seed = *day;
}

}  // namespace sudoku
