#pragma once

// The dev host's record of every call the game makes to the host: host-calls.jsonl in the data
// directory, one JSON object per line, in order:
//   {"frame":N,"method":"logEvent","args":["cat","action","label"]}
// plus "result" for calls that return a value. Each line is appended at once (open, append,
// close); lines that could not be written are kept and written with the next call. An
// unwritable file is reported once until a write succeeds again.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace app {

class HostCallLog {
 public:
  // Starts a new file for this run at `path` (empty: record nothing).
  void Open(const std::string& path);
  const std::string& path() const { return path_; }
  void Record(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
              const plat::HostValue& result);
  // The JSON line of one call (no line break).
  static std::string Line(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                          const plat::HostValue& result);
  size_t pending() const { return pending_.size(); }

 private:
  bool Flush();
  std::string path_;
  std::deque<std::string> pending_;
  bool failureReported_ = false;
};

}  // namespace app
