// Fuzz target: the level-file reader, from the file on disk to the board the game plays. Any
// file either is refused (with a reason) or gives a board of at least 81 cells.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/board_json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

std::filesystem::path gRoot;

// A data folder of its own with one level file that each input overwrites.
void PrepareLevelFolder() {
  if (!gRoot.empty()) return;
  gRoot = std::filesystem::temp_directory_path() / ("sudoku-fuzz-levels-" + std::to_string(::getpid()));
  std::filesystem::create_directories(gRoot / "levels" / "Easy");
  plat::ResourceLoader::Get().SetRoot(gRoot.string());
  plat::SetErrorsToStderr(false);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(gRoot, ec);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrepareLevelFolder();
  std::string path = plat::ResourceLoader::Get().LevelFilePath(sudoku::LevelResourcePath(0, 0));
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  sudoku::DataGame game;
  std::string error;
  bool ok = sudoku::ReadLevelFile(sudoku::LevelResourcePath(0, 0), game, &error);
  if (ok ? game.blocks.size() < 81 : (error.empty() || !game.blocks.empty())) std::abort();
  return 0;
}
