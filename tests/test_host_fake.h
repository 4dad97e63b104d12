#pragma once

// A host that records every call and answers with what the test sets.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"

struct HostCall {
  std::string method;
  std::vector<plat::HostValue> args;
};

class FakeHost : public plat::HostActivity {
 public:
  std::vector<HostCall> calls;
  std::map<std::string, plat::HostValue> results;  // by method
  std::function<void(const std::string& method)> during;  // runs inside a call
  plat::HostValue Call(const std::string& method, const std::vector<plat::HostValue>& args) override {
    calls.push_back({method, args});
    if (during) during(method);
    auto it = results.find(method);
    return it == results.end() ? plat::HostValue{} : it->second;
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> m;
    for (auto& c : calls) m.push_back(c.method);
    return m;
  }
};

inline plat::HostValue S(const char* s) { return std::string(s); }
