#pragma once

// Draws a slider: its fill element, anchored at the left end of the slider, takes the share of
// the slider's width given by its value.

#include <algorithm>

#include "platform/widget.h"

namespace design {

class SliderFill : public plat::Component {
 public:
  void LateUpdate() override {
    plat::Widget* bar = widget();
    plat::Slider* s = bar->slider();
    if (!s || !s->fill) return;
    float value = std::clamp(s->value, 0.0f, 1.0f);
    plat::Vec2 full = bar->size();
    float width = std::max(full.y, full.x * value);  // never narrower than its rounded ends
    if (s->fill->size().x != width) s->fill->SetSize(width, full.y);
  }
};

}  // namespace design
