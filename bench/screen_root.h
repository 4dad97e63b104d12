#pragma once

// A real screen for the benchmarks: built as the game builds it, on an in-memory store and the
// shipped levels and texts, under a root that is the frame loop's, and run for `frames` frames.
// For a returning player the guide of the first start does not open over the board.

#include <memory>

#include "design/screens.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/widget.h"

inline std::unique_ptr<plat::Widget> BuildScreenRoot(int screenIndex, int frames, bool returningPlayer = false) {
  plat::SetErrorsToStderr(false);
  plat::PrefsStore::Get().OpenInMemory();
  if (returningPlayer) plat::PrefsStore::Get().SetInt("IsFirstOpen", 0);
  plat::ResourceLoader::Get().SetRoot(SUDOKU_DATA_DIR);
  auto root = std::make_unique<plat::Widget>("Root");
  root->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  plat::Widget* screen = root->CreateChild("Screen");
  screen->SetSize(plat::kDesignWidth, plat::kDesignHeight);
  plat::FrameLoop::Get().SetRoot(root.get());
  design::BuildScreen(screenIndex, screen);
  for (int i = 0; i < frames; ++i) plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60);
  return root;
}
