// Tests of the BI request service: the filter, the final form, the prepared texts, and an event's way to the
// server.
#include "bianalytics/Sending/RequestService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bianalytics/BiLoopback.h"
#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Sending/UnsendableEvents.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::BiLoopback;
using bianalytics::testing::RecordingLogger;
using bianalytics::testing::ScratchFolder;
using services::BiRoute;

// A part of the record with fixed members.
class FixedContainer : public IPropertyContainer {
 public:
  // Takes both arguments by value and moves them in, so a part keeps its own copy and later
  // changes to the caller's dictionary do not reach it.
  FixedContainer(std::string key, BiDictionary members)
      : _key(std::move(key)), _members(std::move(members)) {}
  const std::string& Key() const override { return _key; }
  const BiDictionary& Aggregate() override { return _members; }

 private:
  std::string _key;
  BiDictionary _members;
};

// Puts an in-memory settings store in place for one test and unsets it afterwards, so stored
// values do not pass from one test to the next.
class FreshSettings {
 public:
  FreshSettings() { engine::Settings::Use(engine::Settings::InMemory()); }
  ~FreshSettings() { engine::Settings::Use(nullptr); }
};

class RequestServiceTest : public ::testing::Test {
 protected:
  // The event map is filled before Update() is called on the filter, and the service is built last
  // because it takes the filter, the validator and the handler. The event id is fixed at "id-1",
  // so all events sent through SendEvent in one test carry the same id.
  RequestServiceTest() {
    loopback_.Settings()->Config.EventMap =
        std::map<std::string, std::string>{{"coins_in", "currency_income"}};
    filter_->Update();
    validator_->SetEnabled(true);
    BiDictionary mainData;
    mainData.Set("event_id", "id-1");
    BiDictionary state;
    state.Set("level", 7);
    handler_ = std::make_shared<FinalEventFormHandler>(
        std::vector<std::shared_ptr<IPropertyContainer>>{
            std::make_shared<FixedContainer>("main_data", mainData),
            std::make_shared<FixedContainer>("state", state)},
        logger_.Logger());
    service_ = std::make_unique<RequestService>(data_, loopback_.Settings(), handler_, validator_,
                                                logger_.Logger(), filter_);
    service_->Initialize();
  }
  // Returns the "body" text of each line the loopback received, in the order received, so tests
  // can compare whole bodies byte for byte.
  std::vector<std::string> Sent() {
    std::vector<std::string> bodies;
    for (const nlohmann::json& line : loopback_.Received()) {
      bodies.push_back(line["body"]);
    }
    return bodies;
  }

  // The declaration order matters, as members are built from top to bottom: the folder and the
  // settings store come before the loopback, which takes the folder's path, and the loopback,
  // logger and data come before the filter and validator that use them. Destruction runs
  // backwards, so the service goes first and the folder last.
  ScratchFolder folder_;
  FreshSettings settingsStore_;
  engine::Scenario scenario_;
  BiLoopback loopback_{folder_.Path()};
  RecordingLogger logger_;
  std::shared_ptr<InternalDataContainer> data_ = std::make_shared<InternalDataContainer>();
  std::shared_ptr<EventsFilter> filter_ =
      std::make_shared<EventsFilter>(loopback_.Settings(), logger_.Logger());
  std::shared_ptr<EventsReceiveAndSendValidator> validator_ =
      std::make_shared<EventsReceiveAndSendValidator>(data_);
  std::shared_ptr<FinalEventFormHandler> handler_;
  std::unique_ptr<RequestService> service_;
};

TEST_F(RequestServiceTest, AnEventGoesOutInItsFinalFormUnderTheFiltersName) {
  BiDictionary payload;
  payload.Set("amount", 5);
  service_->SendEvent("coins_in", payload);
  // The event arrives only while the scenario is stepped, so the test steps until the server has
  // one id. ASSERT stops the test here, since the checks below need a received body.
  ASSERT_TRUE(loopback_.StepUntil(scenario_, [&] { return loopback_.Bi().ReceivedEventIds().size() == 1; }));
  // The parts stand in the order of the handler's containers, followed by event_data. The name is
  // the mapped "currency_income", and the version appears along with the payload.
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        R"({"main_data":{"event_id":"id-1"},"state":{"level":7},"event_data":{"event_name":)"
                        R"("currency_income","event_data":{"amount":5},"event_version":1}})"});
  const std::vector<std::string> messages = logger_.Messages();
  // The log line carries the name the caller gave, not the mapped one.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Sending event 'coins_in'"), messages.end());
  // Checked before the second event is sent, because that event uses "id-1" again.
  EXPECT_EQ(validator_->ReceivedEventsIdMap().at("id-1"), 1);

  service_->SendEvent("first_launch", std::nullopt);
  // The wait for two works although both events share one id, as the received list keeps
  // duplicates.
  ASSERT_TRUE(loopback_.StepUntil(scenario_, [&] { return loopback_.Bi().ReceivedEventIds().size() == 2; }));
  EXPECT_EQ(Sent().back(), R"({"main_data":{"event_id":"id-1"},"state":{"level":7},)"
                           R"("event_data":{"event_name":"first_launch"}})")
      << "no payload, no version";
}

TEST_F(RequestServiceTest, ARejectedNameAnEmptyTextAndATextThatIsNoEventAreNotSent) {
  // Being absent from the event map is not what rejects this name: "first_launch" is absent too
  // and is sent in the test above.
  service_->SendEvent("screen_changed", std::nullopt);
  // Drops the messages of the call above, so the emptiness check covers only the two cached calls
  // without a text.
  logger_.Clear();
  service_->SendEventCached("end_session", std::nullopt);
  service_->SendEventCached("end_session", "");
  EXPECT_TRUE(logger_.Messages().empty()) << "an empty text does not even ask the filter";
  // The event_id is a number instead of a text, so the text is not sent but written to the
  // unsendable events file, followed by a line break.
  service_->SendEventCached("end_session", R"({"main_data":{"event_id":5}})");
  EXPECT_EQ(engine::Files::ReadAllText(UnsendableEvents::FilePath()), "{\"main_data\":{\"event_id\":5}}\n");
  const std::string prepared =
      R"({"main_data":{"event_id":"old"},"event_data":{"event_name":"end_session"}})";
  logger_.Clear();
  // A prepared text goes out unchanged: it keeps its own id "old" and gains no "state" part. The
  // Sent() check below also shows that none of the earlier calls reached the server.
  service_->SendEventCached("end_session", prepared);
  ASSERT_TRUE(loopback_.StepUntil(scenario_, [&] { return loopback_.Bi().ReceivedEventIds().size() == 1; }));
  EXPECT_EQ(Sent(), std::vector<std::string>{prepared});
  EXPECT_EQ(logger_.Messages().front(), "Sending event data:\n" + prepared);
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
