#pragma once

// The dev host's remote configuration: host-config.json in the data directory, an object of
// values such as {"freeHit":5}. A missing file means "no values"; a key that is absent (or
// holds a value of the wrong kind) yields the default the game passes. A malformed file is
// reported once (until it changes) and yields defaults. The file is read again when it changes.
// Only a regular file of at most 1 MB is read (a pipe or a device is ignored with one line).

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class HostConfig {
 public:
  void SetPath(std::string path) { path_ = std::move(path); }
  // The value of `name` as a whole number, else `def` parsed as decimal (0 when it is not).
  int32_t Int(const std::string& name, const std::string& def);
  // The value of `name` as text (numbers in their JSON form), else `def`.
  std::string String(const std::string& name, const std::string& def);

 private:
  const nlohmann::json* Lookup(const std::string& name);
  void Reload();
  std::string path_;
  std::optional<std::string> stamp_;  // the file as it was when last read
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace app
