/*
 * Places the shared pieces of a dialog on a card kWidth wide: title, explanation, picture and
 * answer buttons. Each helper centres its piece, or its pair, across the card and takes a height
 * from the caller, who must keep the pieces from overlapping.
 */
#include "design/dialog_card.h"

#include "design/game_screen.h"
#include "platform/text_metrics.h"

namespace design::card {

using plat::Widget;

Widget* Title(Kit& kit, Widget* card, const std::string& text, float y) {
  Widget* t = kit.Label(card, "Title", text, 44, kit.TextColor(), {kWidth - 40, 60}, true);
  PlaceAt(t, kWidth / 2, y);
  return t;
}

Widget* Text(Kit& kit, Widget* card, const std::string& name, const std::string& text, float y, int lines) {
  constexpr float kLine = 38;
  Widget* t = kit.Label(card, name, text, 27, kit.SubTextColor(), {kWidth - 60, kLine * static_cast<float>(lines)});
  // Moves the centre down by half of the extra lines, so the first line stays at y: three lines at
  // 256 are centred at 294 and reach from 237 to 351.
  PlaceAt(t, kWidth / 2, y + kLine * static_cast<float>(lines - 1) / 2);
  return t;
}

Widget* Picture(Kit& kit, Widget* card, const char* icon, float y) {
  Widget* circle = plat::MakeBox(card, "Picture", {120, 120}, {}, 60);
  kit.ButtonBg(circle);
  circle->EditGraphic().raycastTarget = false;
  PlaceAt(circle, kWidth / 2, y);
  kit.Dark(plat::MakeIcon(circle, "Icon", icon, {64, 64}, {}));
  return circle;
}

void ButtonPair(Kit& kit, Widget* card, float y, const std::string& leftName, const std::string& leftText,
                std::function<void()> left, const std::string& rightName, const std::string& rightText,
                std::function<void()> right) {
  Widget* other = kit.WideButton(card, leftName, leftText, kHalfButton, false, std::move(left));
  PlaceAt(other, kWidth / 2 - 130, y);
  Widget* main = kit.WideButton(card, rightName, rightText, kHalfButton, true, std::move(right));
  PlaceAt(AsMainButton(main), kWidth / 2 + 130, y);
  // The pair reads as one: both answers on one line each, at one size (the longer one sets it),
  // rather than one of them wrapped onto two lines.
  Widget* labels[] = {other->Find("Label"), main->Find("Label")};
  // One size is carried through both labels and only ever shrinks, so the second continues from
  // what the first needed. At kMinAnswerSize it stops even if the text is still too wide. Texts
  // set later are not fitted again.
  float size = labels[0]->graphic().fontSize;
  for (Widget* label : labels)
    while (size > kMinAnswerSize && plat::TextWidth(label->text(), size, true) > label->size().x) size -= 1;
  for (Widget* label : labels) label->EditGraphic().fontSize = size;
}

}  // namespace design::card
