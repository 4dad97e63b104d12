#include "design/save_notice.h"

#include "design/screen_frames.h"
#include "design/ui_kit.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "platform/widget.h"

namespace design {

namespace {

// Shows the box while the store's last commit failed, with the words for the failure.
class SaveNoticeFollower : public plat::Component {
 public:
  plat::Widget* box = nullptr;
  plat::Widget* label = nullptr;
  void Update() override {
    plat::SaveProblem problem = plat::PrefsStore::Get().saveProblem();
    bool show = problem != plat::SaveProblem::None;
    if (show) {
      std::string text = plat::Tr(problem == plat::SaveProblem::DiskFull ? "save_failed_disk_full" : "save_failed");
      if (label->text() != text) label->SetText(text);
    }
    if (box->activeSelf() == show) return;
    box->SetActive(show);
    // Over everything the overlay gained since (the banner, the host's cards).
    if (show) widget()->SetAsLastSibling();
  }
};

}  // namespace

void BuildSaveNotice(plat::Widget* overlay) {
  plat::Widget* holder = overlay->CreateChild("SaveNotice");
  ScreenSized(holder);
  holder->EditGraphic().raycastTarget = false;
  plat::Widget* box = plat::MakeBox(holder, "SaveNoticeBox", {640, 72}, {0.62f, 0.11f, 0.11f, 0.94f}, 36);
  box->EditGraphic().raycastTarget = false;
  // Near the bottom edge, over a host's banner when there is one.
  box->SetLayout([](plat::Widget& self) {
    plat::Vec2 screen = plat::Screen::Size();
    plat::Insets clear = plat::Screen::SafeArea();
    self.SetLocalPosition((clear.left - clear.right) / 2, -screen.y / 2 + clear.bottom + 52);
  });
  plat::Widget* label = plat::MakeText(box, "SaveNoticeText", "", 30, {1, 1, 1, 1}, {600, 60});
  label->EditGraphic().bold = true;
  label->EditGraphic().raycastTarget = false;
  box->SetActive(false);
  auto* follower = holder->AddComponent<SaveNoticeFollower>();
  follower->box = box;
  follower->label = label;
}

}  // namespace design
