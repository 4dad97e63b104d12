/*
 * Passes each message to the standard streams its kind and the switches allow, then to the
 * listeners in the order they were added, all before the logging call returns.
 */
#include "platform/log.h"

#include <cstdio>
#include <vector>

namespace plat {

namespace {
struct LogState {
  std::vector<std::pair<int, LogListener>> listeners;
  int nextId = 1;
  bool verbose = false;
  bool errorsToStderr = true;
};
LogState& State() {
  static LogState s;
  return s;
}

void Emit(const std::string& text, LogKind kind) {
  auto& s = State();
  // Warnings match neither test and reach the listeners alone.
  if (kind == LogKind::Plain && s.verbose) std::fprintf(stdout, "%s\n", text.c_str());
  if ((kind == LogKind::Error || kind == LogKind::Exception) && s.errorsToStderr)
    std::fprintf(stderr, "error: %s\n", text.c_str());
  // Listeners may add or remove others during the loop: an added one starts with the next message,
  // a removed one still gets this one.
  auto copy = s.listeners;
  for (auto& [id, fn] : copy) fn(text, std::string{}, kind);
}
}  // namespace

void Log(const std::string& text) { Emit(text, LogKind::Plain); }
void LogWarning(const std::string& text) { Emit(text, LogKind::Warning); }
void LogError(const std::string& text) { Emit(text, LogKind::Error); }

int AddLogListener(LogListener fn) {
  auto& s = State();
  s.listeners.emplace_back(s.nextId, std::move(fn));
  return s.nextId++;
}

void RemoveLogListener(int id) {
  auto& v = State().listeners;
  std::erase_if(v, [id](auto& p) { return p.first == id; });
}

void SetVerboseLog(bool on) { State().verbose = on; }
void SetErrorsToStderr(bool on) { State().errorsToStderr = on; }

}  // namespace plat
