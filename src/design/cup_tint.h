#pragma once

// The monthly cups' metals, and a component that colours a cup picture by the cup it shows
// (the win dialog swaps the picture's icon between "cup_bronze", "cup_silver" and "cup_gold").

#include <string>

#include "platform/widget.h"

namespace design {

inline constexpr plat::Color kBronze{0.76f, 0.48f, 0.23f, 1};
inline constexpr plat::Color kSilver{0.62f, 0.66f, 0.72f, 1};
inline constexpr plat::Color kGold{0.95f, 0.71f, 0.12f, 1};

class CupTint : public plat::Component {
 public:
  void LateUpdate() override {
    const std::string& icon = widget()->graphic().icon;
    plat::Color c = icon == "cup_gold" ? kGold : icon == "cup_silver" ? kSilver : kBronze;
    if (!(widget()->color() == c)) widget()->SetColor(c);
  }
};

}  // namespace design
