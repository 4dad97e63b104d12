#pragma once

// The application shell: quit, open an address with the system, load one of the screens.

#include <functional>
#include <string>

namespace plat {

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

 private:
  bool quitRequested_ = false;
  std::string lastURL_;
  std::function<void(const std::string&)> opener_;
  std::function<void(int)> loader_;
};

}  // namespace plat
