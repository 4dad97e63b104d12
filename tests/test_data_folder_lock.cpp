// One game per data folder: the second taker of a folder's lock is refused until the first
// lets go; other folders are not affected.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data_folder_lock.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  fs::path dir = test_support::FreshTempFolder("lock");
  fs::path other = dir / "other";
  fs::create_directories(other);
  std::string error;
  plat::DataFolderLock first, second, elsewhere;
  ASSERT_TRUE(first.Acquire(dir.string(), &error)) << error;
  EXPECT_FALSE(second.Acquire(dir.string(), &error));
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
  EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  EXPECT_TRUE(elsewhere.Acquire(other.string(), &error)) << error;
  first.Release();
  EXPECT_TRUE(second.Acquire(dir.string(), &error)) << error;

  plat::DataFolderLock missing;
  EXPECT_FALSE(missing.Acquire((dir / "no" / "such").string(), &error));
  EXPECT_NE(error.find("lock"), std::string::npos) << error;
  second.Release();
  elsewhere.Release();
  fs::remove_all(dir);
}

// The lock is the folder's own: a lock file deleted while a game holds it (a cleaning tool, a
// player tidying up) admits no second game.
TEST(DataFolderLock, ADeletedLockFileAdmitsNoSecondGame) {
  fs::path dir = test_support::FreshTempFolder("lock-deleted");
  std::string error;
  plat::DataFolderLock first, second;
  ASSERT_TRUE(first.Acquire(dir.string(), &error)) << error;
  fs::remove(dir / plat::DataFolderLock::kFileName);
  EXPECT_FALSE(second.Acquire(dir.string(), &error));
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
  first.Release();
  EXPECT_TRUE(second.Acquire(dir.string(), &error)) << error;
  second.Release();
  fs::remove_all(dir);
}

// A lock file that is a symbolic link would create or lock whatever it points at: the folder
// is refused with a message, and the link's target is not made.
TEST(DataFolderLock, ALockFileThatIsALinkIsRefused) {
  fs::path dir = test_support::FreshTempFolder("lock-link");
  fs::create_symlink(dir / "elsewhere", dir / plat::DataFolderLock::kFileName);
  std::string error;
  plat::DataFolderLock lock;
  EXPECT_FALSE(lock.Acquire(dir.string(), &error));
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
  fs::remove_all(dir);
}

}  // namespace
