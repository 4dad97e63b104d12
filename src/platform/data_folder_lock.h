#pragma once

// One game per data folder: an exclusive advisory lock on a file in the folder, held for the
// life of the process. The kernel drops it when the process ends, however it ends, so a crash
// never leaves a stale lock behind.

#include <string>

namespace plat {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Takes the lock of `folder` without waiting. False with a message when another game holds
  // it, or when the lock file cannot be made.
  bool Acquire(const std::string& folder, std::string* error);
  void Release();

  // The lock file's name inside the data folder.
  static constexpr const char* kFileName = "sudoku.lock";

 private:
  int fd_ = -1;
};

}  // namespace plat
