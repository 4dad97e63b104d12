#pragma once

// Temporary folders of a test process. Each process gets a folder of its own, made by mkdtemp
// under the system's temporary folder on first use and removed when the process ends, so test
// suites of other build folders or worktrees running at the same time never share a path
// (CTest runs every test in a process of its own; a whole test binary run by hand shares one).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

// This process's folder.
inline const std::filesystem::path& ProcessTempRoot() {
  struct Root {
    std::filesystem::path path;
    pid_t owner = ::getpid();  // a forked child that exits normally leaves the folder alone
    Root() {
      std::string pattern = (std::filesystem::temp_directory_path() / "sudoku-test-XXXXXX").string();
      if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed under " + pattern);
      path = pattern;
    }
    ~Root() {
      if (::getpid() != owner) return;
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Root root;
  return root.path;
}

// The path NAME in this process's folder; nothing is made there.
inline std::filesystem::path TempPath(const std::string& name) { return ProcessTempRoot() / name; }

// An empty folder NAME of this process's own (what an earlier test left there is gone).
inline std::filesystem::path FreshTempFolder(const std::string& name) {
  std::filesystem::path dir = TempPath(name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The same, named PREFIX and the running test's name.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  return FreshTempFolder(prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace test_support
