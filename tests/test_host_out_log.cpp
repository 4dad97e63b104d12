// Log capture: the on-screen list, the file written on the next frame, retries.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/out_log.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/widget.h"
#include "temp_folder.h"

using namespace sudoku;
namespace fs = std::filesystem;

namespace {

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    plat::Scheduler::Get().Reset();
    plat::SetErrorsToStderr(false);
    dir = test_support::FreshTestFolder("outlog-");
    OutLog::persistentDataPath = dir.string();
    OutLog::mLines.clear();
    OutLog::mWriteTxt.clear();
    OutLog::_logMark = false;
    OutLog::showOnScreen = true;
    root = std::make_unique<plat::Widget>("Root");
    root->SetSize(720, 1280);
    plat::FrameLoop::Get().SetRoot(root.get());
  }
  void TearDown() override {
    plat::FrameLoop::Get().SetRoot(nullptr);
    root.reset();
    plat::Widget::FlushGraveyard();
    plat::SetErrorsToStderr(true);
    OutLog::showOnScreen = false;
    fs::remove_all(dir);
  }
  OutLog* Install() {
    OutLog* log = root->CreateChild("OutLog")->AddComponent<OutLog>();
    Frame();
    return log;
  }
  void Frame() { plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60); }
  std::string File() {
    std::ifstream in(dir / "outLog.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
  std::unique_ptr<plat::Widget> root;
};

TEST_F(Capture, ScreenListKeepsTheLast21Lines) {
  Install();
  for (int i = 1; i <= 25; ++i) OutLog::Log("line " + std::to_string(i));
  ASSERT_EQ(OutLog::mLines.size(), 21u);
  EXPECT_EQ(OutLog::mLines.front(), "line 5");
  EXPECT_EQ(OutLog::mLines.back(), "line 25");
  OutLog::LogAll("only");
  EXPECT_EQ(OutLog::mLines, std::vector<std::string>{"only"});
  OutLog::Log(1, "a", 2);
  EXPECT_EQ(OutLog::mLines.back(), "1, a, 2");
}

TEST_F(Capture, LogNeedsAnEnabledComponentCleanLogDoesNot) {
  OutLog::Log("early");
  OutLog::LogAll("early");
  EXPECT_TRUE(OutLog::mLines.empty());
  OutLog* log = Install();
  OutLog::Log("kept");
  log->set_enabled(false);
  OutLog::Log("while off");
  EXPECT_EQ(OutLog::mLines, std::vector<std::string>{"kept"});
  OutLog::CleanLog();
  EXPECT_TRUE(OutLog::mLines.empty());
}

TEST_F(Capture, AnErrorGoesToTheFileOnTheNextFrameAndToTheScreen) {
  Install();
  plat::LogWarning("a warning");
  plat::Log("plain");
  plat::LogError("disk full");
  EXPECT_EQ(File(), "");  // not inside the logging call
  // The text; the platform gives no stack trace, so no empty line follows it.
  EXPECT_EQ(OutLog::mLines, (std::vector<std::string>{"disk full"}));
  Frame();
  EXPECT_EQ(File(), "disk full\n");
  EXPECT_TRUE(OutLog::mWriteTxt.empty());
  // The list is on screen with its clear button; pressing it empties the list.
  plat::Widget* clear = root->FindDeep("OutLogClear");
  ASSERT_TRUE(clear && clear->activeInHierarchy());
  EXPECT_EQ(clear->FindDeep("Label")->text(), "清理");
  plat::Widget* line = root->FindDeep("Line0");
  EXPECT_EQ(line->text(), "disk full");
  EXPECT_EQ(line->color(), (plat::Color{1, 0, 0, 1}));  // red, size 20
  EXPECT_EQ(line->graphic().fontSize, 20);
  clear->button()->onClick[0]();
  Frame();
  EXPECT_TRUE(OutLog::mLines.empty());
  EXPECT_FALSE(clear->activeInHierarchy());
}

TEST_F(Capture, WithoutShowOnScreenTheErrorGoesToTheFileAndTheListStaysHidden) {
  OutLog::showOnScreen = false;
  Install();
  plat::LogError("disk full");
  Frame();
  EXPECT_EQ(File(), "disk full\n");
  EXPECT_EQ(OutLog::mLines, (std::vector<std::string>{"disk full"}));
  EXPECT_FALSE(root->FindDeep("OutLogClear")->activeInHierarchy());
  EXPECT_FALSE(root->FindDeep("OutLogList")->activeInHierarchy());
}

TEST_F(Capture, TheListScrollsByDragAndWheelAndShowsEachNewLine) {
  Install();
  plat::LogError("a short list");
  Frame();
  root->ApplyLayout();
  plat::Rect area = root->FindDeep("OutLogList")->ScreenRect();
  float x = area.x + area.w / 2, y = area.y + area.h / 2;
  EXPECT_EQ(plat::Input::HitTest(root.get(), area.x + 10, area.y + 10), nullptr);  // taps go to the game
  for (int i = 1; i < 21; ++i) plat::LogError("error " + std::to_string(i));
  Frame();
  auto inView = [&](const std::string& name) {
    root->ApplyLayout();
    plat::Rect r = root->FindDeep(name)->ScreenRect();
    return r.y >= area.y - 0.5f && r.Bottom() <= area.Bottom() + 0.5f;
  };
  auto& input = plat::Input::Get();
  // 21 lines are more than the list shows: the newest is in view, the oldest scrolled away.
  EXPECT_TRUE(inView("Line20"));
  EXPECT_FALSE(inView("Line0"));
  // A finger drags the lines down: the oldest comes into view, and no further than the top.
  input.PointerDown(x, y);
  Frame();
  input.PointerMove(x, y + 300);
  Frame();
  input.PointerUp(x, y + 300);
  Frame();
  EXPECT_TRUE(inView("Line0"));
  EXPECT_FALSE(inView("Line20"));
  EXPECT_EQ(root->FindDeep("Line0")->ScreenRect().y, area.y);
  // The wheel towards the player scrolls back to the newest line.
  input.Wheel(x, y, -10);
  Frame();
  EXPECT_TRUE(inView("Line20"));
  input.Wheel(x, y, 10);
  Frame();
  EXPECT_TRUE(inView("Line0"));
  // A line that arrives while the player reads the oldest ones is shown at once.
  plat::LogError("newest");
  Frame();
  EXPECT_EQ(root->FindDeep("Line20")->text(), "newest");
  EXPECT_TRUE(inView("Line20"));
}

TEST_F(Capture, StartDeletesThePreviousRunsFile) {
  std::ofstream(dir / "outLog.txt") << "old run\n";
  Install();
  EXPECT_FALSE(fs::exists(dir / "outLog.txt"));
}

TEST_F(Capture, EnablingAgainDoesNotCaptureTwice) {
  OutLog* log = Install();
  log->set_enabled(false);
  log->set_enabled(true);
  plat::LogError("once");
  Frame();
  EXPECT_EQ(File(), "once\n");
}

TEST_F(Capture, AFailedWriteStaysQueuedIsReportedOnceAndIsRetried) {
  OutLog* log = Install();
  std::string good = log->outpath;
  log->outpath = (dir / "missing" / "outLog.txt").string();
  int errors = 0;
  int id = plat::AddLogListener([&](const std::string&, const std::string&, plat::LogKind k) {
    errors += k == plat::LogKind::Error;
  });
  plat::LogError("first");
  plat::LogError("second");
  errors = 0;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(errors, 1);  // reported once, not every frame
  EXPECT_EQ(OutLog::mWriteTxt, (std::vector<std::string>{"first", "second"}));
  log->outpath = good;
  Frame();
  EXPECT_EQ(File(), "first\nsecond\n");
  EXPECT_TRUE(OutLog::mWriteTxt.empty());
  plat::RemoveLogListener(id);
}

}  // namespace
