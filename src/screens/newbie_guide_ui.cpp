/*
 * Page changes touch only the four page widgets, while skip and done both close the window that
 * carries this component.
 */
#include "screens/newbie_guide_ui.h"

#include "ui/extention_methods.h"

namespace sudoku {

void NewBieGuideUI::ShowPage(int n) {
  plat::Widget* pages[] = {hint1, hint2, hint3, hint4};
  for (int i = 0; i < 4; ++i)
    if (pages[i]) pages[i]->SetActive(i + 1 == n);
}

void NewBieGuideUI::skipBtOnclick() { ExtentionMethods::Deactivate(widget()); }
void NewBieGuideUI::doneBtOnclick() { ExtentionMethods::Deactivate(widget()); }

}  // namespace sudoku
