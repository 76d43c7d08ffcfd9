// The lock that keeps a second running game off a user folder, where both would overwrite each other's
// progress.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class UserDirLock {
 public:
  // The lock file inside the user folder.
  static constexpr const char* kFileName = "tamberlyn.lock";

  // Takes the folder's lock (created when missing), or empty when another process holds it; held until the
  // returned lock is destroyed or the process ends, however it ends.
  static std::unique_ptr<UserDirLock> Acquire(const std::filesystem::path& userDir);
  ~UserDirLock();
  UserDirLock(const UserDirLock&) = delete;
  UserDirLock& operator=(const UserDirLock&) = delete;

 private:
  explicit UserDirLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

}  // namespace engine
