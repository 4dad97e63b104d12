#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

DataFolderLock::~DataFolderLock() { Release(); }

namespace {
// An exclusive lock without waiting: 0, or the reason it was not taken.
int LockNow(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }
}  // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
  Release();
  auto fail = [&](std::string why) {
    Release();
    if (error) *error = std::move(why);
    return false;
  };
  const std::string running = "the game is already running with the data folder " + folder;
  // The folder itself. Where a file system cannot lock a folder, the lock file alone serves.
  folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) return fail("cannot lock the data folder " + folder + ": " + std::strerror(errno));
  if (int why = LockNow(folderFd_)) {
    if (why == EWOULDBLOCK) return fail(running);
    ::close(folderFd_);
    folderFd_ = -1;
  }
  std::string path = folder + "/" + kFileName;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0 && errno == ELOOP)
    return fail("the lock file " + path + " is a symbolic link; the game writes its files only in the data folder itself");
  if (fd_ < 0) return fail("cannot make the lock file " + path + ": " + std::strerror(errno));
  if (int why = LockNow(fd_)) return fail(why == EWOULDBLOCK ? running : "cannot lock " + path + ": " + std::strerror(why));
  return true;
}

void DataFolderLock::Release() {
  // Closing drops a lock.
  for (int* fd : {&fd_, &folderFd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

}  // namespace plat
