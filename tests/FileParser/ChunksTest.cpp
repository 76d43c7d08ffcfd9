// Splitting large passes into parts: never more parts than the calling thread may use cores, and each item
// of shared work done once.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FileParser/Chunks.h"

namespace {

// Checks how much parallel work the splitter allows and that shared work loses nothing. The first
// test compares the part count before and after a thread is bound to one core; the second counts
// how often each item runs and lets one item throw.
TEST(ChunksTest, AThreadHeldToOneCoreWorksInOnePart) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
  int first = 0;
  while (!CPU_ISSET(first, &allowed)) {
    ++first;
  }
  std::size_t held = 0;
  std::size_t free = 0;
  // Affinity set with pid 0 applies to the calling thread alone, so narrowing it in a short-lived
  // thread leaves the test runner's own cores untouched.
  std::thread([&] {
    free = Words::Chunks::Count(std::size_t{1} << 30, 1);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    held = Words::Chunks::Count(std::size_t{1} << 30, 1);
  }).join();
  EXPECT_EQ(held, 1u);
  EXPECT_EQ(free, static_cast<std::size_t>(CPU_COUNT(&allowed)));
  // Ten items in parts of at least four give 10 / 4 = 2 parts, or one on a single core.
  EXPECT_EQ(Words::Chunks::Count(10, 4), std::min<std::size_t>(2, free));
}

TEST(ChunksTest, RunEachDoesEveryItemOnceWhateverTheThreads) {
  // Forty threads exceed the 25 items.
  for (std::size_t threads : {std::size_t{1}, std::size_t{3}, std::size_t{40}}) {
    std::vector<std::atomic<int>> done(25);
    Words::Chunks::RunEach(done.size(), threads, [&](std::size_t item) { ++done[item]; });
    for (std::size_t item = 0; item < done.size(); ++item) {
      EXPECT_EQ(done[item].load(), 1) << item << " on " << threads << " threads";
    }
  }
  EXPECT_THROW(Words::Chunks::RunEach(5, 2,
                                      [](std::size_t item) {
                                        if (item == 3) {
                                          throw std::runtime_error("item 3");
                                        }
                                      }),
               std::runtime_error);
}

}  // namespace
