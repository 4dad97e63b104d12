#pragma once

// OutLog: captures the game's error and exception messages. Each message is appended to
// "outLog.txt" in the data directory on the next frame (one open, append and close per
// message; a failed write stays queued and is tried again next frame) and kept, with its stack
// trace where the platform gives one, in a list of at most 21 lines. For a developer
// (`showOnScreen`) the list shows in red over the game with a "清理" button that clears it. A list longer than its area scrolls by finger and wheel and shows its
// newest line whenever a line arrives. The file of the previous run is deleted when the
// component starts.
//
// The component builds its list under the widget it sits on (the overlay drawn over every
// screen); the static operations add lines from anywhere while a component is enabled.

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/geometry.h"
#include "platform/widget.h"

namespace sudoku {

// How the on-screen lines are drawn.
struct LogTextStyle {
  bool background = true;  // a box behind each line
  plat::Color textColor{0, 0, 0, 1};
  float fontSize = 0;
};

class OutLog : public plat::Component {
 public:
  static inline std::vector<std::string> mLines;     // shown on screen, oldest first
  static inline std::vector<std::string> mWriteTxt;  // waiting to be appended to the file
  static constexpr const char* Str_Clear = "清理";
  static constexpr size_t kMaxLines = 21;
  static inline bool _logMark = false;              // on-screen logging switch
  // The application's private data directory; set by the application before the component
  // starts.
  static inline std::string persistentDataPath;
  // The red list is a developer's tool: players never see it. Off, the lines are still kept
  // (and the file written); only the list and its button stay hidden.
  static inline bool showOnScreen = false;

  std::string outpath;
  LogTextStyle bb;  // set when the component starts: red, size 20, no background
  plat::Vec2 ChatScrollPosition{0, 0};

  static void Log(const std::string& info);
  // Joins the text forms of the values with ", ".
  template <class... T>
  static void Log(const T&... objs);
  static void LogAll(const std::string& info);
  static void CleanLog();
  void ServiceLog(const std::string& msg) { Log(msg); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;   // flushes the write queue, refreshes the on-screen list
  void OnDestroy() override;
  ~OutLog() override { OnDestroy(); }

  // One write pass of the queue (what Update does every frame); false when a write failed.
  bool FlushQueue();

 private:
  template <class T>
  static std::string TextOf(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(v);
    } else if constexpr (std::is_same_v<T, bool>) {
      return v ? "True" : "False";
    } else {
      std::ostringstream out;
      out << v;
      return out.str();
    }
  }
  void OnMessage(const std::string& text, const std::string& stackTrace, bool taken);
  static void Add(const std::string& line);
  void ShowList(bool on);
  void BuildList();
  void RefreshList();
  // Moves the lines by `dy` (positive: towards the newest), kept within the text.
  void ScrollBy(float dy);
  float MaxScroll() const;

  int listenerId_ = 0;
  bool failureReported_ = false;
  bool reporting_ = false;
  std::vector<std::string> shown_;  // the lines the list widgets show now
  plat::Widget* clearButton_ = nullptr;
  plat::Widget* listArea_ = nullptr;
  plat::Widget* content_ = nullptr;
  float contentHeight_ = 0;
};

template <class... T>
void OutLog::Log(const T&... objs) {
  if (!_logMark) return;
  std::string line;
  bool first = true;
  ((line += (first ? "" : ", ") + TextOf(objs), first = false), ...);
  Log(line);
}

}  // namespace sudoku
