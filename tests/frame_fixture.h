#pragma once

// A widget tree on virtual time: a fresh root set as the frame loop's root, a clean scheduler,
// tweener and input, and Frames(n) at 60 frames per second.

#include <gtest/gtest.h>

#include <memory>

#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/tweener.h"
#include "platform/widget.h"

class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Scheduler::Get().Reset();
    plat::Tweener::Get().Reset();
    plat::Input::Get().Reset();
    plat::Screen::Reset();  // the reference screen, whatever a game run before left
    root = std::make_unique<plat::Widget>("Root");
    plat::FrameLoop::Get().SetRoot(root.get());
  }
  void TearDown() override {
    plat::FrameLoop::Get().SetRoot(nullptr);
    plat::Scheduler::Get().Reset();
    plat::Tweener::Get().Reset();
    root->Destroy();  // OnDisable/OnDestroy clear the class-wide instances (controllers, stacks)
    root.reset();
    plat::Widget::FlushGraveyard();
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) plat::FrameLoop::Get().RunFrame(dt, dt);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  std::unique_ptr<plat::Widget> root;
};
