#pragma once

// The pictures of the onboarding guide, drawn from small boards of widgets (boxes and digits),
// so that they stay crisp at any window size and take the colours of the theme.

#include "design/ui_kit.h"

namespace design::guide {

// Each builds its picture as a child "Picture" of `page`, centred at (x, y) of the page.
void RulesPicture(Kit& kit, plat::Widget* page, float x, float y);   // a row, a column and a box
void EnterPicture(Kit& kit, plat::Widget* page, float x, float y);   // a selected cell and the pad
void NotesPicture(Kit& kit, plat::Widget* page, float x, float y);   // pencilled candidates
void RepairPicture(Kit& kit, plat::Widget* page, float x, float y);  // a mistake, a hint, undo

}  // namespace design::guide
