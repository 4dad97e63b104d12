// The start's write probe in the data folder: it proves the folder can be written without
// writing through a link planted there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/app.h"
#include "app/command_line.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(WriteProbe, AProbeThatIsALinkOrALeftoverDoesNotWriteThroughAndTheGameStarts) {
  fs::path dir = test_support::TempPath("probe");
  for (bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link" : "a leftover file");
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    { std::ofstream(dir / "precious.txt") << "keep me"; }
    if (link)
      fs::create_symlink(dir / "precious.txt", dir / "data" / ".write-test");
    else
      std::ofstream(dir / "data" / ".write-test") << "ok";  // a start killed after its probe
    std::ofstream(dir / "s.script") << "wait 0.1\n";
    app::Options o;
    o.headless = true;
    o.script = (dir / "s.script").string();
    o.dataDir = (dir / "data").string();
    EXPECT_EQ(app::RunGame(o), 0);
    EXPECT_EQ(Read(dir / "precious.txt"), "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data" / ".write-test"))) << "the probe is removed after";
  }
  fs::remove_all(dir);
}

}  // namespace
