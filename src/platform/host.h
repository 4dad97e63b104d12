#pragma once

// The host application (advertisements, analytics, remote configuration, quitting). The game
// calls host methods by exact name with typed arguments and gets a typed result; the host
// answers asynchronous requests later, on the game thread, through the bridge's entry points.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace plat {

using HostValue = std::variant<std::monostate, bool, int32_t, std::string>;

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual HostValue Call(const std::string& method, const std::vector<HostValue>& args) = 0;
};

// The platform's current host activity (fetched anew for every call). Null when none is set.
HostActivity* CurrentHost();
void SetCurrentHost(HostActivity* host);

}  // namespace plat
