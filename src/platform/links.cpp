#include "platform/links.h"

namespace plat {

namespace {

constexpr size_t kKeptCalls = 64;  // enough to name the fault; a loop must not fill the memory

struct UnsetLinks {
  std::vector<UnsetLinkCall> calls;
  std::function<void(const UnsetLinkCall&)> report;
};

UnsetLinks& State() {
  static UnsetLinks s;
  return s;
}

}  // namespace

void ReportUnsetLink(const char* file, int line) {
  UnsetLinkCall call{file ? file : "", line};
  auto& s = State();
  if (s.report)
    s.report(call);
  else if (s.calls.size() < kKeptCalls)
    s.calls.push_back(call);
}

void SetUnsetLinkReport(std::function<void(const UnsetLinkCall&)> report) { State().report = std::move(report); }

std::vector<UnsetLinkCall> TakeUnsetLinkCalls() { return std::exchange(State().calls, {}); }

}  // namespace plat
