#pragma once

// Where the game's shipped files (levels, texts) are found. An installed game finds them through
// its install prefix, relative to its own executable, so the installed tree can be moved as a
// whole; a binary in the build folder it was built in uses the source tree, as a developer
// expects.

#include <filesystem>
#include <string>

namespace app {

struct ResourcePlaces {
  std::string fromEnvironment;              // $SUDOKU_RESOURCES, used as it stands when set
  std::filesystem::path executableDir;      // empty when the executable cannot be found
  std::filesystem::path installedRelative;  // the data folder seen from the binary's folder
  std::filesystem::path buildDir;           // the folder the binary was built into
  std::filesystem::path sourceData;         // the source tree's data folder
};

// The data root to use. When no place holds one, the installed place (the one to report as
// missing), or the source tree when the executable cannot be found at all.
std::filesystem::path FindResourceRoot(const ResourcePlaces& places);

// The places of this build and this process.
ResourcePlaces BuiltResourcePlaces();

}  // namespace app
