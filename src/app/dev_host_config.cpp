#include "app/dev_host_config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/log.h"
#include "platform/parse_number.h"

namespace app {

namespace {

// A larger "configuration" is a mistake or an attack: the game asks for six numbers.
constexpr off_t kLargestFile = 1 << 20;

// What a file was when it was last read: read again only when it changes.
std::string StampOf(const struct stat& st) {
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_mode) + ":" +
         std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

}  // namespace

void HostConfig::Reload() {
  values_ = path_.empty() ? nlohmann::json::object() : std::move(values_);
  if (path_.empty()) return;
  // Opened without waiting (a pipe would otherwise hold the start until someone writes to it),
  // then looked at through the open file, so that what is checked is what is read.
  int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    if (fd >= 0) ::close(fd);
    stamp_.reset();
    values_ = nlohmann::json::object();  // no file: no values
    return;
  }
  std::string stamp = StampOf(st);
  if (stamp_ && *stamp_ == stamp) {
    ::close(fd);
    return;
  }
  stamp_ = stamp;
  values_ = nlohmann::json::object();
  if (!S_ISREG(st.st_mode) || st.st_size > kLargestFile) {
    ::close(fd);
    plat::LogError("dev host: " + path_ + " is not a regular file of at most 1 MB; it is ignored");
    return;
  }
  std::string text;
  char buf[1 << 14];
  ssize_t n;
  while (text.size() <= static_cast<size_t>(kLargestFile) && ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) text.append(buf, static_cast<size_t>(n));
  ::close(fd);
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (text.size() > static_cast<size_t>(kLargestFile) || parsed.is_discarded() || !parsed.is_object()) {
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
