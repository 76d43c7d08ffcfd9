// Tests of RequestAdapter over loopback.
#include "bianalytics/Requests/RequestAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bianalytics/BiLoopback.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/ScratchFolder.h"
#include "engine/Log.h"
#include "engine/Scenario.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::BiLoopback;
using bianalytics::testing::RecordingLogger;
using bianalytics::testing::ScratchFolder;
using services::BiRoute;
using services::BiRouteAnswer;

// Sends single events and batches through a real adapter to a loopback host and compares the
// result, the log and what the host received. The host is told beforehand how to answer a route,
// Await steps the scenario until the send task ends, and the checks follow. The recording logger
// and the host's record are shared by all sends of one test, so a check on counts or indexes
// depends on the sends before it.
const std::string kEvent = R"({"main_data":{"event_id":"e1"},"event_data":{"event_name":"a b&c=d+%"}})";

class RequestAdapterTest : public ::testing::Test {
 protected:
  // If the task has not ended when stepping gives up, the expectation fails and a default result
  // is returned, because Result() is read only from a completed task.
  RequestResultInfo Await(engine::Task<RequestResultInfo> task) {
    EXPECT_TRUE(loopback_.StepUntil(scenario_, [&task] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : RequestResultInfo{};
  }

  ScratchFolder folder_;
  engine::Scenario scenario_;
  // Members are built in this order: the loopback needs the folder's path, and the adapter needs
  // the loopback's settings and the logger.
  BiLoopback loopback_{folder_.Path()};
  RecordingLogger logger_;
  RequestAdapter adapter_{loopback_.Settings(), logger_.Logger()};
};

TEST_F(RequestAdapterTest, EachAnswerHasItsStatusAndOnlyFailuresAreLogged) {
  struct Case {
    int status;
    RequestStatusCode expected;
    bool failureLogged;
  };
  // Only 201 is a success. The rows bracket the ranges: 401 to 499 and 501 to 599 are connection
  // errors, while 400, 500 and 600 are undefined errors that are still logged as failures. 200,
  // 204 and 301 are undefined too but log no failure.
  const std::vector<Case> cases = {
      {201, RequestStatusCode::Success, false},
      {200, RequestStatusCode::UndefinedException, false},
      {204, RequestStatusCode::UndefinedException, false},
      {301, RequestStatusCode::UndefinedException, false},
      {400, RequestStatusCode::UndefinedException, true},
      {401, RequestStatusCode::ConnectionError, true},
      {499, RequestStatusCode::ConnectionError, true},
      {500, RequestStatusCode::UndefinedException, true},
      {501, RequestStatusCode::ConnectionError, true},
      {599, RequestStatusCode::ConnectionError, true},
      {600, RequestStatusCode::UndefinedException, true},
  };
  for (const Case& c : cases) {
    for (BiRoute route : {BiRoute::Event, BiRoute::Events}) {
      loopback_.Bi().QueueAnswer(route, {.status = c.status});
      // Cleared before each send, so the failure count below belongs to this request alone.
      logger_.Clear();
      const RequestResultInfo result =
          Await(route == BiRoute::Event ? adapter_.SendEventJson(kEvent)
                                        : adapter_.SendEventsBatch("[" + kEvent + "]"));
      EXPECT_EQ(result.StatusCode, c.expected) << c.status;
      EXPECT_EQ(result.ResponseCode, c.status);
      EXPECT_EQ(logger_.Failures().size(), c.failureLogged ? 1u : 0u) << c.status;
      const std::string sent = route == BiRoute::Event ? "Sent event: " : "Sent events batch: ";
      EXPECT_EQ(logger_.Messages().back(), sent + result.ToString());
    }
  }
  engine::HttpResponse created;
  // Pins the literal text once, since the loop compares the log only with ToString() itself.
  created.responseCode = 201;
  EXPECT_EQ(RequestResultInfo(created).ToString(), "status code = Success, response code = 201");
}

TEST_F(RequestAdapterTest, NoAnswerATimeOutAndAStoppedHostAreConnectionErrors) {
  // The answer delayed by 2 seconds comes after this limit of 1 second, so the first send ends by
  // timing out.
  loopback_.Settings()->Config.EventsSendingTimeout = 1;
  loopback_.Bi().QueueAnswer(BiRoute::Event, {.delaySeconds = 2});
  loopback_.Bi().QueueAnswer(BiRoute::Events, {.noAnswer = true});
  EXPECT_EQ(Await(adapter_.SendEventJson(kEvent)).StatusCode, RequestStatusCode::ConnectionError);
  EXPECT_EQ(Await(adapter_.SendEventsBatch("[]")).StatusCode, RequestStatusCode::ConnectionError);
  loopback_.Host().Stop();
  const RequestResultInfo stopped = Await(adapter_.SendEventJson(kEvent));
  EXPECT_EQ(stopped.StatusCode, RequestStatusCode::ConnectionError);
  // With the host stopped there is no HTTP answer, so the code stays 0.
  EXPECT_EQ(stopped.ResponseCode, 0);
  // One failure for each of the three sends: the late answer, the missing answer and the stopped
  // host.
  EXPECT_EQ(logger_.Failures().size(), 3u);
}

TEST_F(RequestAdapterTest, TheWireFormatsAreAFormOfOneFieldAndTheBatchAsItsBytes) {
  logger_.Clear();
  EXPECT_EQ(Await(adapter_.SendEventJson(kEvent)).StatusCode, RequestStatusCode::Success);
  // The line feed between the events shows that the batch body arrives unchanged, byte for byte.
  const std::string batch = "[" + kEvent + ",\n" + kEvent + "]";
  EXPECT_EQ(Await(adapter_.SendEventsBatch(batch)).StatusCode, RequestStatusCode::Success);
  const std::vector<nlohmann::json> received = loopback_.Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0]["route"], "/event");
  // The event name holds a space, &, =, + and %, which all have a meaning in form encoding, so a
  // missing escape would change this text.
  EXPECT_EQ(received[0]["body"], kEvent) << "the form decodes back to the same text";
  EXPECT_EQ(received[1]["route"], "/events/");
  EXPECT_EQ(received[1]["body"], batch);
  EXPECT_EQ(logger_.Messages()[0], "Sending event :\n" + kEvent);
  // Index 2, because each send logs a line before and a line after its request and the sends run
  // one after the other.
  EXPECT_EQ(logger_.Messages()[2], "Sending events batch:\n" + batch);
}

TEST_F(RequestAdapterTest, AnAddressThatIsNeitherHttpsNorLoopbackIsRefusedAsAConnectionFailure) {
  loopback_.Settings()->Config.SingleRequestUrl = "http://example.com/event";
  // A missing address is refused in the same way as a plain http one to another host.
  loopback_.Settings()->Config.BatchRequestUrl = std::nullopt;
  engine::LogCapture capture;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Await(adapter_.SendEventJson(kEvent)).StatusCode, RequestStatusCode::ConnectionError);
    EXPECT_EQ(Await(adapter_.SendEventsBatch("[]")).StatusCode, RequestStatusCode::ConnectionError);
  }
  // Four sends were refused but two lines are expected: the second round repeats both addresses
  // and adds nothing to the log.
  EXPECT_EQ(capture.Lines().size(), 2u) << "one error line per address";
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "http://example.com/event"));
  EXPECT_TRUE(loopback_.Received().empty());
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
