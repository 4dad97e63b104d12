#include "host/out_log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/input.h"
#include "platform/log.h"

namespace sudoku {

namespace {
constexpr float kScreenW = plat::kDesignWidth, kScreenH = plat::kDesignHeight;  // the list is laid out on it
constexpr plat::Color kRed{1, 0, 0, 1};
constexpr float kLineHeight = 24;  // one row of text at the list's size 20

// Rows a line takes when the renderer wraps it to `width` (an estimate: Latin letters about
// half as wide as Chinese characters), so wrapped lines do not overlap the next one.
int RowsOf(const std::string& text, float width, float fontSize) {
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte of a multi-byte character
    w += fontSize * (c < 0x80 ? 0.56f : 1.0f);
  }
  return std::max(1, static_cast<int>(std::ceil(w / width)));
}

// Places `w` at a screen rectangle (top-left origin, y down) inside a full-screen parent.
void PlaceAt(plat::Widget* w, float x, float y, float width, float height) {
  w->SetSize(width, height);
  w->SetLocalPosition(x + width / 2 - kScreenW / 2, kScreenH / 2 - (y + height / 2));
}
}  // namespace

namespace {
// Scrolling of the list: a finger dragging it, or the mouse wheel over it. Reports the change
// of the scroll position (positive: towards the newest lines).
class LogScrollDrag : public plat::Component {
 public:
  explicit LogScrollDrag(std::function<void(float)> scrollBy) : scrollBy_(std::move(scrollBy)) {}
  bool WantsPointer() const override { return true; }
  void OnPointerDown(const plat::PointerEvent& e) override {
    dragging_ = true;
    lastY_ = e.position.y;
  }
  void OnPointerUp(const plat::PointerEvent&) override {
    Follow();
    dragging_ = false;
  }
  void OnScroll(const plat::PointerEvent&, float notches) override { scrollBy_(-notches * kWheelStep); }
  void Update() override {
    if (dragging_) Follow();
  }

 private:
  static constexpr float kWheelStep = 3 * kLineHeight;  // three lines per notch
  void Follow() {
    float y = plat::Input::Get().PointerPosition().y;
    scrollBy_(lastY_ - y);  // the lines follow the finger: dragging up shows newer ones
    lastY_ = y;
  }
  std::function<void(float)> scrollBy_;
  bool dragging_ = false;
  float lastY_ = 0;
};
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
  bb = {.background = false, .textColor = kRed, .fontSize = 20};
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
  if (!stackTrace.empty()) Log(stackTrace);  // a platform without traces adds no empty line
}

void OutLog::Update() {
  FlushQueue();
  RefreshList();
}

bool OutLog::FlushQueue() {
  if (mWriteTxt.empty() || outpath.empty()) return true;
  // Messages are written oldest first and nothing is queued meanwhile, so the written ones are
  // always the front of the queue; they are removed together at the end.
  size_t written = 0;
  bool ok = true;
  for (; written < mWriteTxt.size(); ++written) {
    std::ofstream f(outpath, std::ios::binary | std::ios::app);
    f << mWriteTxt[written] << '\n';
    f.close();
    if (f.fail()) {
      ok = false;
      break;
    }
  }
  mWriteTxt.erase(mWriteTxt.begin(), mWriteTxt.begin() + static_cast<std::ptrdiff_t>(written));
  if (ok) failureReported_ = false;
  if (!ok && !failureReported_) {
    failureReported_ = true;
    reporting_ = true;
    plat::LogError("OutLog: cannot append to " + outpath + "; messages stay queued");
    reporting_ = false;
  }
  return ok;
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
          std::floor(kScreenH / 3));
  listArea_->SetClip(true);
  listArea_->EditGraphic().raycastTarget = false;
  // Scrolling by finger and wheel over the lines (while they do not all fit).
  listArea_->AddComponent<LogScrollDrag>([this](float dy) { ScrollBy(dy); });
  content_ = listArea_->CreateChild("Lines");
  content_->SetSize(listArea_->size());
  content_->EditGraphic().raycastTarget = false;
  ShowList(false);
}

float OutLog::MaxScroll() const { return std::max(0.0f, contentHeight_ - listArea_->size().y); }

void OutLog::ScrollBy(float dy) {
  if (!content_) return;
  ChatScrollPosition.y = std::clamp(ChatScrollPosition.y + dy, 0.0f, MaxScroll());
  content_->SetLocalPosition(ChatScrollPosition.x, ChatScrollPosition.y);
}

void OutLog::ShowList(bool on) {
  on = on && showOnScreen;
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
  float top = 0;  // from the top of the list
  for (size_t i = 0; i < mLines.size(); ++i) {
    float height = kLineHeight * static_cast<float>(RowsOf(mLines[i], area.x, bb.fontSize));
    plat::Widget* line = plat::MakeText(content_, "Line" + std::to_string(i), mLines[i], bb.fontSize, bb.textColor,
                                        {area.x, height});
    line->EditGraphic().align = plat::TextAlign::Left;
    line->SetLocalPosition(0, area.y / 2 - top - height / 2);
    top += height;
  }
  contentHeight_ = top;
  // Lines that do not fit take the finger and the wheel so that the list scrolls; lines that
  // fit let taps through to the game under them.
  bool scrolls = MaxScroll() > 0;
  for (int i = 0; i < content_->childCount(); ++i) content_->child(i)->EditGraphic().raycastTarget = scrolls;
  // The newest line is the one to read: the list scrolls to its end whenever the lines change.
  ScrollBy(MaxScroll() - ChatScrollPosition.y);
}

}  // namespace sudoku
