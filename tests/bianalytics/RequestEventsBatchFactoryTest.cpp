// Tests of cutting BI batches from the memory queue.
#include "bianalytics/Sending/RequestEventsBatchFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bianalytics/BiQueueRig.h"
#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/ScratchFolder.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::BiQueueRig;
using bianalytics::testing::ScratchFolder;

// An event text of exactly `chars` characters, so 2 × `chars` bytes.
std::string Event(char name, int chars) {
  const std::string head = std::string(R"({"main_data":{"event_id":")") + name + R"("},"p":")";
  // The 2 stands for the closing quote and brace. The head is 35 characters long, so Event('a',
  // 100) gets 63 fillers. The subtraction is unsigned, so chars must be at least 37.
  return head + std::string(chars - head.size() - 2, 'x') + "\"}";
}

class RequestEventsBatchFactoryTest : public ::testing::Test {
 protected:
  RequestEventsBatchFactoryTest() {
    engine::Settings::Use(engine::Settings::InMemory());
    engine::Paths::SetUserDir(folder_.Path());
    settings_->Config = BiConfig::GetDefault("https://events.test", "https://lookup.test");
    // The limit counts 2 bytes a character, so 400 bytes hold 200 characters of events.
    settings_->Config.BatchSize = 400;
  }
  // Settings and user directory are global, so both are put back for the next test. This body runs
  // before folder_ is destroyed, so the directory is released while it still exists.
  ~RequestEventsBatchFactoryTest() override {
    engine::Paths::SetUserDir({});
    engine::Settings::Use(nullptr);
  }
  // Replaces the rig and the factory, so a reference from an earlier call must not be used
  // afterwards. The files of an earlier call stay in the folder and would be read again by
  // Initialize, so a test that calls this twice removes the BI folder in between.
  RequestEventsBatchFactory& Factory(const std::vector<std::string>& events) {
    rig_ = std::make_unique<BiQueueRig>(settings_);
    rig_->provider->Initialize();
    for (const std::string& event : events) {
      rig_->provider->AddEvent(event);
    }
    factory_ = std::make_unique<RequestEventsBatchFactory>(data_, settings_, rig_->provider);
    return *factory_;
  }
  // Gathers the results of one cut. The batch has no value when no event was waiting, which
  // differs from an empty text.
  struct Cut {
    std::optional<std::string> batch;
    bool full = false;
    int size = 0;
    EventsCountBucketIdMap buckets;
  };
  Cut CutNew(RequestEventsBatchFactory& factory) {
    Cut cut;
    cut.batch = factory.CreateNextEventsBatch(cut.buckets, cut.full, cut.size);
    return cut;
  }

  ScratchFolder folder_;
  engine::Scenario scenario_;
  std::shared_ptr<BiSettings> settings_ = std::make_shared<BiSettings>();
  std::shared_ptr<InternalDataContainer> data_ = std::make_shared<InternalDataContainer>();
  std::unique_ptr<BiQueueRig> rig_;
  std::unique_ptr<RequestEventsBatchFactory> factory_;
};

TEST_F(RequestEventsBatchFactoryTest, ABatchIsFullOnlyWhenAWaitingEventWouldNotFit) {
  const std::string a = Event('a', 100), b = Event('b', 100), c = Event('c', 50);
  struct Case {
    const char* name;
    std::vector<std::string> queued;
    std::string batch;
    bool full;
    int size;
    std::size_t left;
  };
  // Events a and b take 200 bytes each and c takes 100. The comma is not counted: a and b joined
  // are 201 characters, yet the size is 400 and still within the limit. A first event over the
  // limit is taken anyway, as it could not leave in any batch otherwise.
  const std::vector<Case> cases = {
      {"one event", {a}, a, false, 200, 0},
      {"exactly the limit, nothing waits", {a, b}, a + "," + b, false, 400, 0},
      {"exactly the limit, one more waits", {a, b, c}, a + "," + b, true, 400, 1},
      {"a first event over the limit, alone", {Event('d', 300)}, Event('d', 300), false, 600, 0},
      {"a first event over the limit, one waits", {Event('d', 300), c}, Event('d', 300), true, 600, 1},
  };
  for (const Case& test : cases) {
    RequestEventsBatchFactory& factory = Factory(test.queued);
    const Cut cut = CutNew(factory);
    EXPECT_EQ(cut.batch, test.batch) << test.name;
    EXPECT_EQ(cut.full, test.full) << test.name;
    EXPECT_EQ(cut.size, test.size) << test.name;
    // The event that did not fit must stay in the memory queue for the next batch.
    EXPECT_EQ(rig_->provider->CachedEventsCount(), test.left) << test.name;
    // Without this the next case would start with the events this one stored.
    std::filesystem::remove_all(folder_.Path() / "BI");
  }
  EXPECT_FALSE(CutNew(Factory({})).batch.has_value());
}

TEST_F(RequestEventsBatchFactoryTest, InTestModeALineFeedFollowsEachComma) {
  // Three events of 80 bytes make 240, so all of them fit in one batch and only the separator
  // differs between the two cuts.
  const std::string a = Event('a', 40), b = Event('b', 40), c = Event('c', 40);
  EXPECT_EQ(CutNew(Factory({a, b, c})).batch, a + "," + b + "," + c);
  // The factory shares this container, and the flag is set before the next factory is built.
  data_->SetBool("IsTest", true);
  std::filesystem::remove_all(folder_.Path() / "BI");
  EXPECT_EQ(CutNew(Factory({a, b, c})).batch, a + ",\n" + b + ",\n" + c);
}

TEST_F(RequestEventsBatchFactoryTest, APartialBatchGrowsByTheEventsThatFitAndCountsTheirBuckets) {
  settings_->Config.EventsBucketSize = 40;  // one line a bucket
  const std::string a = Event('a', 50), b = Event('b', 50), c = Event('c', 50), d = Event('d', 150);
  RequestEventsBatchFactory& factory = Factory({a});
  Cut cut = CutNew(factory);
  ASSERT_EQ(cut.batch, a);
  rig_->provider->AddEvent(b);
  rig_->provider->AddEvent(c);
  rig_->provider->AddEvent(d);
  // The size goes in as the starting size and comes back as the new one: 100 for a, then 200 with
  // b and 300 with c. Event d has 300 bytes and would make 600, so it stays behind and marks the
  // batch as full.
  cut.batch = factory.AddToBatchNextEvents(cut.buckets, *cut.batch, cut.size, cut.full, cut.size);
  EXPECT_EQ(cut.batch, a + "," + b + "," + c);
  EXPECT_TRUE(cut.full) << "d would pass the limit";
  EXPECT_EQ(cut.size, 300);
  // The map of the first cut is extended, not replaced: bucket 0 still counts a, and the bucket of
  // d is missing because d was not taken.
  EXPECT_EQ(cut.buckets, (EventsCountBucketIdMap{{0, 1}, {1, 1}, {2, 1}}));
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
