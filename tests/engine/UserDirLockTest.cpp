// Tests of the lock that keeps a second running game off a user folder.
#include "engine/UserDirLock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "PathsTestFolder.h"

namespace engine {
namespace {

// Asks for one folder's lock while it is held, from the same process and from a forked child, and
// again after the holder is destroyed. Acquire answers null when refused.
TEST(UserDirLockTest, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
  testing::TestFolder folder;
  const std::filesystem::path dir = folder.Path() / "user";
  std::unique_ptr<UserDirLock> first = UserDirLock::Acquire(dir);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UserDirLock::Acquire(dir), nullptr) << "a second game on the folder is refused";

  pid_t child = ::fork();
  // The child leaves through _exit, so it neither runs exit handlers nor continues with the
  // parent's tests.
  if (child == 0) {
    ::_exit(UserDirLock::Acquire(dir) == nullptr ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process is refused too";

  first.reset();
  EXPECT_NE(UserDirLock::Acquire(dir), nullptr) << "free again once the holder is gone";
}

}  // namespace
}  // namespace engine
