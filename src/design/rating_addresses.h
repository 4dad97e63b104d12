#pragma once

// Where the rating window leads: the store page for five stars, the feedback address for
// fewer. Settings of this build; a release build puts its own here.

namespace design {

inline constexpr char kStorePage[] = "https://play.google.com/store/apps/details?id=games.sudoku.classic";
inline constexpr char kFeedbackAddress[] = "feedback@sudoku.example";

}  // namespace design
