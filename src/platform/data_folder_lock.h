#pragma once

// One game per data folder: exclusive advisory locks on the folder itself (so that deleting the
// lock file admits no second game) and on the lock file in it (which outside tools may take
// too), held for the life of the process. The kernel drops them when the process ends, however
// it ends, so a crash never leaves a stale lock behind.

#include <string>

namespace plat {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Takes the locks of `folder` without waiting. False with a message when another game holds
  // them, when the lock file cannot be made, or when it is a symbolic link.
  bool Acquire(const std::string& folder, std::string* error);
  void Release();

  // The lock file's name inside the data folder.
  static constexpr const char* kFileName = "sudoku.lock";

 private:
  int folderFd_ = -1;
  int fd_ = -1;
};

}  // namespace plat
