// The locked set and list: their members, copies and snapshots, and a failure that leaves the lock free.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "bianalytics/Utils/Packages/com.orvalle.collections-concurrent/Runtime/SynchronizedHashSet.h"
#include "bianalytics/Utils/Packages/com.orvalle.collections-concurrent/Runtime/SynchronizedList.h"

namespace Orvalle::Collections::Concurrent {
namespace {

TEST(SynchronizedCollectionsTest, TheSetCountsAnItemOnceAndCopiesItsItems) {
  SynchronizedHashSet<int> set;
  set.Add(1);
  set.Add(1);
  set.AddRange(std::vector<int>{2, 3});
  EXPECT_EQ(set.Count(), 3);
  EXPECT_TRUE(set.Remove(2));
  EXPECT_FALSE(set.Remove(2));
  SynchronizedHashSet<int> other;
  other.AddRange(set);
  EXPECT_TRUE(other.Contains(1) && other.Contains(3) && !other.Contains(2));

  std::vector<int> array(3, 0);
  // The set now holds 1 and 3, which fill indexes 1 and 2, while index 0 keeps its 0. The order
  // inside a hash set is not fixed, hence the sort before comparing.
  set.CopyTo(array, 1);
  std::sort(array.begin(), array.end());
  EXPECT_EQ(array, (std::vector<int>{0, 1, 3}));
  // Two items starting at index 2 would need four places, and the array has three.
  EXPECT_THROW(set.CopyTo(array, 2), std::out_of_range);
}

TEST(SynchronizedCollectionsTest, TheListCopiesAreIndependentAndTheBufferKeepsOnlyTheItems) {
  SynchronizedList<std::string> list(std::vector<std::string>{"a", "b"});
  list.Insert(1, "x");
  list.Set(0, "z");
  // The list is z, x, b at this point. The later Add and RemoveAt turn it into z, b, c without
  // touching the copy.
  std::vector<std::string> copy = list.CopyList();
  list.Add("c");
  list.RemoveAt(1);
  EXPECT_EQ(copy, (std::vector<std::string>{"z", "x", "b"}));
  EXPECT_EQ(list.GetEnumerator(), (std::vector<std::string>{"z", "b", "c"}));

  // Longer than the list on purpose: the fourth old entry must go, not stay behind the three
  // copied ones.
  std::vector<std::string> buffer{"old", "older", "oldest", "ancient"};
  list.CopyList(buffer);
  EXPECT_EQ(buffer, (std::vector<std::string>{"z", "b", "c"}));
  EXPECT_EQ(list.IndexOf("c"), 2);
  EXPECT_EQ(list.IndexOf("q"), -1);
  EXPECT_TRUE(list.Remove("z"));
  EXPECT_FALSE(list.Contains("z"));
}

TEST(SynchronizedCollectionsTest, AnIndexOutOfRangeFailsAndLeavesTheLockFree) {
  SynchronizedList<int> list(std::vector<int>{1});
  EXPECT_THROW(list.Get(1), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);
  EXPECT_THROW(list.Insert(2, 0), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
  int count = 0;
  // The check needs a second thread. If one of the failed calls had kept the lock, Add would block
  // and join would never return, while a recursive lock would hide that from the same thread.
  std::thread other([&] {
    list.Add(2);
    count = list.Count();
  });
  other.join();
  EXPECT_EQ(count, 2);
}

TEST(SynchronizedCollectionsTest, ThreadsAddingAndWalkingSnapshotsLoseNothing) {
  SynchronizedList<int> list;
  SynchronizedHashSet<int> set;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        // Each thread has its own range, such as 1000 to 1499 for t = 1, so the set must reach
        // 2000 just like the list.
        list.Add(t * 1000 + i);
        set.Add(t * 1000 + i);
        int walked = 0;
        // GetEnumerator gives a snapshot, so the walk goes on undisturbed while other threads add.
        // It holds at least the item this thread has just added.
        for (int item : set.GetEnumerator()) {
          walked += item >= 0 ? 1 : 0;
        }
        EXPECT_GT(walked, 0);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(list.Count(), 2000);
  EXPECT_EQ(set.Count(), 2000);
}

}  // namespace
}  // namespace Orvalle::Collections::Concurrent
