#include "design/save_notice.h"

#include "design/screen_frames.h"
#include "design/ui_kit.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "platform/scheduler.h"
#include "platform/screen.h"
#include "platform/widget.h"

namespace design {

namespace {

// How long the word that a damaged store was repaired stays up.
constexpr double kRepairedSeconds = 6;
// The box's size and its place above the bottom edge, below the start screen's lowest buttons;
// while it shows, the game's rows keep their controls above the strip it takes (as above a
// host's banner, which it lies over).
constexpr plat::Vec2 kBoxSize{640, 64};
constexpr float kBoxCentre = 42;
constexpr float kRoom = kBoxCentre + kBoxSize.y / 2 + 12;

// Shows the box while the store's last commit failed, with the words for the failure, and for
// a few seconds after the store repaired a damaged file (once for each repair).
class SaveNoticeFollower : public plat::Component {
 public:
  plat::Widget* box = nullptr;
  plat::Widget* label = nullptr;
  void Update() override {
    auto& store = plat::PrefsStore::Get();
    double now = plat::Scheduler::Get().RealTime();
    if (store.repairs() > toldRepairs_) {
      toldRepairs_ = store.repairs();
      repairedUntil_ = now + kRepairedSeconds;
      // A still screen wakes to take the word down.
      plat::Scheduler::Get().Delay(
          this, static_cast<float>(kRepairedSeconds), [] {}, true);
    }
    plat::SaveProblem problem = store.saveProblem();
    bool failing = problem != plat::SaveProblem::None;
    bool show = failing || now < repairedUntil_;
    if (show) {
      std::string text = plat::Tr(!failing                                 ? "store_repaired"
                                  : problem == plat::SaveProblem::DiskFull ? "save_failed_disk_full"
                                                                           : "save_failed");
      if (label->text() != text) label->SetText(text);
    }
    // Over everything the overlay gained since (the banner, the host's cards).
    plat::Widget* overlay = widget()->parent();
    if (show && overlay && overlay->child(overlay->childCount() - 1) != widget()) widget()->SetAsLastSibling();
    if (box->activeSelf() != show) box->SetActive(show);
    plat::Screen::SetNotice(show ? kRoom : 0);
  }

 private:
  unsigned toldRepairs_ = 0;
  double repairedUntil_ = 0;
};

}  // namespace

void BuildSaveNotice(plat::Widget* overlay) {
  plat::Widget* holder = overlay->CreateChild("SaveNotice");
  ScreenSized(holder);
  holder->EditGraphic().raycastTarget = false;
  plat::Widget* box = plat::MakeBox(holder, "SaveNoticeBox", kBoxSize, {0.62f, 0.11f, 0.11f, 0.94f}, kBoxSize.y / 2);
  box->EditGraphic().raycastTarget = false;
  // Near the bottom edge, over a host's banner when there is one.
  box->SetLayout([](plat::Widget& self) {
    plat::Vec2 screen = plat::Screen::Size();
    plat::Insets clear = plat::Screen::SafeArea();
    self.SetLocalPosition((clear.left - clear.right) / 2, -screen.y / 2 + clear.bottom + kBoxCentre);
  });
  plat::Widget* label = plat::MakeText(box, "SaveNoticeText", "", 30, {1, 1, 1, 1}, {600, kBoxSize.y - 4});
  label->EditGraphic().bold = true;
  label->EditGraphic().raycastTarget = false;
  box->SetActive(false);
  auto* follower = holder->AddComponent<SaveNoticeFollower>();
  follower->box = box;
  follower->label = label;
}

}  // namespace design
