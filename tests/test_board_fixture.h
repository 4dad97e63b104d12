#pragma once

// A board on its own: the controller, 81 cells cloned from a small template, the game-over and
// win windows in a window stack, a host that records every call, an in-memory store and a few
// small level files in a temporary data folder. Virtual time drives the frame loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/sudoku_manager.h"
#include "board/theme.h"
#include "host/ad_sdk.h"
#include "model/board_json.h"
#include "platform/frame_loop.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "platform/widget.h"
#include "state/game_manager.h"
#include "state/game_master.h"
#include "ui/extention_methods.h"
#include "ui/stack_manager.h"

#include "frame_fixture.h"
#include "temp_folder.h"

namespace board_test {

using namespace sudoku;

// A solved grid: row r is the digits shifted by 3r + r/3.
inline int Solution(int i) { return (RowOf(i) * 3 + RowOf(i) / 3 + ColOf(i)) % 9 + 1; }

// A level whose cells are all given except `empty`.
inline DataGame Level(const std::set<int>& empty) {
  DataGame g;
  for (int i = 0; i < 81; ++i) {
    bool open = empty.count(i) > 0;
    // An open cell holds 0 but still carries its solution in the third field. Level({0}) makes
    // cell 0 {0, true, 1} and cell 1 {2, false, 2}; Level({}) is a board already solved.
    g.blocks.push_back(DataBlock{open ? 0 : Solution(i), open, Solution(i), {}});
  }
  return g;
}

// Easy level 0 and 1, Medium level 0. Easy level 2 is missing on purpose.
inline const std::set<int> kEasy0Empty{0, 1, 2, 9, 10, 40, 80};
// Three entries finish this level, which keeps the win tests short. Cell 3 is empty here but given
// in level 0, so its number tells which of the two was loaded.
inline const std::set<int> kEasy1Empty{3, 4, 5};

class RecordingHost : public plat::HostActivity {
 public:
  struct CallRec {
    std::string method;
    std::vector<plat::HostValue> args;
  };
  std::vector<CallRec> calls;
  bool videoReady = false;
  // The call is recorded before it is answered, so queries such as isVideoReady are in the list
  // too. Any other method gets a default value.
  plat::HostValue Call(const std::string& method, const std::vector<plat::HostValue>& args) override {
    calls.push_back({method, args});
    if (method == "isVideoReady") return videoReady;
    return {};
  }
  // Needs each logEvent call to carry a string as its first argument; std::get throws if it holds
  // another type.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (auto& c : calls)
      if (c.method == "logEvent") out.push_back(std::get<std::string>(c.args[0]));
    return out;
  }
  // Looks through the calls since the fixture was made, so in a loop over cases an event from an
  // earlier case also counts.
  bool Sent(const std::string& category) const {
    for (auto& e : Events())
      if (e == category) return true;
    return false;
  }
  int Count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.method == method;
    return n;
  }
  std::string LastArg(const std::string& method) const {
    // Walks backwards to find the newest call. A call without arguments is passed over in favour
    // of an older one, and an empty string means there was none.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->method == method && !it->args.empty()) return std::get<std::string>(it->args[0]);
    return {};
  }
};

class BoardTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    plat::SetErrorsToStderr(false);
    plat::PrefsStore::Get().OpenInMemory();
    plat::SetCurrentHost(&host);
    AdSdk::Bare().cb = nullptr;
    AdSdk::Bare().videoCb = nullptr;
    logId = plat::AddLogListener([this](const std::string& text, const std::string&, plat::LogKind kind) {
      if (kind == plat::LogKind::Error) errors.push_back(text);
    });

    dataDir = test_support::TempPath("board_test_") +=::testing::UnitTest::GetInstance()->current_test_info()->name();
    WriteLevel("Easy/level_0", Level(kEasy0Empty));
    WriteLevel("Easy/level_1", Level(kEasy1Empty));
    WriteLevel("Medium/level_0", Level({0}));
    plat::ResourceLoader::Get().SetRoot(dataDir.string());

    root->SetSize(720, 1280);
    BuildWindows();
    BuildBoard();
    Frames(2);  // the controller builds the board, then the cells start
  }

  // The base goes down first, while cellTemplate, which the controller points to without owning,
  // still exists. The host is detached because it is a member of this fixture and would leave a
  // dangling pointer behind.
  void TearDown() override {
    FrameFixture::TearDown();
    cellTemplate.reset();
    plat::Widget::FlushGraveyard();
    plat::SetCurrentHost(nullptr);
    plat::RemoveLogListener(logId);
    std::filesystem::remove_all(dataDir);
  }

  // Takes the path without its extension: "Easy/level_0" becomes levels/Easy/level_0.json under
  // dataDir. The folders are made first because ofstream does not create them, and the temporary
  // stream closes the file at the end of its statement.
  void WriteLevel(const std::string& path, const DataGame& g) {
    auto file = dataDir / "levels" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << WriteBoardJson(g);
  }

  void BuildWindows() {
    auto* stackObj = root->CreateChild("Stack");
    stack = stackObj->AddComponent<StackManager>();
    // The name matters: tests compare it with what stack->Peek() returns and use it to find the
    // window under root.
    auto window = [&](const char* name) {
      auto* w = root->CreateChild(name);
      w->SetActive(false);
      return w;
    };
    stack->wrongPanel = window("wrongPanel");
    stack->wrongPanel_novideo = window("wrongPanel_novideo");
    stack->NewGameCompleted = window("NewGameCompleted");
  }

  // The board as the screen design would lay it out, with every widget the controller paints.
  void BuildBoard() {
    cellTemplate = std::make_unique<plat::Widget>("Cell");
    cellTemplate->SetActive(false);
    auto* cell = cellTemplate->AddComponent<Block>();
    cell->bg = plat::MakeBox(cellTemplate.get(), "bg", {60, 60}, {1, 1, 1, 1});
    cell->lbl = plat::MakeText(cellTemplate.get(), "lbl", "", 40, {0, 0, 0, 1});
    cell->hintParent = cellTemplate->CreateChild("notes");
    cell->hintParent->AddGridLayout();
    for (int d = 0; d < 9; ++d) cell->hintLbl[d] = plat::MakeText(cell->hintParent, "n", "", 14, {0, 0, 0, 1});
    cell->btn = plat::MakeBox(cellTemplate.get(), "btn", {60, 60}, {0, 0, 0, 0});
    cell->btn->AddButton();
    cell->hint_box = plat::MakeBox(cellTemplate.get(), "hint_box", {60, 60}, {1, 0, 0, 1});
    cell->hint_box->SetActive(false);
    cell->selectedRing = plat::MakeBox(cellTemplate.get(), "SelectedRing", {60, 60}, {0, 0, 0, 0});
    cell->selectedRing->SetActive(false);
    cell->wrongMark = plat::MakeBox(cellTemplate.get(), "WrongMark", {30, 5}, {1, 0, 0, 1});
    cell->wrongMark->SetActive(false);
    cell->clashMark = plat::MakeBox(cellTemplate.get(), "ClashMark", {20, 20}, {1, 0, 0, 1});
    cell->clashMark->SetActive(false);
    cell->upperBg = plat::MakeBox(cellTemplate.get(), "upperBg", {60, 60}, {1, 1, 1, 1});
    cell->upperBg->SetActive(false);
    MakeCellTemplate(cellTemplate.get());

    auto* boardObj = root->CreateChild("Board");
    boardObj->SetSize(600, 600);
    auto* grid = boardObj->CreateChild("Boxes");
    grid->AddGridLayout();
    manager = boardObj->AddComponent<SudokuManager>();
    // No screen around the board: its refreshes go nowhere. (The links with a fallback of their
    // own, JudgePhause, QuitThis, ResumeGame and ThirdMistake, stay unset.)
    auto& l = manager->links;
    for (auto* refresh : {&l.OnClickOk, &l.UpdateModeUI, &l.UpdateTimeUI, &l.UpdateWrongUI, &l.UpdateDailyUI,
                          &l.DailyTimeUI, &l.UpdateDailyWrong, &l.CalendarRefresh})
      *refresh = [] {};
    manager->totalEasyLevel = 3;  // level 2 has no file
    manager->totalMediumLevel = 1;
    manager->blockTemplate = cellTemplate.get();
    manager->rt = boardObj;
    manager->gridLayout1 = grid;
    for (int b = 0; b < 9; ++b) {
      manager->boxPrents[b] = grid->CreateChild("Box" + std::to_string(b));
      manager->boxPrents[b]->AddGridLayout();
      manager->gridLayout2[b] = manager->boxPrents[b];
    }
    auto text = [&](const char* name) { return plat::MakeText(root.get(), name, "", 20, {0, 0, 0, 1}); };
    manager->wrongText = text("WrongLabel");
    manager->hintCount = text("HintCount");
    manager->hintCountObj = root->CreateChild("HintBadge");
    manager->hintAdIconObj = root->CreateChild("HintVideo");
    manager->pencilImage = plat::MakeBox(root.get(), "PencilButton", {60, 60}, {1, 1, 1, 1});
    manager->failPlane = stack->wrongPanel;
    manager->failPlane_noVideo = stack->wrongPanel_novideo;
    manager->gameCompletedDailog = stack->NewGameCompleted->CreateChild("Dialog");
    manager->gameCompletedDailog->AddCanvasGroup().alpha = 0;
    manager->timeLbl = text("WinTime");
    manager->bestTimeLbl = text("WinBestTime");
    manager->modeLbl = text("WinMode");
    manager->bt_text = text("WinButtonText");
    manager->award_num = text("AwardNum");
  }


  // Starts Easy level `level` as a fresh game and lets the new-board animation and the
  // automatic selection run out.
  void StartEasy(int level) {
    // The mode is set before loading because a test may have switched to a daily board.
    GameManager::IsClassic = true;
    GameManager::GameMode = 0;
    GameMaster::SetPhaseNum(0);
    manager->LoadGame(0, level);
    Seconds(1.2);
  }

  Block* Cell(int i) { return manager->blocks[i]; }
  void Select(int i) { manager->OnBlockClick(Cell(i)); }
  // Enters the solution digit or a wrong one into cell i.
  void Right(int i) {
    Select(i);
    manager->SetNumber(Solution(i));
  }
  void Wrong(int i) {
    Select(i);
    // Takes the next digit, with 9 wrapping to 1, so the result stays within 1 to 9 and never
    // equals the solution.
    manager->SetNumber(Solution(i) % 9 + 1);
  }
  // Returns a copy, so a test can keep it and compare it with a later save.
  DataGame SavedEasy() { return GameManager::SavedEasyGame.Get(); }

  RecordingHost host;
  std::vector<std::string> errors;
  int logId = 0;
  std::filesystem::path dataDir;
  std::unique_ptr<plat::Widget> cellTemplate;
  StackManager* stack = nullptr;
  SudokuManager* manager = nullptr;
};

}  // namespace board_test
