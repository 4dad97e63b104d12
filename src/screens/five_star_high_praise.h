#pragma once

// FiveStarHighPraise: the rating window ("fiveStart"). Five stars and a submit button: five
// stars lead to the store page, fewer (or none) to a feedback e-mail. It sits on the window
// itself; both addresses are settings of the screen design.

#include <array>
#include <string>

#include "platform/widget.h"

namespace sudoku {

class FiveStarHighPraise : public plat::Component {
 public:
  plat::Widget* xingxing1 = nullptr;  // the five stars, left to right
  plat::Widget* xingxing2 = nullptr;
  plat::Widget* xingxing3 = nullptr;
  plat::Widget* xingxing4 = nullptr;
  plat::Widget* xingxing5 = nullptr;
  std::string xingxingLiang;  // picture (icon name) of a lit star
  std::string xingxingAn;     // picture of a dark star
  int SubmitScore = -1;       // the chosen stars; kept from one showing to the next
  plat::Widget* ToastGo = nullptr;

  std::string feedbackAddress;  // e-mail address of the feedback link
  std::string storePage;        // address of the store page

  void OnEnable() override;  // records the day, all stars dark
  void xingxing(int score);
  void OnSubmitBtuuonPressed();
  void OnCloseButtonPressed() { OnSubmitBtuuonPressed(); }
  void close();
  void hideToast();

  // The feedback link: "mailto:" + address + a percent-encoded subject and body.
  std::string FeedbackLink() const;

 private:
  void Light(int lit);
};

}  // namespace sudoku
