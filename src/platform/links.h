#pragma once

// Calls through a `Links` member: the struct of calls a part keeps for the parts it may not
// include (they sit above it). The screen design fills the links when it wires a screen; a link
// left unset means that part is not built, so the call is skipped.

#include <functional>
#include <utility>

namespace plat {

// Calls the link when it is set.
template <class R, class... P, class... A>
void Call(const std::function<R(P...)>& link, A&&... args) {
  if (link) link(std::forward<A>(args)...);
}

// The link's answer, or `fallback` when it is not set.
template <class R, class... P, class F, class... A>
R CallOr(const std::function<R(P...)>& link, F&& fallback, A&&... args) {
  return link ? link(std::forward<A>(args)...) : static_cast<R>(std::forward<F>(fallback));
}

}  // namespace plat
