#pragma once

// How the game reports a failure: the function returns false and, when the caller passed a
// place for it, says why in `std::string* error` (null: the caller does not want the reason).

#include <string>
#include <utility>

namespace plat {

// Stores the reason where the caller asked for it; always false, for `return Fail(error, ...)`.
inline bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace plat
