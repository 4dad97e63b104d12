// The script commands of the display: `shot FILE.png`, a picture of the current frame drawn by
// the display's renderer (the window, or the off-screen image of a headless run), and `window
// WxH`, a new size for it.

#include <cstdio>

#include "app/app.h"
#include "app/command_table.h"
#include "app/script_runner.h"
#include "platform/display.h"
#include "platform/frame_loop.h"

namespace app {

namespace {

CommandResult Shot(const std::vector<std::string>& a) {
  if (a.size() != 2) return CommandResult::Fail("expects FILE.png");
  plat::Display* display = CurrentDisplay();
  if (!display) return CommandResult::Fail("no display to take a picture of");
  plat::Widget* root = plat::FrameLoop::Get().root();
  if (!root) return CommandResult::Fail("no screen");
  std::string error;
  if (!display->SaveScreenshot(root, a[1], &error)) return CommandResult::Fail(error);
  return {};
}

CommandResult Window(const std::vector<std::string>& a) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  if (a.size() != 2 || std::sscanf(a[1].c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 100 ||
      h < 100 || w > 10000 || h > 10000)
    return CommandResult::Fail("expects WxH, from 100x100 to 10000x10000");
  plat::Display* display = CurrentDisplay();
  if (!display || !display->Resize(w, h)) return CommandResult::Fail("no window to resize");
  return {};
}

using Handler = CommandResult (*)(const std::vector<std::string>&);
const WordRow<Handler> kShot[] = {
    {"shot", "FILE.png", Shot, "a picture of the current frame"},
    {"window", "WxH", Window,
     "the window (headless: its picture) takes that size in pixels, as a player dragging its edge; the "
     "next frame is laid out for it"},
};

}  // namespace

void RegisterShotCommand() {
  for (const auto& row : kShot) ScriptRunner::Register(row.word, row.handler);
}

std::vector<HelpLine> ShotCommandHelp() {
  std::vector<HelpLine> out;
  AppendHelp<Handler>(out, kShot);
  return out;
}

}  // namespace app
