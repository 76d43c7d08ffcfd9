// Tests of the BI sending pipeline over loopback: single sends with the send cache, the batch state machine
// and the restore of the send cache at start.
#include "bianalytics/Sending/RequestEventsSendingOrganizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bianalytics/BiLoopback.h"
#include "bianalytics/BiQueueRig.h"
#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Sending/UnsendableEvents.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::BiLoopback;
using bianalytics::testing::BiQueueRig;
using bianalytics::testing::ScratchFolder;
using services::BiRoute;
using services::BiRouteAnswer;

// Runs the whole sending pipeline against a loopback host and follows events through the send
// cache file, the queue files and the validator's map of sent ids. A single event is parked in the
// send cache while its request runs; a connection failure moves it to the queue, from which
// batches leave one at a time. Start() has to be called before a test uses the rig or the
// organizer, and calling it again replaces both. Timing checks use game time, which moves only
// while the helpers step the scenario.
std::string Event(int id) {
  return R"({"main_data":{"event_id":"id)" + std::to_string(id) + R"("},"event_data":{"event_name":"e"}})";
}

std::vector<std::string> Ids(std::initializer_list<int> ids) {
  std::vector<std::string> texts;
  for (int id : ids) {
    texts.push_back("id" + std::to_string(id));
  }
  return texts;
}

// A guard object instead of fixture code: as a member declared before the loopback and the
// validator, it installs the settings before they are built and removes them after they are gone.
class FreshSettings {
 public:
  FreshSettings() { engine::Settings::Use(engine::Settings::InMemory()); }
  ~FreshSettings() { engine::Settings::Use(nullptr); }
};

class RequestEventsSendingOrganizerTest : public ::testing::Test {
 protected:
  RequestEventsSendingOrganizerTest() {
    validator_->SetEnabled(true);
    // Answers delayed by 0.2 or 0.3 seconds still arrive in time, while a request without an
    // answer ends after a second.
    loopback_.Settings()->Config.EventsSendingTimeout = 1;
  }

  // Builds the pipeline as the request service does and starts it.
  RequestEventsSendingOrganizer& Start() {
    // The old organizer goes first, because the rig it works with is replaced next.
    organizer_.reset();
    rig_ = std::make_unique<BiQueueRig>(loopback_.Settings());
    rig_->provider->Initialize();
    organizer_ = std::make_unique<RequestEventsSendingOrganizer>(
        loopback_.Settings(), rig_->provider,
        std::make_shared<RequestEventsBatchFactory>(data_, loopback_.Settings(), rig_->provider),
        std::make_shared<RequestAdapter>(loopback_.Settings(), rig_->logger.Logger()), validator_,
        rig_->logger.Logger());
    // Comes after the provider's own Initialize, since this call puts leftovers of the send cache
    // into the queue.
    organizer_->Initialize();
    return *organizer_;
  }
  template <class Done>
  void StepUntil(Done done) {
    // A fatal failure leaves only this helper, and the test itself goes on.
    ASSERT_TRUE(loopback_.StepUntil(scenario_, done));
  }
  // Waits for answers while game time stands still, so that no countdown or cooldown runs meanwhile.
  template <class Done>
  void AwaitNetwork(Done done) {
    ASSERT_TRUE(loopback_.StepUntil(scenario_, done, 0));
  }
  // How many of the pipeline's log lines begin with `start`.
  int Logged(const std::string& start) const {
    int count = 0;
    for (const std::string& message : rig_->logger.Messages()) {
      // A search from position 0 backwards can match only at the start, so this is a prefix test.
      count += message.rfind(start, 0) == 0 ? 1 : 0;
    }
    return count;
  }
  // Steps frames for `seconds` of game time.
  void Pass(double seconds) {
    const double until = engine::Time::GameTimeAsDouble() + seconds;
    loopback_.StepUntil(scenario_, [until] { return engine::Time::GameTimeAsDouble() >= until; });
  }
  static std::vector<std::string> CacheLines() {
    std::vector<std::string> lines;
    const std::string text =
        engine::Files::ReadAllText(BiSettings::FilePath::CacheBucketEventStorageFolderPath() / "-1");
    std::size_t start = 0;
    // Only lines closed by a line feed are counted, and an empty line counts as a line.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }
  int Received(BiRoute route) { return loopback_.Bi().RequestCount(route); }
  // How many batch requests the host has answered and written down; a request counts as received before
  // its line and its ids are kept.
  int KeptBatches() const {
    // One copy is kept so that both iterators belong to the same vector while the host may add
    // lines.
    const std::vector<nlohmann::json> lines = loopback_.Received();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const nlohmann::json& line) {
      return line["route"] == services::BiReceiver::kEventsPath;
    }));
  }

  ScratchFolder folder_;
  FreshSettings settingsStore_;
  engine::Scenario scenario_;
  BiLoopback loopback_{folder_.Path()};
  std::shared_ptr<InternalDataContainer> data_ = std::make_shared<InternalDataContainer>();
  std::shared_ptr<EventsReceiveAndSendValidator> validator_ =
      std::make_shared<EventsReceiveAndSendValidator>(data_);
  std::unique_ptr<BiQueueRig> rig_;
  // Declared last and so destroyed first, while the queue and the loopback it uses still exist.
  std::unique_ptr<RequestEventsSendingOrganizer> organizer_;
};

TEST_F(RequestEventsSendingOrganizerTest, ASingleSendKeepsItsLineInTheSendCacheUntilItsAnswer) {
  loopback_.Bi().QueueAnswer(BiRoute::Event, {.delaySeconds = 0.3});
  Start().SendEvent(Event(1));
  // No frame was stepped since the send, so the line must have been written within SendEvent
  // itself.
  EXPECT_EQ(CacheLines(), std::vector<std::string>{Event(1)}) << "parked while the answer is delayed";
  StepUntil([&] { return loopback_.Bi().ReceivedEventIds().size() == 1; });
  // The host knows the id before the client has handled the answer, so the removal of the line
  // needs a wait of its own.
  StepUntil([] { return CacheLines().empty(); });
  EXPECT_EQ(validator_->SentEventsIdMap().at("id1"), 1);
  EXPECT_TRUE(BiQueueRig::StoredLines().empty());
}

TEST_F(RequestEventsSendingOrganizerTest, EachOutcomeOfASingleSendSendsQueuesOrDropsTheEvent) {
  struct Case {
    int status;
    bool queued;
  };
  // 201 counts as sent. 200 and 400 are final, so the event is dropped without being recorded as
  // sent. 503 and 401 are connection errors, after which the event goes to the queue to be tried
  // again.
  for (const Case c :
       {Case{201, false}, Case{200, false}, Case{400, false}, Case{503, true}, Case{401, true}}) {
    SCOPED_TRACE(c.status);
    std::filesystem::remove_all(folder_.Path() / "BI");
    loopback_.Bi().QueueAnswer(BiRoute::Event, {.status = c.status});
    // Batches get no answer, so a queued event stays in the files long enough to be checked.
    loopback_.Bi().SetStandingAnswer(BiRoute::Events, BiRouteAnswer{.noAnswer = true});
    // The host lives through all cases and its count goes on, so each case measures from here.
    const int before = loopback_.Bi().RequestCount(BiRoute::Event);
    Start().SendEvent(Event(c.status));
    StepUntil([&] { return Received(BiRoute::Event) == before + 1 && CacheLines().empty(); });
    // Some more frames, so that an event queued late would show up too.
    Pass(0.1);
    EXPECT_EQ(BiQueueRig::StoredLines(),
              c.queued ? std::vector<std::string>{Event(c.status)} : std::vector<std::string>{});
    EXPECT_EQ((validator_->SentEventsIdMap().count("id" + std::to_string(c.status)) > 0), c.status == 201);
    // The pipeline must end before the route answers again, or it could still deliver the queued
    // event, and before the next case removes its files.
    organizer_.reset();
    loopback_.Bi().SetStandingAnswer(BiRoute::Events, std::nullopt);
  }
}

TEST_F(RequestEventsSendingOrganizerTest, OfflineEventsAreQueuedAndLeaveInOneBatchOnceTheServerAnswers) {
  loopback_.Bi().SetStandingAnswer(BiRoute::Event, BiRouteAnswer{.status = 503});
  // Only the first batch fails; the second gets the host's normal answer.
  loopback_.Bi().QueueAnswer(BiRoute::Events, {.status = 503});
  RequestEventsSendingOrganizer& organizer = Start();
  for (int id = 1; id <= 3; ++id) {
    organizer.SendEvent(Event(id));
  }
  // With game time standing still no countdown can end, so all three events are queued before the
  // first batch is cut.
  AwaitNetwork([&] { return Received(BiRoute::Event) == 3 && BiQueueRig::StoredLines().size() == 3; });
  EXPECT_TRUE(CacheLines().empty());
  // The first failure starts a countdown; the batch then holds all three and fails once.
  StepUntil([&] { return Received(BiRoute::Events) == 2; });
  StepUntil([] { return BiQueueRig::StoredLines().empty(); });
  // The singles' answers come back in any order, and the queue keeps that order.
  std::vector<std::string> ids = loopback_.Bi().ReceivedEventIds();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, Ids({1, 2, 3}));
  EXPECT_EQ(engine::ParseJson(loopback_.Received().back()["body"].get<std::string>())->size(), 3u);
  EXPECT_EQ(loopback_.Bi().MostRequestsInFlight(BiRoute::Events), 1);
  for (int id = 1; id <= 3; ++id) {
    // Each event was tried alone, in the failed batch and in the last one, but only the answered
    // try counts.
    EXPECT_EQ(validator_->SentEventsIdMap().at("id" + std::to_string(id)), 1);
  }
}

TEST_F(RequestEventsSendingOrganizerTest, ThePartialBatchWaitsTheCountdownAndAFullOneGoesAtOnce) {
  // Two bytes a character for two events of 64 characters give 256 bytes; the ids 1 to 3 have one
  // digit each, so the events are equally long.
  loopback_.Settings()->Config.BatchSize = 2 * static_cast<int>(Event(1).size()) * 2;  // two events fit
  loopback_.Settings()->Config.EventsSendingCountdown = 5;
  RequestEventsSendingOrganizer& organizer = Start();
  // Added straight to the queue, so no single send takes part.
  rig_->provider->AddEvent(Event(1));
  organizer.TrySendEventsRequest();
  Pass(4);
  EXPECT_EQ(Received(BiRoute::Events), 0) << "the countdown runs";
  rig_->provider->AddEvent(Event(2));
  // Event 3 does not fit beside the other two, and a waiting event is what makes the batch full.
  rig_->provider->AddEvent(Event(3));
  organizer.TrySendEventsRequest();
  // Waits for the kept line and not for the request count, because the body is read from that line
  // next.
  StepUntil([&] { return KeptBatches() == 1; });
  EXPECT_EQ(loopback_.Received().back()["body"], "[" + Event(1) + "," + Event(2) + "]")
      << "full: sent at once";
  // Event 3 waits the cooldown, then a countdown of its own; the cancelled countdown sends nothing.
  Pass(3);
  EXPECT_EQ(Received(BiRoute::Events), 1);
  StepUntil([&] { return KeptBatches() == 2; });
  EXPECT_EQ(loopback_.Received().back()["body"], "[" + Event(3) + "]");
}

TEST_F(RequestEventsSendingOrganizerTest, AFinalErrorDropsTheBatchAndRepeatedFailuresLengthenTheCooldown) {
  loopback_.Settings()->Config.EventsSendingCountdown = 0;
  // 500 is not a connection error, so the batch is given up and its lines are deleted.
  loopback_.Bi().QueueAnswer(BiRoute::Events, {.status = 500});
  RequestEventsSendingOrganizer& organizer = Start();
  rig_->provider->AddEvent(Event(1));
  organizer.TrySendEventsRequest();
  StepUntil([] { return BiQueueRig::StoredLines().empty(); });
  EXPECT_FALSE((validator_->SentEventsIdMap().count("id1")) > 0) << "dropped, not sent";
  // Longer than the cooldown of 2 seconds, so the next batch starts without a leftover wait.
  Pass(2.5);

  loopback_.Bi().SetStandingAnswer(BiRoute::Events, BiRouteAnswer{.status = 503});
  rig_->provider->AddEvent(Event(2));
  organizer.TrySendEventsRequest();
  // From each answer handled to the next request: the cooldown, doubled by each further 503.
  const int base = Logged("Sent events batch: ");
  // The waits are 2, 4 and 8 seconds. Time stands still until the answer is handled, so that the
  // network's delay is not measured as cooldown.
  for (int failures = 1, cooldown = 2; failures <= 3; ++failures, cooldown *= 2) {
    AwaitNetwork([&] { return Logged("Sent events batch: ") == base + failures; });
    const double answered = engine::Time::GameTimeAsDouble();
    StepUntil([&] { return Logged("Sending events batch:") == base + failures + 1; });
    EXPECT_NEAR(engine::Time::GameTimeAsDouble() - answered, cooldown, 0.05) << failures;
  }
  // Three failures have been handled. The fourth request is out but its answer is not yet
  // processed, so the value is still 8.
  EXPECT_EQ(organizer.CurrentCooldownInSeconds(), 8);
  loopback_.Bi().SetStandingAnswer(BiRoute::Events, std::nullopt);
  StepUntil([] { return BiQueueRig::StoredLines().empty(); });
  EXPECT_EQ(organizer.CurrentCooldownInSeconds(), 2) << "another answer restores it";
  // Event 1 was refused with 500 and the 503 answers took nothing in, so only event 2 arrived, and
  // once.
  EXPECT_EQ(loopback_.Bi().ReceivedEventIds(), Ids({2}));
}

TEST_F(RequestEventsSendingOrganizerTest, AStartQueuesWhatTheSendCacheHeldAndSendsItInABatch) {
  std::filesystem::create_directories(BiSettings::FilePath::CacheBucketEventStorageFolderPath());
  // Two events with an empty line and a line that is no event between them. The empty line is
  // skipped, the other goes to the file of unsendable events, and neither stops the restore.
  engine::Files::WriteAllText(BiSettings::FilePath::CacheBucketEventStorageFolderPath() / "-1",
                              Event(1) + "\n\n" + "not an event\n" + Event(2) + "\n");
  Start();
  EXPECT_TRUE(CacheLines().empty());
  EXPECT_EQ(BiQueueRig::StoredLines(), (std::vector<std::string>{Event(1), Event(2)}));
  EXPECT_EQ(engine::Files::ReadAllText(UnsendableEvents::FilePath()), "not an event\n");
  // The test asks for no send here, so the start itself must set the batch going.
  StepUntil([] { return BiQueueRig::StoredLines().empty(); });
  EXPECT_EQ(Received(BiRoute::Event), 0) << "restored events are never sent alone";
  EXPECT_EQ(loopback_.Bi().ReceivedEventIds(), Ids({1, 2}));
}

TEST_F(RequestEventsSendingOrganizerTest, AnUnreadableSendCacheIsRestoredFromItsBackup) {
  const std::filesystem::path main = BiSettings::FilePath::CacheBucketEventStorageFolderPath() / "-1";
  std::filesystem::create_directories(main.parent_path());
  std::filesystem::create_directories(BiSettings::FilePath::CacheBucketEventBackupStoragePath());
  engine::Files::WriteAllText(main, Event(1) + "\n");
  // The backup holds another event than the main file, so the result shows which of the two was
  // read.
  engine::Files::WriteAllText(BiSettings::FilePath::CacheBucketEventBackupStoragePath() / "-1",
                              Event(2) + "\n");
  // The content is readable, but the next read of the main file is made to fail.
  engine::Files::FailNext(engine::FileOperation::Read, main);
  Start();
  engine::Files::ClearFailures();
  EXPECT_EQ(BiQueueRig::StoredLines(), std::vector<std::string>{Event(2)});
}

TEST_F(RequestEventsSendingOrganizerTest, ManyFailedSinglesNeverPutTwoBatchesInFlight) {
  loopback_.Settings()->Config.EventsSendingCountdown = 0;
  // Two events of about 128 bytes fit and a third does not, so the 12 events need at least six
  // batches.
  loopback_.Settings()->Config.BatchSize = 300;
  loopback_.Bi().SetStandingAnswer(BiRoute::Event, BiRouteAnswer{.status = 503});
  // Each batch stays open for 0.2 seconds while failed singles keep asking for another, which
  // gives a second batch the chance to overlap.
  loopback_.Bi().SetStandingAnswer(BiRoute::Events, BiRouteAnswer{.delaySeconds = 0.2});
  RequestEventsSendingOrganizer& organizer = Start();
  for (int id = 0; id < 12; ++id) {
    organizer.SendEvent(Event(id));
  }
  StepUntil([&] { return loopback_.Bi().ReceivedEventIds().size() == 12; });
  EXPECT_EQ(loopback_.Bi().MostRequestsInFlight(BiRoute::Events), 1);
  EXPECT_GT(Received(BiRoute::Events), 1);
  std::vector<std::string> ids = loopback_.Bi().ReceivedEventIds();
  // Sorted first, because std::unique finds only neighbouring duplicates; it returns the end when
  // there are none.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "each id once";
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
