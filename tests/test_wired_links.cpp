// Every test binary runs with the class-wide links wired, as the game wires them at start-up:
// tests that build a board or a host part without a screen still get the stored theme, the
// per-level keys and the configured hints.

#include <gtest/gtest.h>

#include "design/class_wide_links.h"

namespace {

class WiredLinks : public ::testing::Environment {
 public:
  void SetUp() override { design::WireClassWideLinks(); }
};

const auto* const kWiredLinks = ::testing::AddGlobalTestEnvironment(new WiredLinks);

}  // namespace
