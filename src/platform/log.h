#pragma once

// The platform log: plain and error level. Listeners (the on-screen log capture, tests) receive
// every message with its kind; plain messages also go to stdout when verbose logging is on.

#include <functional>
#include <string>

namespace plat {

enum class LogKind { Plain, Warning, Error, Exception };

using LogListener = std::function<void(const std::string& text, const std::string& stackTrace, LogKind kind)>;

void Log(const std::string& text);
void LogWarning(const std::string& text);
void LogError(const std::string& text);
int AddLogListener(LogListener fn);
void RemoveLogListener(int id);
void SetVerboseLog(bool on);
// Errors also go to stderr unless silenced (tests that provoke errors on purpose).
void SetErrorsToStderr(bool on);

}  // namespace plat
