/*
 * Turns host calls into JSON lines and appends them to a file, folding repeats into the line of
 * the current run. Record either extends that run or queues a new line, and Flush empties the
 * queue in order at the tracked end of the file. A failed flush closes the descriptor but keeps
 * the queue, so the next Record that flushes opens the file again and carries on.
 */
#include "app/dev_host_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace app {

namespace {

nlohmann::ordered_json ToJson(const plat::HostValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return nullptr;
}

// Texts that are not valid UTF-8 are written with replacement characters, never dropped.
std::string Dump(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The ordered type keeps fields in insertion order, so frame comes first. An empty result leaves
// its field out, whereas an empty argument is written as null to keep its place.
nlohmann::ordered_json CallJson(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                                const plat::HostValue& result) {
  nlohmann::ordered_json j;
  j["frame"] = frame;
  j["method"] = method;
  j["args"] = nlohmann::ordered_json::array();
  for (const auto& a : args) j["args"].push_back(ToJson(a));
  if (!std::holds_alternative<std::monostate>(result)) j["result"] = ToJson(result);
  return j;
}

}  // namespace

HostCallLog::~HostCallLog() {
  if (fd_ >= 0) ::close(fd_);
}

std::string HostCallLog::Run::Text() const {
  if (count < 2) return line;
  // The call's own line with the count and the last frame after its fields.
  return line.substr(0, line.size() - 1) + ",\"count\":" + std::to_string(count) +
         ",\"lastFrame\":" + std::to_string(lastFrame) + "}";
}

void HostCallLog::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_ = path;
  size_ = 0;
  run_ = Run{};
  pending_.clear();
  runPending_ = false;
  failureReported_ = false;
  if (!path_.empty() && !OpenFile(true)) Failed();
}

bool HostCallLog::OpenFile(bool fresh) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (fresh ? O_TRUNC : 0), 0644);
  if (fd_ < 0) return false;
  off_t end = ::lseek(fd_, 0, SEEK_END);
  size_ = end < 0 ? 0 : static_cast<uint64_t>(end);
  return true;
}

std::string HostCallLog::Line(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                              const plat::HostValue& result) {
  return Dump(CallJson(frame, method, args, result));
}

void HostCallLog::Record(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                         const plat::HostValue& result) {
  if (path_.empty()) return;
  nlohmann::ordered_json call = CallJson(frame, method, args, result);
#ifdef __EMSCRIPTEN__
  std::printf("host-call %s\n", Dump(call).c_str());  // the browser console: every call
#endif
  call.erase("frame");
  std::string key = Dump(call);
  // A run can grow only while its line can still be changed: as the last line on disk or the last
  // one queued. Otherwise the same call starts a new line.
  if (key == run_.key && (run_.onDisk || runPending_)) {
    ++run_.count;
    run_.lastFrame = frame;
    if (runPending_) {
      pending_.back() = run_.Text();
      Flush();
      return;
    }
    // Rewriting in place relies on the text not getting shorter: going from count 9 to 10 adds a
    // byte, which also moves size_ on.
    if (pending_.empty() && Write(run_.Text() + "\n", run_.offset)) return;
    // The line could not be rewritten: it keeps the calls it counted, this one begins anew.
  }
  run_ = Run{key, frame, frame, 1, Line(frame, method, args, result), false, 0};
  pending_.push_back(run_.line);
  runPending_ = true;
  Flush();
}

bool HostCallLog::Write(const std::string& text, uint64_t at) {
  if (fd_ < 0 && !OpenFile(false)) return false;
  for (size_t done = 0; done < text.size();) {
    ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(at + done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  size_ = std::max(size_, at + text.size());
  return true;
}

void HostCallLog::Rotate() {
  // The full file stays beside the new one, replacing the older copy; the run goes on in a new line.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  run_.onDisk = false;
  // A run already on disk stays in the renamed file, so its key is dropped; a queued run keeps its
  // key because its line goes to the new file.
  if (!runPending_) run_.key.clear();
  OpenFile(true);
}

bool HostCallLog::Flush() {
  while (!pending_.empty()) {
    const std::string text = pending_.front() + "\n";
    // An empty file is not rotated, even for an oversized line, since that would replace the older
    // copy with nothing.
    if (size_ > 0 && size_ + text.size() > kMaxBytes) Rotate();
    uint64_t at = size_;
    if (!Write(text, at)) {
      Failed();
      return false;
    }
    pending_.pop_front();
    // The run's line was the last one queued, so `at` is where Record may rewrite it.
    if (pending_.empty() && runPending_) {
      runPending_ = false;
      run_.onDisk = true;
      run_.offset = at;
    }
  }
  failureReported_ = false;
  return true;
}

void HostCallLog::Failed() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;  // opened again (to go on appending) at the next call
  if (!failureReported_) plat::LogError("dev host: cannot write " + path_ + "; calls are kept until it can");
  failureReported_ = true;
}

}  // namespace app
