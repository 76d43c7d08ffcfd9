// The BI client end to end over a scripted HTTP transport: the client's own session events across focus
// changes and runs, and the facade's start, setters, waiting actions and validator function.
#include "bianalytics/Facade/BiAnalytics.h"

#include <gtest/gtest.h>

#include <thread>

#include "bianalytics/BiUserDir.h"
#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/Events/BiEvents.h"
#include "bianalytics/ScriptedDevice.h"
#include "core/Orvalle/MainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "services/local/LocalEndpoints.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::EmptiedBiFolder;
using bianalytics::testing::ScriptedDevice;

// The root of every route in the table below. Requests are answered by that table in the test
// process, so nothing has to listen at this address.
constexpr const char* kBase = "http://127.0.0.1:5000/bi";

// A property with a fixed key and value. Those given to Init come back in the "state" member of
// each record, so ("level", "4") is seen there as {"level": "4"}.
class UserProperty final : public BaseProperty<std::optional<std::string>> {
 public:
  UserProperty(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}
  std::string Key() override { return _key; }
  std::optional<std::string> Value() override { return _value; }

 private:
  std::string _key;
  std::string _value;
};

// Undoes the form encoding of a request body and gives the text of its first field, with the name
// cut off. For example "data=a%3D1+b" becomes "a=1 b": %3D is the byte 0x3D, an equals sign, and
// the plus is a space.
std::string FormDecoded(const std::string& body) {
  std::string text;
  // With no equals sign in the body, find gives npos, and adding 1 wraps to 0, so the whole body
  // is decoded.
  const std::string field = body.substr(body.find('=') + 1);
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '+') {
      // Two more characters have to follow the percent sign; one too close to the end, as in
      // "a%4", is copied as it stands.
      text.push_back(' ');
    } else if (field[i] == '%' && i + 2 < field.size()) {
      // Each escape gives one byte, so a UTF-8 character of several bytes is put together again
      // over several rounds.
      text.push_back(static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      text.push_back(field[i]);
    }
  }
  return text;
}

// Every single event answered with 201; the events posted, as records.
class Fixture {
 public:
  // The folder is emptied before the first run, so saved keys and events of an earlier test cannot
  // change which events this one sends.
  Fixture() {
    EmptiedBiFolder("BI");
    Begin();
  }
  // Transport and base address are global, so they are put back here; otherwise later tests would
  // go on using this fixture's routes.
  ~Fixture() {
    engine::Http::UseTransport(nullptr);
    services::LocalEndpoints::SetBaseUrl("");
  }

  // Starts a new run but leaves the BI folder alone, so the new run finds what the old one saved.
  // Start has to be called again afterwards.
  void Restart() {
    device.Restart();
    Begin();
  }

  IBiAnalytics& Start(PropertyList userProperties = {}) {
    return BiAnalytics::Init(std::move(userProperties), "af-1");
  }

  // The single events posted since the last call.
  std::vector<nlohmann::json> Posted() {
    device.Run().Step(3);
    std::vector<nlohmann::json> records;
    const std::vector<engine::HttpRequest>& requests = routes->Requests();
    // seen stays between calls, so each request is looked at once. Requests to other addresses,
    // such as the country lookup, are passed over but still counted as seen.
    for (; seen < requests.size(); ++seen) {
      if (requests[seen].url == std::string(kBase) + "/event") {
        records.push_back(nlohmann::json::parse(FormDecoded(requests[seen].body)));
      }
    }
    return records;
  }
  // Gives the event name, followed by a space and the payload when there is one, so one comparison
  // covers names, order and payloads.
  static std::vector<std::string> Names(const std::vector<nlohmann::json>& records) {
    std::vector<std::string> names;
    for (const nlohmann::json& record : records) {
      const nlohmann::json& event = record.at("event_data");
      names.push_back(event.at("event_name").get<std::string>() +
                      (event.contains("event_data") ? " " + event.at("event_data").dump() : ""));
    }
    return names;
  }

  ScriptedDevice device;
  std::shared_ptr<engine::HttpRouteTable> routes;
  std::size_t seen = 0;

 private:
  // The local service host's address is run state, like the transport.
  void Begin() {
    services::LocalEndpoints::SetBaseUrl(kBase);
    routes = std::make_shared<engine::HttpRouteTable>();
    engine::HttpRouteTable::Route created;
    created.responseCode = 201;
    routes->Add(std::string(kBase) + "/event", created);
    routes->Add(std::string(kBase) + "/events/", created);
    engine::HttpRouteTable::Route country;
    country.body = "{\"country\":\"DE\"}";
    routes->Add(std::string(kBase) + "/api/v1/user-lookup", country);
    engine::Http::UseTransport(routes);
    // The new route table has an empty request list, so an index from the old one would skip the
    // first requests of this run.
    seen = 0;
  }
};

TEST(BiSessionsTest, SessionsOverRunsFocusGapsAndAKill) {
  Fixture f;
  f.Start();
  EXPECT_EQ(Fixture::Names(f.Posted()),
            (std::vector<std::string>{"first_launch", "new_session {\"state\":\"default\"}"}));
  InternalDataContainer data;
  // The default passed is true, so false can only come from a saved value; a missing key would
  // fail the check.
  EXPECT_FALSE(data.GetBool(BiSavedKeys::NeedTrackFirstLaunch, true));
  EXPECT_FALSE(data.GetBool(BiSavedKeys::NeedTrackNewSession, true));
  EXPECT_FALSE(data.Has(BiSavedKeys::NeedTrackLastSession));

  // A focus gain before any loss sends nothing; 30 s and 40 s in focus make one session of 70 s.
  f.device.Run().Focus(true);
  f.device.Clock().Advance(30);
  f.device.Run().Focus(false);
  f.device.Clock().Advance(600);  // exactly the time-out: the session goes on
  f.device.Run().Focus(true);
  EXPECT_TRUE(f.Posted().empty());
  f.device.Clock().Advance(40);
  f.device.Run().Focus(false);
  f.device.Clock().Advance(601);
  f.device.Run().Focus(true);
  // The gap of 601 s is one more than the time-out and ends the session. Its length is 30 + 40 =
  // 70 s: the 600 s spent out of focus before are not counted.
  const std::vector<nlohmann::json> gap = f.Posted();
  ASSERT_EQ(Fixture::Names(gap), (std::vector<std::string>{"end_session {\"session_duration\":\"70\"}",
                                                           "new_session {\"state\":\"background\"}"}));
  // The end of the session still carries the old number, and the start that follows it the next
  // one.
  EXPECT_EQ(gap[0]["main_data"]["session_number"], 1);
  EXPECT_EQ(gap[1]["main_data"]["session_number"], 2);
  EXPECT_EQ(gap[1]["main_data"]["playtime"], 70);

  f.device.Clock().Advance(10);
  // The 10 s are in focus, and no event is posted in this run any more. The next start reports
  // them as the end of session 2, before it opens session 3.
  f.device.Run().Quit();
  f.Restart();
  f.Start();
  const std::vector<nlohmann::json> second = f.Posted();
  ASSERT_EQ(Fixture::Names(second), (std::vector<std::string>{"end_session {\"session_duration\":\"10\"}",
                                                              "new_session {\"state\":\"default\"}"}));
  EXPECT_EQ(second[0]["main_data"]["session_number"], 2);
  EXPECT_EQ(second[1]["main_data"]["session_number"], 3);

  // The run is killed without a focus loss: the next start sends no end of session again.
  f.Restart();
  f.Start();
  EXPECT_EQ(Fixture::Names(f.Posted()), (std::vector<std::string>{"new_session {\"state\":\"default\"}"}));
}

TEST(BiAnalyticsTest, EventsBeforeInitAreDroppedAndLeaveNothingOnDisk) {
  Fixture f;
  BiAnalytics::SendEvent("shop_opened", std::nullopt);
  EXPECT_EQ(BiAnalytics::Events(), nullptr);
  EXPECT_TRUE(f.Posted().empty());
  // Checked after Posted has stepped the device, so a late write of the dropped event would be
  // found too.
  EXPECT_FALSE(std::filesystem::exists(bianalytics::testing::BiUserDir() / "BI"));

  // The session events of the start are taken out by the Posted call that follows, so the next
  // list holds only the events sent by this test.
  f.Start({std::make_shared<UserProperty>("level", "4")});
  (void)f.Posted();
  BiDictionary payload;
  payload.Set("coins", 5);
  BiAnalytics::SendEvent("shop_opened", payload);
  BiAnalytics::Events()->SendScreenChanged(true, "menu", "game");  // not on the default list
  const std::vector<nlohmann::json> sent = f.Posted();
  ASSERT_EQ(Fixture::Names(sent), (std::vector<std::string>{"shop_opened {\"coins\":5}"}));
  EXPECT_EQ(sent[0]["state"], nlohmann::json({{"level", "4"}}));
  EXPECT_EQ(sent[0]["main_data"]["appsflyer_id"], "af-1");
  EXPECT_EQ(sent[0]["main_data"]["is_valid_install"], true);
}

TEST(BiAnalyticsTest, ASecondInitChangesNothingAndAnEventFromAnotherThreadArrivesOnTheMainThread) {
  Fixture f;
  f.Start({std::make_shared<UserProperty>("level", "4")});
  // The second property list has to be ignored: the record below still shows level 4, not 99.
  f.Start({std::make_shared<UserProperty>("level", "99")});
  (void)f.Posted();
  std::thread worker([] { BiAnalytics::SendEvent("shop_opened", std::nullopt); });
  // Joined before Posted steps the device, so the event has already been handed over when the main
  // thread runs.
  worker.join();
  const std::vector<nlohmann::json> sent = f.Posted();
  ASSERT_EQ(Fixture::Names(sent), (std::vector<std::string>{"shop_opened"}));
  EXPECT_EQ(sent[0]["state"], nlohmann::json({{"level", "4"}}));
}

TEST(BiAnalyticsTest, WaitingActionsRunAfterTheSessionChecksEvenWhenOneFails) {
  Fixture f;
  std::vector<std::string> calls;
  std::vector<std::string> failures;
  // Takes in what a waiting action throws, so the test can see that the error is reported and does
  // not end the start.
  BiAnalytics::SetExceptionFunc([&failures](DataStorage::LogTag, std::exception_ptr e) {
    failures.push_back(DataStorage::ExceptionMessage(e));
  });
  BiAnalytics::Instance().ListenInitializeOrFire([&] {
    // A fresh container reads the saved flag; with true as the default, only a stored false, left
    // by the session checks, counts as checked.
    const bool checked = !InternalDataContainer().GetBool(BiSavedKeys::NeedTrackNewSession, true);
    calls.push_back(checked ? "first:after the checks" : "first:before the checks");
    // Thrown after the entry is added, so calls shows that the action ran and failures that it
    // failed.
    throw std::runtime_error("host action failed");
  });
  BiAnalytics::Instance().ListenInitializeOrFire([&] { calls.push_back("second"); });
  // An empty function has to be passed over: it adds neither a call nor a failure below.
  BiAnalytics::Instance().ListenInitializeOrFire(nullptr);
  EXPECT_TRUE(calls.empty());
  f.Start();
  EXPECT_EQ(calls, (std::vector<std::string>{"first:after the checks", "second"}));
  EXPECT_EQ(failures, (std::vector<std::string>{"host action failed"}));
  // Once the start is done an action runs inside this very call, so the check needs no step.
  BiAnalytics::Instance().ListenInitializeOrFire([&] { calls.push_back("third"); });
  EXPECT_EQ(calls.back(), "third");
  // A second start must not run the actions again, so the count stays at the three from "first",
  // "second" and "third".
  f.Start();
  EXPECT_EQ(calls.size(), 3U);
}

TEST(BiAnalyticsTest, SettersReachTheRecordAndTheValidatorFunctionAnswersOnceInitialised) {
  Fixture f;
  // The function is taken before the start and asked again later. It has to look up the state on
  // each call, as its three different answers below show.
  const std::function<std::string()> info = BiAnalytics::ActivateEventValidationFunc(true);
  EXPECT_EQ(info(), "Cannot get events validation info: BI not initialized.");
  // An empty or missing group leaves the one before it in place, so the record still says "b". All
  // these setters run before Init and have to last until the first event.
  BiAnalytics::SetAbTestGroup("b")
      .SetAbTestGroup("")
      .SetAbTestGroup(std::nullopt)
      .SetIsTest(true)
      .SetAppmetricaId("am-3");
  f.Start();
  (void)f.Posted();
  // A new configuration reaches the filter at once: the renamed event takes its version from the new name.
  BiAnalytics::SetConfig(R"({"EventMap":{"level_up":"currency_income"}})");
  BiAnalytics::SendEvent("level_up", std::nullopt);
  // at(0) throws when nothing was posted, which fails the test instead of reading past the end.
  const nlohmann::json record = f.Posted().at(0);
  EXPECT_EQ(record["event_data"], nlohmann::json({{"event_name", "currency_income"}, {"event_version", 1}}));
  EXPECT_EQ(record["main_data"]["ab_test_group"], "b");
  EXPECT_EQ(record["main_data"]["is_test"], true);
  EXPECT_EQ(record["main_data"]["appmetrica_id"], "am-3");
  EXPECT_EQ(info(),
            "Events validation info: Currently, all events accepted into BI have been sent to the server.");
  // Turning validation off also changes the answer of the function handed out earlier.
  BiAnalytics::ActivateEventValidationFunc(false);
  EXPECT_EQ(info(), "Cannot get events validation info: BI events validator is disabled.");
}

TEST(BiAnalyticsTest, AnExistingDispatcherIsKeptAndNoSecondOneIsMade) {
  Fixture f;
  // The object's name differs from "MainThreadDispatcher", the name looked up below, so a second
  // dispatcher would be found by that name.
  engine::GameObject::Create("Dispatcher").AddComponent<Orvalle::MainThreadDispatcher>();
  Orvalle::MainThreadDispatcher* existing = &Orvalle::MainThreadDispatcher::Instance();
  (void)BiAnalytics::Instance();
  EXPECT_EQ(&Orvalle::MainThreadDispatcher::Instance(), existing);
  EXPECT_EQ(engine::GameObject::Find("MainThreadDispatcher"), nullptr);

  // The new run has no dispatcher of the test's own, so this time Instance has to make one.
  f.Restart();
  (void)BiAnalytics::Instance();
  EXPECT_NE(engine::GameObject::Find("MainThreadDispatcher"), nullptr);
  EXPECT_TRUE(Orvalle::MainThreadDispatcher::Exists());
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
