#pragma once

// Base of components that exist once. A second one destroys its own object when it wakes.
// The registration does not keep the object alive across a screen change.

#include "platform/app_shell.h"
#include "platform/frame_loop.h"
#include "platform/widget.h"

namespace sudoku {

template <class T>
class Singleton : public plat::Component {
 public:
  static inline T* instance = nullptr;

  static T* Instance() {
    if (instance) return instance;
    if (auto* root = plat::FrameLoop::Get().root()) instance = root->GetComponentInChildren<T>();
    if (!instance) {
      plat::Widget* parent = plat::AppShell::Get().screenParent();
      if (!parent) parent = plat::FrameLoop::Get().root();
      if (parent) {
        instance = parent->CreateChild("Controller")->AddComponent<T>();
      } else {
        // No widget tree at all (tools, tests without a screen): a detached holder.
        static plat::Widget orphanage("Controllers");
        instance = orphanage.CreateChild("Controller")->AddComponent<T>();
      }
    }
    return instance;
  }

  void Awake() override {
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (instance != this) {
      widget()->Destroy();
    }
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace sudoku
