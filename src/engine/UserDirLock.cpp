// The user folder's lock: an advisory flock on a file, released by the kernel when the holder dies.
#include "engine/UserDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace engine {

std::unique_ptr<UserDirLock> UserDirLock::Acquire(const std::filesystem::path& userDir) {
  std::error_code ignored;
  std::filesystem::create_directories(userDir, ignored);
  const int descriptor = ::open((userDir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    return nullptr;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<UserDirLock>(new UserDirLock(descriptor));
}

UserDirLock::~UserDirLock() {
  ::close(descriptor_);
}

}  // namespace engine
