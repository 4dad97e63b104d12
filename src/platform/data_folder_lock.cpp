/*
 * Holds a non-blocking flock on a file in the data folder. The descriptor is stored only once the
 * lock is taken, so a non-negative fd_ means it is held, and releasing twice is harmless.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
  Release();
  std::string path = folder + "/" + kFileName;
  // Without O_CLOEXEC, a program started by exec would inherit the descriptor and could keep the
  // lock after the game ends.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may overwrite errno.
    int why = errno;
    ::close(fd);
    if (error)
      *error = why == EWOULDBLOCK ? "the game is already running with the data folder " + folder
                                  : "cannot lock " + path + ": " + std::strerror(why);
    return false;
  }
  fd_ = fd;
  return true;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

}  // namespace plat
