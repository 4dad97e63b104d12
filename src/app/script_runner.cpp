/*
 * Runs an automation script across the frames of a game loop. Loading splits each line into
 * arguments and rejects unknown commands, so commands must be registered before a script is
 * loaded. Each Step then resumes the current command where it left off: its queued actions, its
 * extra frames, its closing check, and then the next line. The position next_ already points past
 * the command under way, and the failure messages in Step and GameQuit rely on this to name the
 * right line.
 */
#include "app/script_runner.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/error.h"
#include "platform/links.h"
#include "platform/resources.h"

namespace app {

namespace {
// Function-local, so it is built on first use and commands can be registered during static
// initialization. The map's key order is what makes Names sorted.
std::map<std::string, Command>& Registry() {
  static std::map<std::string, Command> r;
  return r;
}
}  // namespace

void ScriptRunner::Register(const std::string& name, Command fn) { Registry()[name] = std::move(fn); }
bool ScriptRunner::Has(const std::string& name) { return Registry().count(name) > 0; }
std::vector<std::string> ScriptRunner::Names() {
  std::vector<std::string> names;
  for (const auto& [name, command] : Registry()) names.push_back(name);
  return names;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A quoted text from just after its opening quote; \" and \\ stand for " and \. False when the
// line ends before the closing quote.
bool ReadQuoted(const std::string& line, size_t& i, std::string& tok) {
  while (i < line.size()) {
    char c = line[i++];
    if (c == '"') return true;
    // A backslash before any other character is kept, so "a\b" gives three characters.
    if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
    tok += c;
  }
  return false;
}

}  // namespace

bool ScriptRunner::Tokenize(const std::string& line, std::vector<std::string>& out, std::string* error) {
  out.clear();
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && IsBlank(line[i])) ++i;
    // A # counts only where an argument would start: a#b is one argument.
    if (i >= n || line[i] == '#') break;
    std::string tok;
    if (line[i] == '"') {
      ++i;
      if (!ReadQuoted(line, i, tok)) return plat::Fail(error, "unclosed quote");
    } else {
      while (i < n && !IsBlank(line[i])) tok += line[i++];
    }
    // An empty pair of quotes still gives an argument, an empty one.
    out.push_back(std::move(tok));
  }
  return true;
}

bool ScriptRunner::LoadText(const std::string& text, std::string* error) {
  lines_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptLine sl;
    sl.number = number;
    std::string why;
    if (!Tokenize(line, sl.args, &why)) return plat::Fail(error, "line " + std::to_string(number) + ": " + why);
    if (sl.args.empty()) continue;
    sl.text = line;
    while (!sl.text.empty() && (sl.text.back() == ' ' || sl.text.back() == '\t' || sl.text.back() == '\r'))
      sl.text.pop_back();
    sl.text.erase(0, sl.text.find_first_not_of(" \t"));
    // Checked at load so that a misspelt command on the last line fails before the first one runs;
    // Step looks commands up without checking.
    if (!Has(sl.args[0]))
      return plat::Fail(error, "line " + std::to_string(number) + ": unknown command \"" + sl.args[0] + "\"");
    lines_.push_back(std::move(sl));
  }
  next_ = 0;
  status_ = Status::Running;
  return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string* error) {
  auto text = plat::ReadFile(path);
  if (!text) return plat::Fail(error, "cannot read script " + path);
  return LoadText(*text, error);
}

std::string ScriptRunner::GameQuit() {
  if (status_ != Status::Running) return {};
  // A `wait-quit` not started yet is what the quit fulfils.
  size_t left = next_;
  // With four lines and next_ at 3, a last wait-quit makes left 4, so nothing counts as unrun.
  if (left < lines_.size() && lines_[left].args[0] == "wait-quit") ++left;
  if (left >= lines_.size()) return {};
  auto named = [](const ScriptLine& l) { return "line " + std::to_string(l.number) + " (" + l.text + ")"; };
  failure_ = next_ == 0 ? "the game quit before the first command ran; "
                        : "the game quit at " + named(lines_[next_ - 1]) + "; ";
  failure_ += named(lines_[left]) + (left + 1 < lines_.size() ? " and the lines after it did not run" : " did not run");
  status_ = Status::Failed;
  return failure_;
}

ScriptRunner::Status ScriptRunner::Step() {
  if (status_ != Status::Running) return status_;
  // A call through a link the screen design left unset is a wiring fault: the script fails at
  // the command whose frames made it (or before the first, when the screen's start made it).
  if (auto unset = plat::TakeUnsetLinkCalls(); !unset.empty()) {
    std::string why = "a call through an unset link at " + unset[0].file + ":" + std::to_string(unset[0].line);
    failure_ = next_ == 0 ? "before line 1: " + why
                          : "line " + std::to_string(lines_[next_ - 1].number) + ": " + lines_[next_ - 1].args[0] +
                                ": " + why;
    return status_ = Status::Failed;
  }
  // A command with two actions and three extra frames makes five Steps return Running, the first
  // being the one that started it; the sixth runs its check and goes on to the next line. A
  // command that asks for no frames lets the loop continue, so several can run in one Step.
  for (;;) {
    if (actionIndex_ < actions_.size()) {
      actions_[actionIndex_++]();
      return status_;
    }
    if (framesLeft_ > 0) {
      --framesLeft_;
      return status_;
    }
    auto fail = [this](const ScriptLine& line, const std::string& why) {
      failure_ = "line " + std::to_string(line.number) + ": " + line.args[0] + ": " + why;
      return status_ = Status::Failed;
    };
    // Emptied before the call, so each check runs only once.
    if (auto check = std::exchange(after_, nullptr)) {
      if (std::string why = check(); !why.empty()) return fail(lines_[next_ - 1], why);
    }
    if (next_ >= lines_.size()) return status_ = Status::Done;
    const ScriptLine& line = lines_[next_++];
    CommandResult r = Registry()[line.args[0]](line.args);
    if (!r.error.empty()) return fail(line, r.error);
    actions_ = std::move(r.beforeFrames);
    actionIndex_ = 0;
    framesLeft_ = r.extraFrames;
    after_ = std::move(r.afterFrames);
  }
}

}  // namespace app
