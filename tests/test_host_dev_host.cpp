// The desktop dev host: the call record, the configuration file and the advertisement cards.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/dev_host.h"
#include "board/theme.h"
#include "design/themes.h"
#include "platform/localization.h"
#include "platform/app_shell.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/widget.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

plat::HostValue S(const char* s) { return std::string(s); }

class DevHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::PrefsStore::Get().OpenInMemory();
    plat::Scheduler::Get().Reset();
    plat::Screen::Reset();  // no banner strip left over from another test
    plat::SetErrorsToStderr(false);
    errorsId = plat::AddLogListener([this](const std::string& t, const std::string&, plat::LogKind k) {
      if (k == plat::LogKind::Error) errors.push_back(t);
    });
    dir = test_support::FreshTestFolder("devhost-");
    root = std::make_unique<plat::Widget>("Root");
    root->SetSize(720, 1280);
    plat::FrameLoop::Get().SetRoot(root.get());
    host.Configure(dir.string(), 0);
    host.SetOverlay(root.get());
    host.deliverFull = [this](const std::string& m) { answers.push_back("full:" + m); };
    host.deliverVideo = [this](const std::string& m) { answers.push_back("video:" + m); };
  }
  void TearDown() override {
    plat::RemoveLogListener(errorsId);
    plat::SetErrorsToStderr(true);
    host.SetOverlay(nullptr);
    plat::FrameLoop::Get().SetRoot(nullptr);
    root.reset();
    plat::Widget::FlushGraveyard();
    fs::remove_all(dir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::FrameLoop::Get().RunFrame(1.0 / 60, 1.0 / 60);
  }
  std::vector<std::string> CallLines() {
    std::ifstream in(dir / "host-calls.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  void Press(plat::Widget* card, const char* button) {
    ASSERT_TRUE(card);
    plat::Widget* b = card->FindDeep(button);
    ASSERT_TRUE(b && b->button()) << button;
    b->button()->onClick[0]();
  }
  app::DevHost host;
  fs::path dir;
  std::unique_ptr<plat::Widget> root;
  std::vector<std::string> answers, errors;
  int errorsId = 0;
};

TEST_F(DevHostTest, EveryCallIsOneJsonLineWithItsResult) {
  Frames(2);
  host.Call("logEvent", {S("游戏胜利"), S("游戏胜利"), S("")});
  host.Call("isVideoReady", {});
  host.Call("showNative", {true, int32_t{40}, int32_t{90}});
  host.Call("ReturnConfigInt", {S("freeHit"), S("3")});
  // No frame runs between the four calls and this line, so they all carry the same frame number.
  const std::string f = R"({"frame":)" + std::to_string(plat::FrameLoop::Get().frames());
  // A "result" key appears only where the call gives a value: logEvent and showNative have none.
  // The default "3" stays a quoted string among the arguments, while the result is the number 3.
  EXPECT_EQ(CallLines(), (std::vector<std::string>{
                             f + R"(,"method":"logEvent","args":["游戏胜利","游戏胜利",""]})",
                             f + R"(,"method":"isVideoReady","args":[],"result":true})",
                             f + R"(,"method":"showNative","args":[true,40,90]})",
                             f + R"(,"method":"ReturnConfigInt","args":["freeHit","3"],"result":3})"}));
  // Calls the host does not know, or with the wrong arguments, are recorded and reported.
  host.Call("showFullScreenGameover", {int32_t{1}});
  host.Call("fly", {});
  // The four lines from above plus the two refused calls; each refused call also logs one error.
  EXPECT_EQ(CallLines().size(), 6u);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(host.fullCard(), nullptr);
}

TEST_F(DevHostTest, ConfigurationFileGivesValuesOrTheDefaults) {
  // std::get throws if the host answers with another type, so each question also checks that the
  // result is an int32_t.
  auto ask = [&](const char* key, const char* def) {
    return std::get<int32_t>(host.Call("ReturnConfigInt", {S(key), S(def)}));
  };
  EXPECT_EQ(ask("freeHit", "3"), 3);  // no file
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next question. The host has already been asked once without a file and must still notice this
  // one.
  std::ofstream(dir / "host-config.json") << R"({"freeHit":5,"interal":"4","startFive":1.5,"big":9999999999})";
  EXPECT_EQ(ask("freeHit", "3"), 5);
  // The value is the quoted text "4", and a string that holds a whole number is accepted as that
  // number.
  EXPECT_EQ(ask("interal", "2"), 4);
  EXPECT_EQ(ask("startFiveDay", "2"), 2);  // absent
  EXPECT_EQ(ask("startFive", "0"), 0);     // not a whole number
  EXPECT_EQ(ask("big", "7"), 7);           // out of range
  // The same entry can be asked for as text: the number 5 comes back as "5".
  EXPECT_EQ(std::get<std::string>(host.Call("ReturnConfigString", {S("freeHit"), S("x")})), "5");
  EXPECT_EQ(std::get<std::string>(host.Call("ReturnConfigString", {S("none"), S("x")})), "x");
  errors.clear();
  fs::remove(dir / "host-config.json");
  // The text breaks off after the comma. Although freeHit stands before the break, it falls back
  // to 3 as well, because nothing is taken from a file that does not parse.
  std::ofstream(dir / "host-config.json") << R"({"freeHit":5,)";
  for (const char* key : {"interal", "freeHit", "startFiveStartGame"}) EXPECT_EQ(ask(key, "3"), 3);
  EXPECT_EQ(errors.size(), 1u);  // the malformed file is reported once
}

TEST_F(DevHostTest, FullScreenCardAnswersOnTheNextFrameOrWhenClosed) {
  host.Call("showFullScreenGameover", {S("胜利对话框")});
  ASSERT_NE(host.fullCard(), nullptr);
  EXPECT_EQ(host.fullCard()->name(), "HostAd");
  ASSERT_TRUE(host.fullCard()->canvasGroup());
  EXPECT_EQ(host.fullCard()->canvasGroup()->alpha, 0) << "a card of no time is never seen";
  EXPECT_FALSE(host.fullCard()->canvasGroup()->blocksRaycasts) << "nor takes a click";
  EXPECT_TRUE(answers.empty());  // never inside the call
  Frames(1);
  EXPECT_EQ(answers, std::vector<std::string>{"full:true"});
  EXPECT_EQ(host.fullCard(), nullptr);

  answers.clear();
  host.Configure(dir.string(), 3);
  host.Call("showFullScreenGameover", {S("暂停恢复")});
  Frames(90);  // 1.5 s of 3
  // 1.5 s remain and the card shows 2; cutting off the fraction would show 1.
  EXPECT_EQ(host.fullCard()->FindDeep("Countdown")->text(), "2");
  EXPECT_EQ(host.fullCard()->canvasGroup()->alpha, 1);
  EXPECT_EQ(host.fullCard()->FindDeep("Title")->text(), plat::Tr("host_ad_title"));
  EXPECT_EQ(host.fullCard()->FindDeep("Placement"), nullptr) << "the game's placement label is not shown";
  // Closing at 1.5 s, before the time is up, answers false, where the card that ran to its end
  // above answered true.
  Press(host.fullCard(), "CloseButton");
  Frames(1);
  EXPECT_EQ(answers, std::vector<std::string>{"full:false"});
  EXPECT_EQ(host.fullCard(), nullptr);
}

TEST_F(DevHostTest, VideoCardAnswersYesAtTheEndOrFinishAndNoWhenClosed) {
  struct Case {
    const char* press;  // nullptr: let it run to the end
    const char* answer;
  };
  for (const Case& c : {Case{nullptr, "video:yes"}, Case{"FinishButton", "video:yes"}, Case{"CloseButton", "video:no"}}) {
    answers.clear();
    // Cards last 0 seconds here, so without the hold the card would be gone before a button could
    // be pressed. The case without a button needs the hold off to reach its end.
    host.SetHold(c.press != nullptr);
    host.Call("showVideoAds", {S("video")});
    if (c.press) {
      Frames(5);
      EXPECT_TRUE(answers.empty());
      Press(host.videoCard(), c.press);
    }
    Frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    EXPECT_EQ(host.videoCard(), nullptr);
  }
}

TEST_F(DevHostTest, HeldCardsWaitForTheScript) {
  host.SetHold(true);
  host.Call("showFullScreenGameover", {S("游戏开局")});
  // Ten seconds of frames; an unheld card of 0 seconds would have answered on the first.
  Frames(600);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(host.AnswerFull(true));
  // The return value tells whether a card was waiting, and the second call must not add another
  // answer.
  EXPECT_FALSE(host.AnswerFull(true));  // nothing up any more
  EXPECT_EQ(answers, std::vector<std::string>{"full:true"});
  host.SetVideoReady(false);
  EXPECT_EQ(std::get<bool>(host.Call("isVideoReady", {})), false);
}

TEST_F(DevHostTest, TheBannerTakesTheColoursOfTheThemeAndFollowsAChange) {
  size_t theme = 0;
  auto saved = sudoku::ThemeSource::links.CurrentTheme;
  sudoku::ThemeSource::links.CurrentTheme = [&theme]() -> const sudoku::Theme& { return design::Themes()[theme]; };
  host.Configure(dir.string(), 0, true);
  host.Call("showBanner", {});
  Frames(1);
  plat::Widget* strip = root->FindDeep("HostBanner");
  ASSERT_NE(strip, nullptr);
  for (size_t t : {0u, 5u}) {
    theme = t;
    ++sudoku::ThemeSource::revision;  // as picking a theme does
    Frames(1);
    const sudoku::Theme& th = design::Themes()[t];
    EXPECT_EQ(strip->color(), th.ButtonAllBgColor.WithAlpha(0.92f)) << t;
    EXPECT_EQ(strip->Find("Label")->color(), th.hintNumColor) << t;
    EXPECT_EQ(strip->Find("Label")->text(), plat::Tr("host_banner"));
  }
  sudoku::ThemeSource::links.CurrentTheme = saved;
}

// A pipe would block the start for ever, /dev/zero would be read until memory runs out: the
// file is read only when it is a regular file of at most 1 MB, else ignored with one line.
TEST_F(DevHostTest, ConfigurationThatIsNoRegularFileOfAtMostAMegabyteIsIgnoredWithOneLine) {
  const fs::path file = dir / "host-config.json";
  auto ask = [&](const char* key, const char* def) {
    return std::get<int32_t>(host.Call("ReturnConfigInt", {S(key), S(def)}));
  };
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a file over 1 MB",
       [&] { std::ofstream(file) << R"({"freeHit":5,"pad":")" << std::string(1 << 20, 'x') << R"("})"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file);
    c.make();
    errors.clear();
    for (const char* key : {"interal", "freeHit", "startFiveStartGame"}) EXPECT_EQ(ask(key, "3"), 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
  }
  // A link to a regular file of a sensible size is read as the file.
  fs::remove_all(file);
  std::ofstream(dir / "real.json") << R"({"freeHit":5})";
  fs::create_symlink(dir / "real.json", file);
  EXPECT_EQ(ask("freeHit", "3"), 5);
}

// The game asks isVideoReady about 21 times a second while the hint stock is 0: a run of
// identical calls (method, arguments and result) is one line that counts them, from its first
// frame to its last.
TEST_F(DevHostTest, ARunOfIdenticalCallsIsOneLineWithACount) {
  host.SetVideoReady(false);
  for (int i = 0; i < 21; ++i) {
    host.Call("isVideoReady", {});
    Frames(1);
  }
  host.Call("logEvent", {S("a"), S("a"), S("")});
  host.SetVideoReady(true);
  host.Call("isVideoReady", {});
  host.Call("isVideoReady", {});
  host.SetVideoReady(false);
  host.Call("isVideoReady", {});
  auto lines = CallLines();
  ASSERT_EQ(lines.size(), 4u);
  auto at = [&](size_t i) { return nlohmann::json::parse(lines[i]); };
  EXPECT_EQ(at(0)["method"], "isVideoReady");
  EXPECT_EQ(at(0)["result"], false);
  EXPECT_EQ(at(0)["count"], 21);
  EXPECT_EQ(at(0)["lastFrame"].get<int>() - at(0)["frame"].get<int>(), 20);
  EXPECT_EQ(lines[1].find("count"), std::string::npos) << "a single call is the plain line: " << lines[1];
  EXPECT_EQ(at(2)["result"], true);
  EXPECT_EQ(at(2)["count"], 2);
  EXPECT_EQ(at(3)["result"], false);
  EXPECT_FALSE(at(3).contains("count"));
}

// At 4 MB the file starts again, the full one kept as host-calls.jsonl.1 (one old file only).
TEST_F(DevHostTest, TheCallFileIsRotatedAtFourMegabytesKeepingOneOldFile) {
  const std::string label(1000, 'x');
  for (int i = 0; i < 9000; ++i) host.Call("logEvent", {S("call"), S(std::to_string(i).c_str()), S(label.c_str())});
  const auto size = [&](const char* name) { return fs::file_size(dir / name); };
  EXPECT_LE(size("host-calls.jsonl"), 4u << 20);
  EXPECT_GT(size("host-calls.jsonl.1"), 3u << 20);
  EXPECT_LE(size("host-calls.jsonl.1"), 4u << 20);
  EXPECT_FALSE(fs::exists(dir / "host-calls.jsonl.2"));
  auto lines = CallLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(nlohmann::json::parse(lines.back())["args"][1], "8999");
}

// Like the store, the call file is never written through a link planted in its place.
TEST_F(DevHostTest, TheCallFileIsNotWrittenThroughALink) {
  { std::ofstream(dir / "precious.txt") << "keep me"; }
  fs::remove(dir / "host-calls.jsonl");
  fs::create_symlink(dir / "precious.txt", dir / "host-calls.jsonl");
  errors.clear();
  host.Configure(dir.string(), 0);
  host.Call("logEvent", {S("a"), S("a"), S("")});
  std::ifstream in(dir / "precious.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "keep me");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DevHostTest, BannerQuitAndAnUnwritableRecord) {
  // By default the banner is asked for and recorded, and nothing shows.
  host.Call("showBanner", {});
  Frames(1);
  EXPECT_EQ(root->FindDeep("HostBanner"), nullptr);
  EXPECT_EQ(plat::Screen::Banner(), 0);
  ASSERT_EQ(CallLines().size(), 1u);
  EXPECT_NE(CallLines()[0].find("\"showBanner\""), std::string::npos);
  // Asked to show it, the host shows one strip, and the screen keeps its controls above it.
  host.Configure(dir.string(), 0, true);
  host.Call("showBanner", {});
  host.Call("showBanner", {});
  EXPECT_NE(root->FindDeep("HostBanner"), nullptr);
  EXPECT_GT(plat::Screen::Banner(), 0);
  host.Call("hideBanner", {});
  Frames(1);
  EXPECT_EQ(root->FindDeep("HostBanner"), nullptr);
  EXPECT_EQ(plat::Screen::Banner(), 0);

  errors.clear();
  host.Configure((dir / "gone").string(), 0);  // a data directory that does not exist
  for (int i = 0; i < 5; ++i) host.Call("logEvent", {S("a"), S("a"), S("")});
  EXPECT_EQ(errors.size(), 1u);
  plat::AppShell::Get().ClearQuit();
  host.Call("quitSelf", {});
  EXPECT_TRUE(plat::AppShell::Get().quitRequested());
  plat::AppShell::Get().ClearQuit();
}

}  // namespace
