#include "host/out_log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace sudoku {

namespace {
constexpr float kScreenW = 720, kScreenH = 1280;  // the design screen the list is laid out on
constexpr plat::Color kRed{1, 0, 0, 1};
constexpr float kLineHeight = 26;

// Places `w` at a screen rectangle (top-left origin, y down) inside a full-screen parent.
void PlaceAt(plat::Widget* w, float x, float y, float width, float height) {
  w->SetSize(width, height);
  w->SetLocalPosition(x + width / 2 - kScreenW / 2, kScreenH / 2 - (y + height / 2));
}
}  // namespace

void OutLog::Add(const std::string& line) {
  while (mLines.size() >= kMaxLines) mLines.erase(mLines.begin());
  mLines.push_back(line);
}

void OutLog::Log(const std::string& info) {
  if (_logMark) Add(info);
}

void OutLog::LogAll(const std::string& info) {
  if (!_logMark) return;
  mLines.clear();
  Add(info);
}

void OutLog::CleanLog() { mLines.clear(); }

void OutLog::Start() {
  if (!persistentDataPath.empty()) {
    outpath = persistentDataPath + "/outLog.txt";
    std::error_code ec;
    std::filesystem::remove(outpath, ec);  // each run starts a new file
  }
  BuildList();
  RefreshList();
}

void OutLog::OnEnable() {
  _logMark = true;
  // Registered once: enabling again must not capture every message twice.
  if (!listenerId_)
    listenerId_ = plat::AddLogListener([this](const std::string& text, const std::string& trace, plat::LogKind kind) {
      OnMessage(text, trace, kind == plat::LogKind::Error || kind == plat::LogKind::Exception);
    });
  if (started()) RefreshList();
}


void OutLog::OnDisable() {
  _logMark = false;
  ShowList(false);
}

void OutLog::OnDestroy() {
  if (listenerId_) plat::RemoveLogListener(listenerId_);
  listenerId_ = 0;
}

void OutLog::OnMessage(const std::string& text, const std::string& stackTrace, bool taken) {
  if (!taken) return;
  // Our own report of an unwritable file goes on screen only, or it would queue forever.
  if (!reporting_) mWriteTxt.push_back(text);
  Log(text);
  Log(stackTrace);
}

void OutLog::Update() {
  FlushQueue();
  RefreshList();
}

bool OutLog::FlushQueue() {
  if (mWriteTxt.empty() || outpath.empty()) return true;
  const std::vector<std::string> snapshot = mWriteTxt;
  for (const std::string& msg : snapshot) {
    bool ok;
    {
      std::ofstream f(outpath, std::ios::binary | std::ios::app);
      f << msg << '\n';
      f.close();
      ok = !f.fail();
    }
    if (!ok) {
      if (!failureReported_) {
        failureReported_ = true;
        reporting_ = true;
        plat::LogError("OutLog: cannot append to " + outpath + "; messages stay queued");
        reporting_ = false;
      }
      return false;
    }
    failureReported_ = false;
    auto it = std::find(mWriteTxt.begin(), mWriteTxt.end(), msg);
    if (it != mWriteTxt.end()) mWriteTxt.erase(it);
  }
  return true;
}

void OutLog::BuildList() {
  if (clearButton_) return;
  plat::Widget* root = widget();
  clearButton_ = plat::MakeBox(root, "OutLogClear", {100, 20}, {1, 0, 0, 0.25f}, 3);
  clearButton_->EditGraphic().borderWidth = 1;
  clearButton_->EditGraphic().borderColor = kRed;
  PlaceAt(clearButton_, 0, 30, 100, 20);
  plat::Widget* label = plat::MakeText(clearButton_, "Label", Str_Clear, 16, kRed, {100, 20});
  label->EditGraphic().raycastTarget = false;
  clearButton_->AddButton().AddListener([] { CleanLog(); });

  listArea_ = root->CreateChild("OutLogList");
  PlaceAt(listArea_, 0, 50, static_cast<float>(static_cast<int>(kScreenW * 0.75f)),
          static_cast<float>(static_cast<int>(kScreenH) / 3));
  listArea_->SetClip(true);
  listArea_->EditGraphic().raycastTarget = false;
  content_ = listArea_->CreateChild("Lines");
  content_->SetSize(listArea_->size());
  content_->EditGraphic().raycastTarget = false;
  ShowList(false);
}

void OutLog::ShowList(bool on) {
  if (clearButton_) clearButton_->SetActive(on);
  if (listArea_) listArea_->SetActive(on);
}

void OutLog::RefreshList() {
  if (!content_) return;
  ShowList(!mLines.empty());
  if (shown_ == mLines) return;
  shown_ = mLines;
  while (content_->childCount() > 0) content_->child(0)->Destroy();
  const plat::Vec2 area = listArea_->size();
  for (size_t i = 0; i < mLines.size(); ++i) {
    plat::Widget* line = plat::MakeText(content_, "Line" + std::to_string(i), mLines[i], 20, kRed,
                                        {area.x, kLineHeight});
    line->EditGraphic().align = plat::TextAlign::Left;
    line->EditGraphic().raycastTarget = false;
    // Rows from the top of the list, moved by the scroll position.
    line->SetLocalPosition(ChatScrollPosition.x,
                           area.y / 2 - kLineHeight * (static_cast<float>(i) + 0.5f) + ChatScrollPosition.y);
  }
}

}  // namespace sudoku
