#pragma once

// The dev host's record of every call the game makes to the host: host-calls.jsonl in the data
// directory, one JSON object per line, in order:
//   {"frame":N,"method":"logEvent","args":["cat","action","label"]}
// plus "result" for calls that return a value. A run of identical calls (method, arguments and
// result; the game asks isVideoReady many times a second while the hint stock is 0) is one line
// that also says how many calls it stands for and the frame of the last:
//   {"frame":N,"method":"isVideoReady","args":[],"result":false,"count":21,"lastFrame":M}
// Each call reaches the file at once (a run's line is rewritten in place). At 4 MB the file is
// renamed host-calls.jsonl.1 (replacing the older one) and a new one begins. Lines that could
// not be written are kept and written with the next call; an unwritable file is reported once
// until a write succeeds again. The file is never written through a symbolic link.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace app {

class HostCallLog {
 public:
  HostCallLog() = default;
  HostCallLog(const HostCallLog&) = delete;
  HostCallLog& operator=(const HostCallLog&) = delete;
  ~HostCallLog();
  // Starts a new file for this run at `path` (empty: record nothing).
  void Open(const std::string& path);
  const std::string& path() const { return path_; }
  void Record(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
              const plat::HostValue& result);
  // The JSON line of one call (no line break).
  static std::string Line(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                          const plat::HostValue& result);
  size_t pending() const { return pending_.size(); }
  // Where a file is renamed and begun again.
  static constexpr uint64_t kMaxBytes = 4 << 20;

 private:
  // The run of identical calls the last line stands for.
  struct Run {
    std::string key;  // the call without its frame ("" for none)
    uint64_t firstFrame = 0, lastFrame = 0, count = 0;
    std::string line;      // the call's own line, without count
    bool onDisk = false;   // its line is the file's last, at `offset`
    uint64_t offset = 0;
    std::string Text() const;  // the line as written
  };
  bool OpenFile(bool fresh);  // the descriptor, opened new (truncating) or to go on appending
  bool Write(const std::string& text, uint64_t at);
  bool Flush();
  void Rotate();
  void Failed();
  std::string path_;
  int fd_ = -1;
  uint64_t size_ = 0;
  Run run_;
  std::deque<std::string> pending_;
  bool runPending_ = false;  // the last of pending_ is the run's line
  bool failureReported_ = false;
};

}  // namespace app
