#pragma once

// Names of the vector icons the screen design uses; the renderer draws each of them in the
// widget's colour, fitted into the widget's rectangle.

namespace design::icon {

inline constexpr char kHome[] = "home";
inline constexpr char kCalendar[] = "calendar";
inline constexpr char kSettings[] = "settings";
inline constexpr char kPause[] = "pause";
inline constexpr char kPlay[] = "play";
inline constexpr char kBack[] = "back";          // arrow pointing left
inline constexpr char kUndo[] = "undo";
inline constexpr char kRedo[] = "redo";
inline constexpr char kFillNotes[] = "fill_notes";  // a cell's 3x3 notes, all of them
inline constexpr char kPlaceRing[] = "place_ring";  // dashed rounded ring: a digit can go here
inline constexpr char kCornerFlag[] = "corner_flag";  // a triangle in the top-left corner: a clash
inline constexpr char kEraser[] = "eraser";
inline constexpr char kPencil[] = "pencil";
inline constexpr char kHint[] = "bulb";           // light bulb
inline constexpr char kVideo[] = "video";         // camera / play-in-frame
inline constexpr char kPlus[] = "plus";
inline constexpr char kRestart[] = "restart";     // circular arrow
inline constexpr char kTrophy[] = "trophy";
inline constexpr char kStar[] = "star";
inline constexpr char kMedal[] = "medal";
inline constexpr char kCupBronze[] = "cup_bronze";
inline constexpr char kCupSilver[] = "cup_silver";
inline constexpr char kCupGold[] = "cup_gold";
inline constexpr char kHeartBroken[] = "heart_broken";
inline constexpr char kChart[] = "chart";        // statistics
inline constexpr char kHelp[] = "help";          // question mark in a circle
inline constexpr char kCoach[] = "coach";        // a magnifying glass over a grid
inline constexpr char kPalette[] = "palette";    // themes
inline constexpr char kNext[] = "next";          // chevron pointing right
inline constexpr char kSound[] = "sound";
inline constexpr char kCheck[] = "check";
inline constexpr char kSudokuMark[] = "sudoku_mark";  // the title mark of the start screen
inline constexpr char kCrown[] = "crown";
inline constexpr char kStarOutline[] = "star_outline";
inline constexpr char kClose[] = "close";
inline constexpr char kMail[] = "mail";
inline constexpr char kShare[] = "share";
inline constexpr char kMenu[] = "menu";          // three lines: a list

}  // namespace design::icon
