// Where the game finds its shipped files: through the install prefix, next to the binary, or
// in the source tree for the binary in its own build folder only.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/resource_root.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourceRoot, PrefixFirstSourceTreeOnlyFromTheBuildFolder) {
  fs::path top = test_support::FreshTempFolder("resource_root");
  for (const char* dir :
       {"prefix/bin", "prefix/share/sudoku", "bare/bin", "copied/bin", "copied/bin/data", "build", "source/data"})
    fs::create_directories(top / dir);
  struct Case {
    const char* what;
    const char* env;
    const char* exeDir;  // below top; "" when the executable cannot be found
    fs::path want;       // below top, or as it stands when absolute
  } cases[] = {
      {"installed: the data through the prefix", "", "prefix/bin", "prefix/share/sudoku"},
      {"the environment wins", "/elsewhere", "prefix/bin", "/elsewhere"},
      {"a data folder beside the binary", "", "copied/bin", "copied/bin/data"},
      {"the binary in its build folder", "", "build", "source/data"},
      {"an install without its data names the place", "", "bare/bin", "bare/share/sudoku"},
      {"no executable path", "", "", "source/data"},
  };
  for (const auto& c : cases) {
    app::ResourcePlaces places;
    places.fromEnvironment = c.env;
    if (*c.exeDir) places.executableDir = top / c.exeDir;
    places.installedRelative = "../share/sudoku";
    places.buildDir = top / "build";
    places.sourceData = top / "source/data";
    fs::path want = c.want.is_absolute() ? c.want : top / c.want;
    EXPECT_EQ(app::FindResourceRoot(places), want) << c.what;
  }
  fs::remove_all(top);
}

}  // namespace
