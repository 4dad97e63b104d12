#pragma once

// Keeps a choice group of toggles alive as long as the widget it sits on. Whichever goes first,
// the group or a toggle, nothing is left pointing at the other.

#include "platform/widget.h"

namespace design {

class ToggleGroupOwner : public plat::Component {
 public:
  plat::ToggleGroup group;
  ~ToggleGroupOwner() override {
    for (plat::Toggle* t : group.toggles) t->group = nullptr;
  }
};

}  // namespace design
