#pragma once

// The application shell: quit, open an address with the system, load one of the screens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class Widget;

class AppShell {
 public:
  static AppShell& Get();
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void ClearQuit() { quitRequested_ = false; }
  // Opens an address (store page, mail link). The desktop build records it and hands it to the
  // backend's opener when one is installed.
  void OpenURL(const std::string& url);
  const std::string& lastOpenedURL() const { return lastURL_; }
  void SetURLOpener(std::function<void(const std::string&)> fn) { opener_ = std::move(fn); }
  // Screen loading: the app installs the loader; the game asks for screen 0, 1 or 2.
  void LoadScreen(int index);
  void SetScreenLoader(std::function<void(int)> fn) { loader_ = std::move(fn); }
  int currentScreen() const { return currentScreen_; }
  void SetCurrentScreen(int index) { currentScreen_ = index; }

  // The node under which the current screen's objects live (replaced on a screen change) and
  // the node whose children survive every screen change.
  void SetScreenParent(Widget* w) { screenParent_ = w; }
  Widget* screenParent() const { return screenParent_; }
  void SetPersistentParent(Widget* w) { persistentParent_ = w; }
  // Moves `w` under the persistent node so that it outlives screen changes.
  void KeepAcrossScreens(Widget* w);

  // Going to the background (focus lost, minimised) and coming back: the game pauses.
  int AddPauseListener(std::function<void(bool paused)> fn);
  void RemovePauseListener(int id);
  void NotifyPause(bool paused);

 private:
  bool quitRequested_ = false;
  std::string lastURL_;
  std::function<void(const std::string&)> opener_;
  std::function<void(int)> loader_;
  int currentScreen_ = -1;
  std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
  int nextListener_ = 1;
  Widget* screenParent_ = nullptr;
  Widget* persistentParent_ = nullptr;
};

}  // namespace plat
