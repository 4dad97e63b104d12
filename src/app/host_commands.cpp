// The `host ...` script commands that drive the dev host (hold, full, video, ready) and check
// the host side of a flow (called, attach-bridge, request, answer): the table below lists each.

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/command_table.h"
#include "app/dev_host.h"
#include "app/script_runner.h"
#include "host/ad_sdk.h"
#include "host/host_bridge.h"
#include "platform/app_shell.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// Carries results from one script command to later ones: Called resumes its search here, and
// Answer reads what Request's callback stored.
struct ScriptState {
  // The call of host-calls.jsonl the last `host called` matched: its line, and how many of the
  // calls that line counts are matched.
  size_t calledLine = 0;
  int64_t calledInLine = 0;
  // Empty until the callback runs, which lets Answer tell a pending request from one answered with
  // an empty text.
  std::optional<std::string> answer;     // what the last `host request` received
  bool requested = false;
};
// Request's callbacks may run after the handler has returned, so they reach this static object
// instead of capturing locals.
ScriptState& State() {
  static ScriptState s;
  return s;
}

bool ParseBool(const std::string& t, bool& out) {
  if (t != "true" && t != "false") return false;
  out = t == "true";
  return true;
}

// The text form a script writes for a JSON value: strings as they are, others as JSON.
std::string ScriptForm(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// True when the line `j` is a call of `method` with exactly the arguments `want` (and result).
bool IsCall(const nlohmann::json& j, const std::string& method, const std::vector<std::string>& want,
            const std::optional<std::string>& wantResult) {
  if (j.value("method", "") != method || !j["args"].is_array() || j["args"].size() != want.size()) return false;
  // Arguments are compared as text, so 5 in a script matches both the number 5 and the string "5".
  for (size_t i = 0; i < want.size(); ++i)
    if (ScriptForm(j["args"][i]) != want[i]) return false;
  return !wantResult || (j.contains("result") && ScriptForm(j["result"]) == *wantResult);
}

CommandResult Called(DevHost& host, const Args& a) {
  if (a.size() < 3) return CommandResult::Fail("host called expects METHOD [ARG ...] [= RESULT]");
  std::vector<std::string> want(a.begin() + 3, a.end());
  std::optional<std::string> wantResult;
  // The first "=" splits off the result: `host called m a = true` leaves want as {a} and
  // wantResult as true. An argument that is itself "=" is therefore taken as the separator.
  if (auto eq = std::find(want.begin(), want.end(), "="); eq != want.end()) {
    if (eq + 2 != want.end()) return CommandResult::Fail("host called: \"=\" must be followed by one RESULT");
    wantResult = *(eq + 1);
    want.erase(eq, want.end());
  }
  std::ifstream in(host.callsPath(), std::ios::binary);
  if (!in) return CommandResult::Fail("cannot read " + host.callsPath());
  std::string line;
  size_t number = 0;
  while (std::getline(in, line)) {
    // The last matched line is read again, as it may count calls not yet matched.
    if (++number < State().calledLine) continue;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) return CommandResult::Fail("host-calls.jsonl line " + std::to_string(number) + " is not JSON");
    // A run of identical calls is one line with their count.
    int64_t used = number == State().calledLine ? State().calledInLine : 0;
    if (used >= j.value("count", int64_t{1})) continue;
    if (!IsCall(j, a[2], want, wantResult)) continue;
    State().calledLine = number;
    State().calledInLine = used + 1;
    return {};
  }
  std::string what = a[2];
  for (auto& w : want) what += " \"" + w + "\"";
  if (wantResult) what += " = " + *wantResult;
  return CommandResult::Fail("no call " + what + " in host-calls.jsonl after line " + std::to_string(State().calledLine));
}

// The reply arrives through a callback, possibly frames later; a full-screen reply is stored as
// the word true or false so that Answer compares text in both cases.
CommandResult Request(DevHost&, const Args& a) {
  if (a.size() != 4 || (a[2] != "full" && a[2] != "video"))
    return CommandResult::Fail("host request expects full|video WHERE");
  // Without the reset, Answer could pass on the reply to an earlier request.
  State().answer.reset();
  State().requested = true;
  if (a[2] == "full")
    sudoku::AdSdk::Instance->showFullAdsGameover([](bool b) { State().answer = b ? "true" : "false"; }, a[3]);
  else
    sudoku::AdSdk::Instance->showVideoAds([](std::string t) { State().answer = std::move(t); }, a[3]);
  CommandResult r;
  r.extraFrames = 1;  // the card goes up
  return r;
}

// Leaves the stored reply in place, so it can be checked again until the next request.
CommandResult Answer(DevHost&, const Args& a) {
  if (a.size() != 3) return CommandResult::Fail("host answer expects TEXT");
  if (!State().requested) return CommandResult::Fail("no host request was made");
  if (!State().answer) return CommandResult::Fail("the host request has not been answered");
  if (*State().answer != a[2])
    return CommandResult::Fail("the host request was answered \"" + *State().answer + "\", expected \"" + a[2] + "\"");
  return {};
}

// A bare `host hold` means true; a bad word fails before the host is touched.
CommandResult Hold(DevHost& host, const Args& a) {
  bool flag = true;
  if (a.size() > 3 || (a.size() == 3 && !ParseBool(a[2], flag))) return CommandResult::Fail("host hold [true|false]");
  host.SetHold(flag);
  return {};
}

CommandResult Ready(DevHost& host, const Args& a) {
  bool flag = true;
  if (a.size() != 3 || !ParseBool(a[2], flag)) return CommandResult::Fail("host ready expects true|false");
  host.SetVideoReady(flag);
  return {};
}

// Answered before the next frame, on the game thread.
CommandResult AnswerCard(std::function<void(DevHost&)> answer) {
  CommandResult r;
  // The host is looked up again when the step runs, because the one the handler saw may no longer
  // be installed by then.
  r.beforeFrames.push_back([answer = std::move(answer)] {
    if (DevHost* h = CurrentDevHost()) answer(*h);
  });
  return r;
}

// The card is checked here so that the script gets an error at once; the answer runs later, and
// AnswerFull's return value is not used.
CommandResult Full(DevHost& host, const Args& a) {
  bool flag = true;
  if (a.size() != 3 || !ParseBool(a[2], flag)) return CommandResult::Fail("host full expects true|false");
  if (!host.fullCard()) return CommandResult::Fail("no full-screen advertisement is up");
  return AnswerCard([flag](DevHost& h) { h.AnswerFull(flag); });
}

CommandResult Video(DevHost& host, const Args& a) {
  if (a.size() != 3) return CommandResult::Fail("host video expects TEXT");
  if (!host.videoCard()) return CommandResult::Fail("no rewarded video is up");
  return AnswerCard([text = a[2]](DevHost& h) { h.AnswerVideo(text); });
}

CommandResult AttachBridge(DevHost&, const Args&) {
  plat::Widget* screen = plat::AppShell::Get().screenParent();
  if (!screen) return CommandResult::Fail("no screen");
  if (!sudoku::AdSdk::Instance.get()) sudoku::AddHostBridge(screen);
  CommandResult r;
  r.extraFrames = 1;  // the bridge starts
  return r;
}

using Handler = CommandResult (*)(DevHost&, const Args&);
// Dispatch, the list of words in the usage error and the help all read this table, so a new
// command needs just its handler and a row.
const WordRow<Handler> kHostCommands[] = {
    {"hold", "[true|false]", Hold, "the dev host stops (or resumes) answering on its own"},
    {"full", "true|false", Full, "answers the pending full-screen advertisement"},
    {"video", "TEXT", Video, "answers the pending rewarded video with TEXT"},
    {"ready", "true|false", Ready, "what isVideoReady answers from now on"},
    {"called", "METHOD [ARG ...] [= RESULT]", Called,
     "a later call in host-calls.jsonl than the one the previous `host called` matched (a line with a count "
     "stands for that many calls) has this method and exactly these arguments (and result); so a series of "
     "them checks an order"},
    {"attach-bridge", "", AttachBridge,
     "puts the host bridge on the current screen, as a screen that talks to the host does; nothing when a "
     "bridge is registered"},
    {"request", "full|video WHERE", Request,
     "asks for an advertisement through the bridge as a game flow does"},
    {"answer", "TEXT", Answer,
     "the last `host request` was answered with TEXT (true or false for a full-screen advertisement)"},
};

// a[0] is the word host and a[1] picks the row. The handler receives the whole list, so its own
// operands start at a[2].
CommandResult Host(const Args& a) {
  DevHost* host = CurrentDevHost();
  if (!host) return CommandResult::Fail("the dev host is not installed");
  if (a.size() < 2) return CommandResult::Fail("host expects " + JoinWords<Handler>(kHostCommands, "|"));
  const auto* row = FindWord<Handler>(kHostCommands, a[1]);
  if (!row) return CommandResult::Fail("unknown host command \"" + a[1] + "\"");
  return row->handler(*host, a);
}

}  // namespace

// A leftover position would make Called skip the first lines of the new file: at calledLine 12 it
// would pass over 11 of them.
void RegisterHostCommands() {
  State() = ScriptState{};  // each run's calls file starts empty
  ScriptRunner::Register("host", Host);
}

std::vector<HelpLine> HostCommandHelp() {
  std::vector<HelpLine> out;
  AppendHelp<Handler>(out, kHostCommands, "host ");
  return out;
}

}  // namespace app
