#pragma once

// Reads text resources shipped with the game, by their resource path. Puzzle files are
// "Easy/level_0" ... under data/levels (stored with a ".json" extension), or, in the browser
// page, the same files packed one difficulty to a file (levels/Easy.pack, written by
// scripts/web-levels) and read by offset; everything else is addressed relative to the data
// root ("lang/en.json").

#include <optional>
#include <string>

namespace plat {

class ResourceLoader {
 public:
  static ResourceLoader& Get();
  void SetRoot(std::string dataRoot);
  const std::string& root() const { return root_; }
  // A puzzle file by its resource path ("Medium/level_12"), from its difficulty's pack when
  // there is one; nullopt when missing or unreadable.
  std::optional<std::string> ReadLevel(const std::string& resourcePath) const;
  // Any file below the data root.
  std::optional<std::string> ReadText(const std::string& relativePath) const;
  std::string LevelFilePath(const std::string& resourcePath) const;

 private:
  std::string root_;
};

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Entry `index` of a level pack, inflated; nullopt when the file is no pack, is cut short or
// damaged, or has no such entry.
std::optional<std::string> ReadPackEntry(const std::string& packPath, int index);

}  // namespace plat
