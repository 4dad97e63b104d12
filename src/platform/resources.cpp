/*
 * Loads files whole into memory: ReadLevel and ReadText build a path from the shared root_ and
 * hand it to ReadFile. SetRoot must therefore run before the first read. A missing or unreadable
 * file yields nullopt, while an empty file yields an empty string.
 */
#include "platform/resources.h"

#include <cstdio>

#include <fstream>
#include <sstream>

namespace plat {

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char buf[16384];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart, and
  // it must be asked before fclose.
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return text;
}

ResourceLoader& ResourceLoader::Get() {
  static ResourceLoader r;
  return r;
}

void ResourceLoader::SetRoot(std::string dataRoot) { root_ = std::move(dataRoot); }

std::string ResourceLoader::LevelFilePath(const std::string& resourcePath) const {
  return root_ + "/levels/" + resourcePath + ".json";
}

std::optional<std::string> ResourceLoader::ReadLevel(const std::string& resourcePath) const {
  // Resource paths come from the game itself; refuse anything that would leave the folder.
  if (resourcePath.find("..") != std::string::npos) return std::nullopt;
  return ReadFile(LevelFilePath(resourcePath));
}

std::optional<std::string> ResourceLoader::ReadText(const std::string& relativePath) const {
  if (relativePath.find("..") != std::string::npos) return std::nullopt;
  return ReadFile(root_ + "/" + relativePath);
}

}  // namespace plat
