// Tests of the messaging and dynamic-links stand-ins: the token request offline and scripted, topics, and
// the deliveries a test injects as the libraries would make them.
#include "services/FirebaseMessaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scenario.h"
#include "services/FirebaseDynamicLinks.h"
#include "services/FirebaseErrors.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Frames until the task ended, or -1 when it had not ended after `bound` frames.
template <class T>
int FramesUntilDone(engine::Scenario& scenario, const engine::Task<T>& task, int bound = 20) {
  // The task is looked at before each step, so one that is already complete gives 0 and one that
  // ends during the first step gives 1.
  for (int frames = 0; frames <= bound; ++frames) {
    if (task.IsCompleted()) {
      return frames;
    }
    scenario.Step();
  }
  return -1;
}

// Three requests run in turn, each under another token state: none scripted, a token after 5
// frames, and a token scripted as absent. The log at the end has to show all three.
TEST(FirebaseMessagingTest, TheTokenRequestFailsOfflineAndAnswersAsScriptedAfterItsFrames) {
  engine::Scenario scenario;
  const auto offline = FirebaseMessaging::GetTokenAsync();
  EXPECT_EQ(FramesUntilDone(scenario, offline), 1);
  ASSERT_TRUE(offline.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(offline.Exception()), FirebaseException);
  // A topic subscription is complete as soon as the call returns, so no step is needed here.
  // Offline it fails, like the token request.
  EXPECT_TRUE(FirebaseMessaging::SubscribeAsync("news").IsFaulted());

  // The second argument is the number of frames until the answer. The script replaces the offline
  // behavior for the token and, as shown below, for topics too.
  FirebaseMessaging::ScriptToken("token-1", 5);
  const auto token = FirebaseMessaging::GetTokenAsync();
  EXPECT_EQ(FramesUntilDone(scenario, token), 5);
  ASSERT_TRUE(token.IsCompletedSuccessfully());
  EXPECT_EQ(token.Result(), "token-1");
  EXPECT_TRUE(FirebaseMessaging::SubscribeAsync("news").IsCompletedSuccessfully());

  // Without a frame count the answer comes after one frame, as it does offline.
  FirebaseMessaging::ScriptToken(std::nullopt);
  const auto refused = FirebaseMessaging::GetTokenAsync();
  EXPECT_EQ(FramesUntilDone(scenario, refused), 1);
  EXPECT_TRUE(refused.IsFaulted()) << "a scripted absent token fails the request";

  std::vector<std::string> seen;
  for (const ServiceCall& call : ServiceCallLog::Instance().CallsOf("firebase_messaging")) {
    const CallValue* ok = call.Argument("ok");
    const CallValue* topic = call.Argument("topic");
    // An entry with "ok" reads as ok or failed, one with a topic has the topic added, and a bare
    // GetToken has neither.
    seen.push_back(call.operation + (ok != nullptr ? std::get<bool>(*ok) ? " ok" : " failed" : "") +
                   (topic != nullptr ? " " + std::get<std::string>(*topic) : ""));
  }
  // A token request leaves two entries, the call and its result, while a subscription leaves one.
  // The subscription made offline is logged even though it failed.
  EXPECT_EQ(seen, (std::vector<std::string>{"GetToken", "GetTokenResult failed", "Subscribe news", "GetToken",
                                            "GetTokenResult ok", "Subscribe news", "GetToken",
                                            "GetTokenResult failed"}));
}

TEST(FirebaseMessagingTest, InjectedTokensMessagesAndLinksReachTheirHandlersAndTheLog) {
  engine::Scenario scenario;
  std::vector<std::string> seen;
  const engine::Subscription tokens = FirebaseMessaging::TokenReceived().Subscribe(
      [&seen](const std::string& token) { seen.push_back(token); });
  // The handler reads the "type" entry with at, which throws when the key is missing, so the
  // injected message has to contain it.
  const engine::Subscription messages =
      FirebaseMessaging::MessageReceived().Subscribe([&seen](const FirebaseMessage& message) {
        seen.push_back((message.HasNotification ? "notified " : "data ") + message.Data.at("type"));
      });
  const engine::Subscription links = FirebaseDynamicLinks::DynamicLinkReceived().Subscribe(
      [&seen](const std::string& url) { seen.push_back(url); });
  // A failing handler is logged; the next one still runs.
  const engine::Subscription failing = FirebaseDynamicLinks::DynamicLinkReceived().Subscribe(
      [](const std::string&) { throw std::runtime_error("x"); });
  // This handler is registered behind the failing one. It can add "after" only if the exception is
  // caught for each handler and not around the whole delivery.
  const engine::Subscription after = FirebaseDynamicLinks::DynamicLinkReceived().Subscribe(
      [&seen](const std::string&) { seen.push_back("after"); });

  // Injected deliveries reach their handlers during the call itself: there is no step between
  // these lines and the check of what was seen.
  FirebaseMessaging::InjectToken("t-2");
  // The message has two data entries and its notification flag set, which gives "notified bonus"
  // in the handler and a data_count of 2 in the log.
  FirebaseMessaging::InjectMessage({{{"type", "bonus"}, {"amount", "5"}}, true});
  FirebaseDynamicLinks::InjectLink("https://game.example/?a=b");
  EXPECT_EQ(seen, (std::vector<std::string>{"t-2", "notified bonus", "https://game.example/?a=b", "after"}));

  const std::vector<ServiceCall> received =
      ServiceCallLog::Instance().CallsOf("firebase_messaging", "MessageReceived");
  ASSERT_EQ(received.size(), 1u);
  // The log is asked for the number of data entries and the flag.
  EXPECT_EQ(std::get<int64_t>(*received[0].Argument("data_count")), 2);
  EXPECT_TRUE(std::get<bool>(*received[0].Argument("notification")));
  EXPECT_EQ(ServiceCallLog::Instance().CallsOf("firebase_dynamic_links", "DynamicLinkReceived").size(), 1u);
  // The calls of all services are searched, not only those of messaging, so the token cannot
  // appear under another service's name either.
  for (const ServiceCall& call : ServiceCallLog::Instance().Calls()) {
    EXPECT_EQ(ServiceCallLog::ToJsonLine(call).find("t-2"), std::string::npos)
        << "a push token is not logged";
  }
}

}  // namespace
}  // namespace services
