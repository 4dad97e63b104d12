#include "app/resource_root.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {
bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return IsFolder(a) && IsFolder(b) && fs::equivalent(a, b, ec);
}
}  // namespace

fs::path FindResourceRoot(const ResourcePlaces& places) {
  if (!places.fromEnvironment.empty()) return places.fromEnvironment;
  if (places.executableDir.empty()) return places.sourceData;
  fs::path installed = (places.executableDir / places.installedRelative).lexically_normal();
  if (IsFolder(installed)) return installed;
  // A data folder right beside the binary (a folder copied around as one piece).
  if (IsFolder(places.executableDir / "data")) return places.executableDir / "data";
  // Only the binary in its own build folder reads the source tree: an installed copy whose data
  // is missing says so instead of reading a checkout that may have changed or gone.
  if (SameFolder(places.executableDir, places.buildDir)) return places.sourceData;
  return installed;
}

ResourcePlaces BuiltResourcePlaces() {
  ResourcePlaces places;
  if (const char* r = std::getenv("SUDOKU_RESOURCES"); r && *r) places.fromEnvironment = r;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.executableDir = exe.parent_path();
  places.installedRelative = SUDOKU_INSTALLED_DATA;
  places.buildDir = SUDOKU_BUILD_DIR;
  places.sourceData = SUDOKU_DATA_DIR;
  return places;
}

}  // namespace app
