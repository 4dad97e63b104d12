#pragma once

// Calls through unset links in tests. While a catcher lives, calls through unset links are collected instead of failing the test: for a
// test about what a part does without one of its links.

#include <vector>

#include <gtest/gtest.h>

#include "platform/links.h"

// The test binary's report: the test that made the call fails, at the place of the call.
inline void FailOnUnsetLink(const plat::UnsetLinkCall& call) {
  ADD_FAILURE_AT(call.file.c_str(), call.line) << "a call through a link that was never set";
}

class UnsetLinkCatcher {
 public:
  UnsetLinkCatcher() {
    plat::TakeUnsetLinkCalls();
    plat::SetUnsetLinkReport(nullptr);
  }
  ~UnsetLinkCatcher() { plat::SetUnsetLinkReport(FailOnUnsetLink); }
  UnsetLinkCatcher(const UnsetLinkCatcher&) = delete;
  UnsetLinkCatcher& operator=(const UnsetLinkCatcher&) = delete;
  std::vector<plat::UnsetLinkCall> Take() { return plat::TakeUnsetLinkCalls(); }
};
