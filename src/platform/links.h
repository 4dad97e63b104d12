#pragma once

// Calls through a `Links` member: the struct of calls a part keeps for the parts it may not
// include (they sit above it). The screen design fills the links when it wires a screen.
//
// `Call` is for a link the part needs: one left unset is a wiring fault. The game skips such a
// call, but reports it (file and line of the call): the tests fail the test that made it, and a
// scripted run fails at the command that led to it. `CallOr` is for a link that may be absent
// on purpose (a part used without its screen); its fallback stands in quietly.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Where a call through an unset link was made.
struct UnsetLinkCall {
  std::string file;
  int line = 0;
};

// Hands the call to the report when one is set (the test binary sets one), else records it.
void ReportUnsetLink(const char* file, int line);
void SetUnsetLinkReport(std::function<void(const UnsetLinkCall&)> report);
// The calls recorded since the last take (at most the first 64), oldest first.
std::vector<UnsetLinkCall> TakeUnsetLinkCalls();

// Calls the link when it is set, else reports the call: `plat::Call(links.Show, arg)`. It is a
// class with a deduction guide, so that the call's place can come in as defaulted arguments
// after the link's own; a bare name alone in the parentheses reads as a declaration, so write
// `plat::Call{show}` for a link held in a local variable.
template <class... A>
struct Call {
  template <class R, class... P>
  explicit Call(const std::function<R(P...)>& link, A&&... args, const char* file = __builtin_FILE(),
                int line = __builtin_LINE()) {
    if (link)
      link(std::forward<A>(args)...);
    else
      ReportUnsetLink(file, line);
  }
};
template <class L, class... A>
Call(const L&, A&&...) -> Call<A...>;

// The link's answer, or `fallback` when it is not set.
template <class R, class... P, class F, class... A>
R CallOr(const std::function<R(P...)>& link, F&& fallback, A&&... args) {
  return link ? link(std::forward<A>(args)...) : static_cast<R>(std::forward<F>(fallback));
}

}  // namespace plat
