/*
 * Answers lookups from a cached JSON object that is refreshed on demand. Int and String both go
 * through Lookup, which first calls Reload. That compares the file's modification time with the
 * stored stamp and parses again only when they differ.
 */
#include "app/dev_host_config.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/log.h"
#include "platform/parse_number.h"

namespace app {

namespace fs = std::filesystem;

void HostConfig::Reload() {
  std::error_code ec;
  if (path_.empty() || !fs::exists(path_, ec)) {
    stamp_.reset();
    values_ = nlohmann::json::object();
    return;
  }
  auto stamp = fs::last_write_time(path_, ec);
  // A time that cannot be read keeps the values already loaded.
  if (ec || (stamp_ && *stamp_ == stamp)) return;
  // Stored before parsing, so a malformed file is parsed and logged once, not on every lookup.
  stamp_ = stamp;
  values_ = nlohmann::json::object();
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    plat::LogError("dev host: " + path_ + " is not a JSON object of configuration values; using defaults");
    return;
  }
  values_ = std::move(parsed);
}

// The pointer reaches into values_ and holds only until a later Reload replaces them.
const nlohmann::json* HostConfig::Lookup(const std::string& name) {
  Reload();
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &*it;
}

int32_t HostConfig::Int(const std::string& name, const std::string& def) {
  if (const nlohmann::json* v = Lookup(name)) {
    if (v->is_number_integer()) {
      auto n = v->get<int64_t>();
      // Non-negative numbers parse as unsigned and are compared as such: 3000000000 exceeds
      // 2147483647, so it is logged and def is used.
      if (v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                  : n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(n);
    } else if (v->is_string()) {
      if (auto n = plat::ParseNumber<int32_t>(v->get<std::string>())) return *n;
    }
    plat::LogError("dev host: configuration value \"" + name + "\" is not a 32-bit whole number; using " + def);
  }
  return plat::ParseNumber<int32_t>(def).value_or(0);
}

std::string HostConfig::String(const std::string& name, const std::string& def) {
  if (const nlohmann::json* v = Lookup(name)) {
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number() || v->is_boolean()) return v->dump();
  }
  return def;
}

}  // namespace app
