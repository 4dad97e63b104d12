/*
 * Supplies the steps that the base class calls: Easy_Animation_Awake once at the first activation,
 * PrimitiveOperation_Start as each run begins, then PrimitiveOperation_UpDate with times from 0 to
 * 1. The start steps call MakeDrive, so a changed easetype takes effect on the next run.
 */
#include "ui/easy_animations.h"

namespace sudoku {

void EasyAnimation_Enlarge::Easy_Animation_Awake() {
  rectTransform = widget();
  // Taken before any run, since the first step of a run scales the widget down to nothing.
  rectSize = widget()->localScale();
}
void EasyAnimation_Enlarge::PrimitiveOperation_Start() { MakeDrive(); }
bool EasyAnimation_Enlarge::PrimitiveOperation_UpDate(float time) {
  if (!rectTransform) return false;
  rectTransform->SetLocalScale(rectSize * Progress(time));
  return true;
}

void EasyAnimation_Enlarge_Object::PrimitiveOperation_Start() { MakeDrive(); }
bool EasyAnimation_Enlarge_Object::PrimitiveOperation_UpDate(float time) {
  widget()->SetLocalScale(fromScale + (toScale - fromScale) * Progress(time));
  return true;
}

void EasyAnimation_Fade::Easy_Animation_Awake() {
  image = widget()->graphic().kind != plat::GraphicKind::None ? widget() : nullptr;
  if (image) {
    // Applied here so that the graphic already shows startAlpha when no run follows, as without
    // isAutoPlay.
    image->SetAlpha(startAlpha);
    isImage = true;
  }
}
void EasyAnimation_Fade::PrimitiveOperation_Start() { MakeDrive(); }
bool EasyAnimation_Fade::PrimitiveOperation_UpDate(float time) {
  if (!image) return false;
  image->SetAlpha(startAlpha + Progress(time) * (endAlpha - startAlpha));
  return true;
}
void EasyAnimation_Fade::Rese() {
  if (image) image->SetAlpha(startAlpha);
}

void EasyAnimation_Move::PrimitiveOperation_Start() {
  MakeDrive();
  // Read anew for each run, so plain runs add up: from x = 0 with vector_To.x = 100, two runs end
  // at 100 and then 200.
  nowPos = widget()->localPosition();
}
bool EasyAnimation_Move::PrimitiveOperation_UpDate(float time) {
  float p = Progress(time);
  widget()->SetLocalPosition(nowPos + vector_To * (isInversion ? 1 - p : p));
  return true;
}

void EasyAnimation_Zoom::Easy_Animation_Awake() { rectTransform = widget(); }
void EasyAnimation_Zoom::PrimitiveOperation_Start() { MakeDrive(); }
bool EasyAnimation_Zoom::PrimitiveOperation_UpDate(float time) {
  if (!rectTransform) return false;
  rectTransform->SetLocalScale(plat::Vec3::All(1 - Progress(time)));
  return true;
}

}  // namespace sudoku
