/*
 * Turns host calls into JSON lines and appends them to a file through a queue. Open sets the path
 * and empties both the file and the queue; after that each Record serialises one call, queues the
 * line and flushes the queue at once. Whatever a failed write leaves queued goes out first on the
 * next Record, so the file keeps the order of the calls.
 */
#include "app/dev_host_calls.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace app {

namespace {
nlohmann::ordered_json ToJson(const plat::HostValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  // An empty value inside args becomes null, which keeps the positions of the arguments after it.
  return nullptr;
}
}  // namespace

void HostCallLog::Open(const std::string& path) {
  path_ = path;
  pending_.clear();
  failureReported_ = false;
  if (path_.empty()) return;
  std::ofstream f(path_, std::ios::binary | std::ios::trunc);
  if (!f) {
    // Counts as the one report, so Flush stays quiet until a write has succeeded.
    failureReported_ = true;
    plat::LogError("dev host: cannot write " + path_);
  }
}

std::string HostCallLog::Line(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                              const plat::HostValue& result) {
  nlohmann::ordered_json j;
  j["frame"] = frame;
  j["method"] = method;
  j["args"] = nlohmann::ordered_json::array();
  for (const auto& a : args) j["args"].push_back(ToJson(a));
  if (!std::holds_alternative<std::monostate>(result)) j["result"] = ToJson(result);
  // Texts that are not valid UTF-8 are written with replacement characters, never dropped.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void HostCallLog::Record(uint64_t frame, const std::string& method, const std::vector<plat::HostValue>& args,
                         const plat::HostValue& result) {
  if (path_.empty()) return;
  pending_.push_back(Line(frame, method, args, result));
#ifdef __EMSCRIPTEN__
  std::printf("host-call %s\n", pending_.back().c_str());  // the browser console
#endif
  Flush();
}

bool HostCallLog::Flush() {
  std::ofstream f(path_, std::ios::binary | std::ios::app);
  while (f && !pending_.empty()) {
    f << pending_.front() << '\n';
    // Forces the line out now, so that the stream state checked next covers it before it leaves
    // the queue.
    f.flush();
    if (!f) break;
    pending_.pop_front();
  }
  f.close();
  if (f.fail() || !pending_.empty()) {
    if (!failureReported_) plat::LogError("dev host: cannot append to " + path_ + "; calls are kept until it can");
    failureReported_ = true;
    return false;
  }
  failureReported_ = false;
  return true;
}

}  // namespace app
