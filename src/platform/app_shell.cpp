#include "platform/app_shell.h"

#include "platform/log.h"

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

void AppShell::LoadScreen(int index) {
  if (loader_) loader_(index);
}

}  // namespace plat
