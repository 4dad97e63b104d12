/*
 * Forwards the game's requests to handlers the application installs and tells listeners about
 * pauses. Without a loader or opener a request has no outside effect, though the address is still
 * recorded and logged.
 */
#include "platform/app_shell.h"

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widget.h"

namespace plat {

AppShell& AppShell::Get() {
  static AppShell s;
  return s;
}

void AppShell::OpenURL(const std::string& url) {
  lastURL_ = url;
  Log("open address: " + url);
  if (opener_) opener_(url);
}

void AppShell::KeepAcrossScreens(Widget* w) {
  if (w && persistentParent_ && w->parent() != persistentParent_) w->SetParent(persistentParent_);
}

int AppShell::AddPauseListener(std::function<void(bool)> fn) {
  pauseListeners_.emplace_back(nextListener_, std::move(fn));
  // Ids count up and are not reused, so removing an old id cannot hit a newer listener.
  return nextListener_++;
}

void AppShell::RemovePauseListener(int id) {
  std::erase_if(pauseListeners_, [id](const auto& p) { return p.first == id; });
}

void AppShell::NotifyPause(bool paused) {
  auto copy = pauseListeners_;  // a listener may remove itself
  for (auto& [id, fn] : copy) fn(paused);
  // Going to the background writes everything, the clock's waiting seconds too.
  if (paused) PrefsStore::Get().Commit();
}

void AppShell::LoadScreen(int index) {
  if (loader_) loader_(index);
}

}  // namespace plat
