#pragma once

// The five animation components built on EsayAnimationTemplateMethod. Each makes a driver with
// maxTime 1, start 0, end 1 and its easetype at the start of a run; p below is its progress.

#include "platform/widget.h"
#include "ui/easy_animation_template_method.h"

namespace sudoku {

// Grows the widget from nothing to the scale it had when first shown: scale = rectSize * p.
class EasyAnimation_Enlarge : public EsayAnimationTemplateMethod {
 public:
  plat::Widget* rectTransform = nullptr;
  plat::Vec3 rectSize{1, 1, 1};

 protected:
  void Easy_Animation_Awake() override;
  bool PrimitiveOperation_UpDate(float time) override;
  void PrimitiveOperation_Start() override;
};

// Scales between two configured scales: scale = fromScale + (toScale - fromScale) * p.
class EasyAnimation_Enlarge_Object : public EsayAnimationTemplateMethod {
 public:
  plat::Vec3 fromScale{0, 0, 0};
  plat::Vec3 toScale{1, 1, 1};

 protected:
  bool PrimitiveOperation_UpDate(float time) override;
  void PrimitiveOperation_Start() override;
};

// Fades the colour alpha of the widget's graphic from startAlpha to endAlpha. A widget without
// a graphic ends each run at once (the listeners still run).
class EasyAnimation_Fade : public EsayAnimationTemplateMethod {
 public:
  float startAlpha = 0;
  float endAlpha = 1;
  plat::Widget* image = nullptr;
  bool isImage = false;

 protected:
  void Easy_Animation_Awake() override;
  bool PrimitiveOperation_UpDate(float time) override;
  void PrimitiveOperation_Start() override;
  void Rese() override;
};

// Moves the widget by vector_To from where it stands when the run starts (isInversion: from
// the offset back to that place). The offset is read every frame. Rese leaves the position.
class EasyAnimation_Move : public EsayAnimationTemplateMethod {
 public:
  plat::Vec3 vector_To{};
  bool isInversion = false;
  plat::Vec3 nowPos{};

 protected:
  bool PrimitiveOperation_UpDate(float time) override;
  void PrimitiveOperation_Start() override;
  void Rese() override {}
};

// Shrinks the widget from full size to nothing: scale = 1 - p on every axis.
class EasyAnimation_Zoom : public EsayAnimationTemplateMethod {
 public:
  plat::Widget* rectTransform = nullptr;

 protected:
  void Easy_Animation_Awake() override;
  bool PrimitiveOperation_UpDate(float time) override;
  void PrimitiveOperation_Start() override;
};

}  // namespace sudoku
