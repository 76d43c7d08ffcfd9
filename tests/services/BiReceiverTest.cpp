// Tests of the local service host's BI endpoints.
#include "services/local/BiReceiver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/RealTimeWait.h"
#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"
#include "services/local/LocalServiceHost.h"

namespace services {
namespace {

const std::string kEventA = R"({"main_data":{"event_id":"A"},"event_data":{"event_name":"x"}})";
// Has no event_data, yet is accepted below: the event's id comes from main_data.
const std::string kEventB = R"({"main_data":{"event_id":"B"}})";

// Runs a real local host against a temporary user folder and talks to it over HTTP. The folder is
// set before the host starts and reset only after it stops, because requests still held are
// written to the received file at the stop.
class BiReceiverTest : public ::testing::Test {
 public:
  BiReceiverTest() {
    engine::Paths::SetUserDir(folder_.Path());
    engine::Http::UseTransport(nullptr);
    EXPECT_TRUE(host_.Start());
  }
  ~BiReceiverTest() override {
    host_.Stop();
    engine::Paths::SetUserDir({});
  }

  engine::HttpResponse Wait(const engine::Task<engine::HttpResponse>& task) {
    // Steps frames against real time, since the answer comes from the host and not from simulated
    // time. A task that never completes fails the test and yields an empty response, as its result
    // must not be read.
    EXPECT_TRUE(engine::testing::StepUntilReal(scenario_, [&task] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : engine::HttpResponse{};
  }
  engine::Task<engine::HttpResponse> PostEvent(const std::string& json, double timeout = 5) {
    return engine::Http::PostForm(Url(BiReceiver::kEventPath), {{"event", json}}, timeout);
  }
  engine::Task<engine::HttpResponse> PostBatch(const std::string& body,
                                               const std::string& type = "application/json") {
    return engine::Http::PostRaw(Url(BiReceiver::kEventsPath), body, {{"Content-Type", type}}, 5);
  }
  std::string Url(std::string_view path) const { return host_.BaseUrl() + std::string(path); }
  // The received file holds one JSON object per line, in order of arrival. A line that does not
  // parse throws and fails the test.
  std::vector<nlohmann::json> ReceivedLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder_.Path() / std::string(BiReceiver::kReceivedFile));
    for (std::string line; std::getline(in, line);) {
      lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
  }

  engine::testing::TestFolder folder_;
  engine::Scenario scenario_;
  LocalServiceHost host_;
};

TEST_F(BiReceiverTest, WellFormedEventsAre201AndMalformedOnes400) {
  struct Case {
    const char* name;
    // A function rather than a ready task, so each request is sent only when its case is reached
    // and the file order matches the table. The lambdas call the fixture through a base reference,
    // which is why its helpers are public and not protected.
    engine::Task<engine::HttpResponse> (*send)(BiReceiverTest&);
    int status;
  };
  const std::vector<Case> cases = {
      {"one form field of JSON", [](BiReceiverTest& t) { return t.PostEvent(kEventA); }, 201},
      {"an array of objects",
       [](BiReceiverTest& t) { return t.PostBatch("[" + kEventA + ",\n" + kEventB + "]"); }, 201},
      {"form JSON not an object", [](BiReceiverTest& t) { return t.PostEvent("[1]"); }, 400},
      {"form text not JSON", [](BiReceiverTest& t) { return t.PostEvent("{\"main_data\":"); }, 400},
      {"two form fields",
       [](BiReceiverTest& t) {
         return engine::Http::PostForm(t.Url(BiReceiver::kEventPath), {{"event", kEventA}, {"x", "1"}}, 5);
       },
       400},
      {"event as raw JSON",
       [](BiReceiverTest& t) {
         return engine::Http::PostRaw(t.Url(BiReceiver::kEventPath), kEventA,
                                      {{"Content-Type", "application/json"}}, 5);
       },
       400},
      {"batch not an array", [](BiReceiverTest& t) { return t.PostBatch(kEventA); }, 400},
      {"batch of a number", [](BiReceiverTest& t) { return t.PostBatch("[" + kEventA + ",1]"); }, 400},
      {"batch not ASCII", [](BiReceiverTest& t) { return t.PostBatch(R"([{"a":"é"}])"); }, 400},
      {"batch as a form",
       [](BiReceiverTest& t) { return t.PostBatch("[]", "application/x-www-form-urlencoded"); }, 400},
  };
  for (const Case& c : cases) {
    const engine::HttpResponse response = Wait(c.send(*this));
    EXPECT_EQ(response.responseCode, c.status) << c.name;
    EXPECT_FALSE(response.isNetworkError) << c.name;
  }
  // The single event gives A and the array gives A and B, so repeats are kept. The refused batch
  // that pairs event A with a number adds nothing: a batch is taken whole or not at all.
  EXPECT_EQ(host_.Bi().ReceivedEventIds(), (std::vector<std::string>{"A", "A", "B"}));

  const std::vector<nlohmann::json> lines = ReceivedLines();
  // Refused requests are written too, so line i belongs to case i.
  ASSERT_EQ(lines.size(), cases.size());
  // For a form request the recorded body is the decoded JSON of the event field, not the encoded
  // form text.
  EXPECT_EQ(lines[0], nlohmann::json({{"route", "/event"}, {"status", 201}, {"body", kEventA}}));
  EXPECT_EQ(lines[1]["route"], "/events/");
  EXPECT_EQ(lines[1]["body"], "[" + kEventA + ",\n" + kEventB + "]");
  EXPECT_EQ(lines[2]["status"], 400);
  scenario_.Step();
  const std::vector<ServiceCall> calls = ServiceCallLog::Instance().CallsOf("local_host", "BiEvents");
  // Five of the ten cases go to the batch route and five to the single-event route. Here index 0
  // is the accepted array of two events and index 1 the batch that was not an array.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(std::get<std::int64_t>(*calls[0].Argument("events")), 2);
  EXPECT_EQ(std::get<std::int64_t>(*calls[1].Argument("status")), 400);
  EXPECT_EQ(ServiceCallLog::Instance().CallsOf("local_host", "BiEvent").size(), 5u);
}

TEST_F(BiReceiverTest, TheLookupAnswersTheLocalesRegion) {
  // The region is the two letters after the underscore, in capitals, with any encoding or modifier
  // cut off: "pt_br" gives "BR" and "sr_RS@latin" gives "RS". A name without a region, or with a
  // numeric one such as "es_419", gives an empty text.
  for (const auto& [locale, country] : std::vector<std::pair<std::string, std::string>>{{"de_DE.UTF-8", "DE"},
                                                                                        {"pt_br", "BR"},
                                                                                        {"sr_RS@latin", "RS"},
                                                                                        {"en_US", "US"},
                                                                                        {"C.UTF-8", ""},
                                                                                        {"POSIX", ""},
                                                                                        {"en", ""},
                                                                                        {"es_419.UTF-8", ""},
                                                                                        {"", ""}}) {
    EXPECT_EQ(BiReceiver::CountryOfLocale(locale), country) << locale;
  }
  host_.Bi().SetLocale("de_DE.UTF-8");
  const engine::HttpResponse response = Wait(engine::Http::Get(Url(BiReceiver::kUserLookupPath), 5));
  EXPECT_EQ(response.responseCode, 200);
  // Compared as parsed JSON, so spacing in the answer does not matter.
  EXPECT_EQ(engine::ParseJson(response.body), engine::ParseJson(R"({"country":"DE"})"));
  host_.Bi().SetLocale("C");
  EXPECT_EQ(engine::ParseJson(Wait(engine::Http::Get(Url(BiReceiver::kUserLookupPath), 5)).body),
            engine::ParseJson(R"({"country":""})"));
  EXPECT_EQ(ReceivedLines().back()["route"], "/api/v1/user-lookup");
}

TEST_F(BiReceiverTest, ScriptedAnswersComeInTurnThenTheStandingOneThenTheRouteRule) {
  host_.Bi().QueueAnswer(BiRoute::Event, {.status = 503});
  host_.Bi().QueueAnswer(BiRoute::Event, {.status = 200, .body = "thanks"});
  // The standing answer is set before any request, yet the two queued ones are used up first: the
  // posts below get 503, 200, then 301.
  host_.Bi().SetStandingAnswer(BiRoute::Event, BiRouteAnswer{.status = 301});
  EXPECT_EQ(Wait(PostEvent(kEventA)).responseCode, 503);
  const engine::HttpResponse second = Wait(PostEvent(kEventA));
  EXPECT_EQ(second.responseCode, 200);
  EXPECT_EQ(second.body, "thanks");
  EXPECT_EQ(Wait(PostEvent(kEventA)).responseCode, 301);
  // Clearing the standing answer brings back the route's own check, which accepts the event with
  // 201.
  host_.Bi().SetStandingAnswer(BiRoute::Event, std::nullopt);
  EXPECT_EQ(Wait(PostEvent(kEventA)).responseCode, 201);
  EXPECT_EQ(Wait(PostBatch("[" + kEventB + "]")).responseCode, 201) << "another route keeps its rule";
  // Event A was posted four times but is listed once, for the post answered 201; even the 200 does
  // not count. The request count below includes all four.
  EXPECT_EQ(host_.Bi().ReceivedEventIds(), (std::vector<std::string>{"A", "B"})) << "only 201 counts";
  EXPECT_EQ(host_.Bi().RequestCount(BiRoute::Event), 4);
}

TEST_F(BiReceiverTest, HeldAndDelayedRequestsTimeOutAndCountAsInFlightTogether) {
  // The client gives up after one second, both on a request that is never answered and on one
  // delayed by three seconds.
  host_.Bi().QueueAnswer(BiRoute::Event, {.noAnswer = true});
  EXPECT_TRUE(Wait(PostEvent(kEventA, 1)).isNetworkError);
  host_.Bi().QueueAnswer(BiRoute::Event, {.delaySeconds = 3});
  EXPECT_TRUE(Wait(PostEvent(kEventA, 1)).isNetworkError);

  host_.Bi().SetStandingAnswer(BiRoute::Event, BiRouteAnswer{.delaySeconds = 0.5});
  std::vector<engine::Task<engine::HttpResponse>> together;
  for (int i = 0; i < 3; ++i) {
    // All three are sent before any is waited for, so they overlap during the half-second delay,
    // which is well within the default timeout of five seconds.
    together.push_back(PostEvent(kEventB));
  }
  for (const engine::Task<engine::HttpResponse>& task : together) {
    EXPECT_EQ(Wait(task).responseCode, 201);
  }
  // A lower bound, because the requests the client gave up on may still be open at the host and
  // raise the peak above three.
  EXPECT_GE(host_.Bi().MostRequestsInFlight(BiRoute::Event), 3);
  EXPECT_EQ(host_.Bi().MostRequestsInFlight(BiRoute::Events), 0);

  host_.Stop();
  EXPECT_TRUE(Wait(PostEvent(kEventA)).isNetworkError);
  // One held, one delayed and three sent together make five. The post made after the stop never
  // reached the host and leaves no line.
  EXPECT_EQ(ReceivedLines().size(), 5u) << "the held requests are kept once the host stops";
}

}  // namespace
}  // namespace services
