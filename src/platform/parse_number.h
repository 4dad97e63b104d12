#pragma once

// The one reader of numbers in text (command line, script commands, stored and configured
// values): the whole text must be the number, in base 10, with no white space or '+' around
// it. A floating-point number must be finite. Out of range is refused, never clamped.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  if constexpr (std::is_integral_v<T>) {
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) return std::nullopt;
  } else {
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last) return std::nullopt;
#else
    // Standard libraries without floating-point from_chars (the browser build's): strtod,
    // held to the same form.
    if (text.empty() || text.find_first_of(" \t\n\v\f\r+xX") != std::string_view::npos) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double d = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    value = static_cast<T>(d);
#endif
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace plat
