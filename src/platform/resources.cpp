#include "platform/resources.h"

#include <fstream>
#include <sstream>

namespace plat {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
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
