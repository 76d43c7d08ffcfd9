// Tests of the persistent BI event queue: filling, taking, deleting after batches, space limits, and a
// seeded run of every operation against a model of what must be stored.
#include "bianalytics/Queue/RequestEventsQueueProvider.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bianalytics/BiQueueRig.h"
#include "bianalytics/ScratchFolder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::BiQueueRig;
using bianalytics::testing::ScratchFolder;
using Batch = std::vector<std::pair<int, int>>;

// A line of `chars` characters (2 bytes each) naming the event.
std::string EventLine(int id, int chars = 50) {
  std::string line = R"({"main_data":{"event_id":")" + std::to_string(id) + R"("},"p":")";
  // The cast keeps the subtraction signed, so a length too short for the frame gives no filler
  // instead of a huge count. EventLine(1, 20) is therefore 37 characters long, its shortest form.
  line += std::string(std::max(0, chars - static_cast<int>(line.size()) - 2), 'x');
  return line + "\"}";
}

class RequestEventsQueueProviderTest : public ::testing::Test {
 protected:
  RequestEventsQueueProviderTest() {
    engine::Paths::SetUserDir(folder_.Path());
    settings_->Config = BiConfig::GetDefault("https://events.test", "https://lookup.test");
  }
  // Planned file failures are global, so one that was not used up must be cleared or it would hit
  // the next test.
  ~RequestEventsQueueProviderTest() override {
    engine::Files::ClearFailures();
    engine::Paths::SetUserDir({});
  }
  // A second call in a test acts as a restart: the old memory queue is dropped and the new
  // provider starts from the files the old one left behind.
  BiQueueRig& Start() {
    rig_ = std::make_unique<BiQueueRig>(settings_);
    rig_->provider->Initialize();
    return *rig_;
  }
  RequestEventsQueueProvider& Queue() { return *rig_->provider; }
  // Takes `count` events and the bucket map a batch of them would carry.
  Batch Take(int count, std::vector<std::string>* taken = nullptr) {
    Batch map;
    for (int i = 0; i < count; ++i) {
      std::optional<RequestEventsQueueEventInfo> event = Queue().GetEventFromQueueCache();
      // Fewer than `count` events are taken when the memory queue runs empty.
      if (!event) {
        break;
      }
      if (taken != nullptr) {
        taken->push_back(event->EventData);
      }
      // Searched by bucket id so that each bucket has one entry, in the order of first appearance.
      // Three events of bucket 0 and one of bucket 1 give {0, 3}, {1, 1}.
      auto found =
          std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == event->BucketId; });
      if (found == map.end()) {
        map.emplace_back(event->BucketId, 1);
      } else {
        ++found->second;
      }
    }
    return map;
  }

  ScratchFolder folder_;
  engine::Scenario scenario_;
  std::shared_ptr<BiSettings> settings_ = std::make_shared<BiSettings>();
  std::unique_ptr<BiQueueRig> rig_;
};

TEST_F(RequestEventsQueueProviderTest, AnEmptyFolderStartsWithBucketZeroAndEverythingRead) {
  Start();
  for (const std::filesystem::path& folder :
       {BiSettings::FilePath::EventsStorageFolderPath(), BiSettings::FilePath::BiModuleTempFolderPath(),
        BiSettings::FilePath::EventsStorageBackupFolderPath()}) {
    EXPECT_TRUE(engine::Files::DirectoryExists(folder)) << folder;
  }
  EXPECT_EQ(BiQueueRig::BucketIds(), std::vector<int>{0});
  EXPECT_EQ(Queue().CachedEventsCount(), 0u);
  EXPECT_TRUE(Queue().IsAllEventsReadFromStorage());
  EXPECT_FALSE(Queue().GetEventFromQueueCache().has_value());
}

TEST_F(RequestEventsQueueProviderTest, AFullMemoryQueueLeavesEventsOnDiskUntilARefillHasRoomForABatch) {
  settings_->Config.EventsCacheSize = 1000;
  settings_->Config.BatchSize = 400;
  Start();
  for (int id = 0; id < 12; ++id) {
    Queue().AddEvent(EventLine(id));  // 100 bytes each
  }
  // 0..9 fill the queue to its limit, 10 passes it, 11 finds it over the limit.
  EXPECT_EQ(Queue().CachedEventsCount(), 11u);
  // Event 11 is in the files only, so storage still holds something that memory does not.
  EXPECT_FALSE(Queue().IsAllEventsReadFromStorage());
  std::vector<std::string> taken;
  Take(5, &taken);  // 600 bytes left: room for 400, no more
  EXPECT_EQ(Queue().CachedEventsCount(), 6u);
  Take(1, &taken);  // 500 left: room for more than a batch, so event 11 is read
  // The count is unchanged because one event left and event 11 came in from disk.
  EXPECT_EQ(Queue().CachedEventsCount(), 6u);
  EXPECT_TRUE(Queue().IsAllEventsReadFromStorage());
  Take(6, &taken);
  std::vector<std::string> expected;
  for (int id = 0; id < 12; ++id) {
    expected.push_back(EventLine(id));
  }
  // The event that was read back from disk must follow those that were in memory from the start.
  EXPECT_EQ(taken, expected);
}

TEST_F(RequestEventsQueueProviderTest, WithACacheNotAboveTheBatchSizeDiskOnlyEventsWaitForTheNextStart) {
  // Even an empty queue has room for 200 bytes, which is not more than a batch, so the refill
  // condition cannot be met.
  settings_->Config.EventsCacheSize = 200;
  settings_->Config.BatchSize = 200;
  Start();
  for (int id = 0; id < 5; ++id) {
    Queue().AddEvent(EventLine(id));
  }
  // Events 0 and 1 reach the limit and 2 passes it, so three events are taken. The size is 1
  // because the map counts buckets and all three lie in bucket 0.
  EXPECT_EQ(Take(10).size(), 1u);
  EXPECT_FALSE(Queue().GetEventFromQueueCache().has_value()) << "three taken, two wait on disk";
  Start();
  std::vector<std::string> taken;
  Take(10, &taken);
  EXPECT_EQ(taken.front(), EventLine(0)) << "nothing was deleted, so the next start reads from the head";
  // Reading at the start also goes one event past the limit, just as adding did.
  EXPECT_EQ(taken.size(), 3u);
}

TEST_F(RequestEventsQueueProviderTest, AnAnsweredBatchRemovesItsCountsFromTheHeadOfEachBucket) {
  settings_->Config.EventsBucketSize = 150;  // three lines of 51 file bytes, then a new bucket
  Start();
  for (int id = 0; id < 9; ++id) {
    Queue().AddEvent(EventLine(id));
  }
  // Bucket 2 is full at 153 bytes, but no bucket 3 exists yet: the next one is opened by the add
  // that needs it.
  ASSERT_EQ(BiQueueRig::BucketIds(), (std::vector<int>{0, 1, 2}));
  // The map is {0, 3}, {1, 1}. Bucket 0 loses all its lines and goes away, and bucket 1 loses only
  // event 3 at its head.
  Queue().DeleteLastEvents(Take(4));
  EXPECT_EQ(BiQueueRig::BucketIds(), (std::vector<int>{1, 2}));
  EXPECT_EQ(BiQueueRig::BucketLines(1), (std::vector<std::string>{EventLine(4), EventLine(5)}));
  // The remaining map is {1, 2}, {2, 3}, which empties both buckets.
  Queue().DeleteLastEvents(Take(5));
  EXPECT_EQ(BiQueueRig::BucketIds(), std::vector<int>{0}) << "the emptied last bucket returns the queue to 0";
  EXPECT_TRUE(BiQueueRig::StoredLines().empty());
}

TEST_F(RequestEventsQueueProviderTest, ABucketThrownAwayForSpaceIsStillSentButDeletesNothing) {
  settings_->Config.EventsBucketSize = 100;           // two lines of 51 file bytes a bucket
  settings_->Config.EventsStorageTotalSize = 5 * 51;  // the sixth line passes the limit
  Start();
  for (int id = 0; id < 6; ++id) {
    Queue().AddEvent(EventLine(id, 50));
  }
  // Six lines are 306 bytes against a limit of 255, so the oldest bucket with events 0 and 1 is
  // removed as a whole.
  EXPECT_EQ(BiQueueRig::BucketIds(), (std::vector<int>{1, 2}));
  std::vector<std::string> taken;
  // The batch holds events 0, 1 and 2, so its map is {0, 2}, {1, 1}. The count for bucket 0 finds
  // no bucket and must not be charged to the new head.
  Queue().DeleteLastEvents(Take(3, &taken));
  EXPECT_EQ(taken.front(), EventLine(0)) << "the memory queue kept the thrown-away bucket's events";
  EXPECT_EQ(BiQueueRig::StoredLines(), (std::vector<std::string>{EventLine(3), EventLine(4), EventLine(5)}))
      << "only event 2 of bucket 1 was deleted";
}

TEST_F(RequestEventsQueueProviderTest, AnEventLargerThanTheCacheIsQueuedAndTaken) {
  // The event takes 800 bytes against a cache of 100. It is accepted because the queue is below
  // its limit when the event arrives, whatever the event's own size.
  settings_->Config.EventsCacheSize = 100;
  Start();
  Queue().AddEvent(EventLine(1, 400));
  std::vector<std::string> taken;
  Take(1, &taken);
  EXPECT_EQ(taken, std::vector<std::string>{EventLine(1, 400)});
}

TEST_F(RequestEventsQueueProviderTest, AnEventTheDiskRefusedIsSentFromMemoryOrLoggedAsLost) {
  // Room for event 1, and event 2 passes the limit. Event 3 then finds the queue over it and can
  // be kept only on disk.
  settings_->Config.EventsCacheSize = 150;
  Start();
  // Plans a failed append for buckets 0 to 2, so the write fails whichever of them it goes to.
  auto refuse = [] {
    for (int id = 0; id < 3; ++id) {
      engine::Files::FailNext(engine::FileOperation::Append,
                              BiSettings::FilePath::BiModuleTempFolderPath() / std::to_string(id));
    }
  };
  refuse();
  Queue().AddEvent(EventLine(1));
  // Plans that were not used up would otherwise refuse event 2 as well.
  engine::Files::ClearFailures();
  Queue().AddEvent(EventLine(2));
  engine::LogCapture capture;
  refuse();
  // Refused by the disk while the memory queue is over its limit, so nothing holds the event and
  // the error line is the only trace of it.
  Queue().AddEvent(EventLine(3));
  engine::Files::ClearFailures();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "is lost"));
  std::vector<std::string> taken;
  Batch batch = Take(5, &taken);
  EXPECT_EQ(taken, (std::vector<std::string>{EventLine(1), EventLine(2)}));
  // Event 2 has the only stored line, while event 1 is in the batch without one. The delete must
  // take away the line of event 2 and count nothing for event 1.
  Queue().DeleteLastEvents(batch);
  EXPECT_TRUE(BiQueueRig::StoredLines().empty()) << "the refused event deleted no stored line";
}

// Adds, batches taken and answered or kept, roll-overs, a memory queue often full, refused writes and
// restarts, checked after every step against the events that must be stored.
TEST_F(RequestEventsQueueProviderTest, SeededRunsKeepExactlyTheUnansweredEventsInOrder) {
  // Limits this small make the queue overflow, refill and change buckets often: an event takes 74
  // to 158 bytes in memory. The cache is larger than the batch size, so events left on disk can be
  // read back within a run.
  settings_->Config.EventsCacheSize = 600;
  settings_->Config.BatchSize = 250;
  settings_->Config.EventsBucketSize = 300;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::filesystem::remove_all(engine::Paths::UserDir() / "BI");
    // The same seed gives the same steps, so a failing seed can be run again.
    std::mt19937 random(seed);
    Start();
    int nextId = 0;
    std::vector<std::string> stored;  // what the files must hold, oldest first
    // Events whose write was refused but which the memory queue kept. They can still be sent, but
    // a restart loses them.
    std::set<std::string> memoryOnly;
    std::set<std::string> answered;
    std::set<std::string> lost;
    std::vector<std::string> pending;  // the batch taken but not answered
    Batch pendingMap;
    // Plays a finished batch: deletes it from the queue, then from the model. Each stored line
    // must be the first of the model when its turn comes, as batches leave from the head.
    // Memory-only lines are not in `stored` and are skipped.
    auto answer = [&] {
      Queue().DeleteLastEvents(pendingMap);
      for (const std::string& line : pending) {
        EXPECT_TRUE(answered.insert(line).second) << "sent twice: " << line;
        auto found = std::find(stored.begin(), stored.end(), line);
        if (found != stored.end()) {
          EXPECT_EQ(found, stored.begin()) << "a batch holds the stored head";
          stored.erase(found);
        }
        memoryOnly.erase(line);
      }
      pending.clear();
      pendingMap.clear();
    };
    auto takeBatch = [&] {
      std::vector<std::string> taken;
      pendingMap = Take(1 + static_cast<int>(random() % 4), &taken);
      std::size_t storedSeen = 0;
      for (const std::string& line : pending) {
        storedSeen += memoryOnly.contains(line) ? 0 : 1;
      }
      for (const std::string& line : taken) {
        // Memory-only events sit between stored ones and have no place in the files, so they are
        // left out of the order check.
        if (!memoryOnly.contains(line)) {
          ASSERT_LT(storedSeen, stored.size());
          EXPECT_EQ(line, stored[storedSeen]) << "the memory queue follows file order";
          ++storedSeen;
        }
      }
      pending = taken;
    };
    for (int step = 0; step < 250; ++step) {
      // Of 100 rolls, 50 add an event, 38 take a batch or answer the one taken, and 12 restart.
      const unsigned roll = random() % 100;
      if (roll < 50) {
        const std::string line = EventLine(nextId++, 20 + static_cast<int>(random() % 60));
        if (random() % 10 == 0) {
          // The append may go to a current bucket or open the next one, so both are made to fail
          // for each bucket.
          for (int id : BiQueueRig::BucketIds()) {
            for (int next : {id, id + 1}) {
              engine::Files::FailNext(engine::FileOperation::Append,
                                      BiSettings::FilePath::BiModuleTempFolderPath() / std::to_string(next));
            }
          }
          // The queue does not report a refused write here, so the count tells the outcome: if it
          // grew, the event lives in memory, otherwise it is lost.
          const std::size_t before = Queue().CachedEventsCount();
          Queue().AddEvent(line);
          engine::Files::ClearFailures();
          (Queue().CachedEventsCount() > before ? memoryOnly : lost).insert(line);
        } else {
          Queue().AddEvent(line);
          stored.push_back(line);
        }
      } else if (roll < 88) {
        if (pending.empty()) {
          takeBatch();
        } else {
          answer();
        }
      } else {
        // A restart forgets the batch that was taken. Its stored lines stay in the model and may
        // be taken again, which is no double send because they were not answered.
        pending.clear();
        pendingMap.clear();
        // These events had no line on disk, so they end with the old memory queue.
        lost.insert(memoryOnly.begin(), memoryOnly.end());
        memoryOnly.clear();
        Start();
      }
      // Compared after every step, so a failure points to the operation that caused it.
      ASSERT_EQ(BiQueueRig::StoredLines(), stored) << "step " << step;
    }
    // The open batch must be answered first, because the next take would overwrite it.
    if (!pending.empty()) {
      answer();
    }
    // The guard ends the loop if the queue does not drain.
    for (int guard = 0; guard < 1000 && Queue().CachedEventsCount() > 0; ++guard) {
      takeBatch();
      answer();
    }
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(answered.size() + lost.size(), static_cast<std::size_t>(nextId))
        << "taken plus lost equals added";
  }
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
