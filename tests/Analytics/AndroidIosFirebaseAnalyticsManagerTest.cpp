// Tests of the one road by which every feature reports analytics.
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "engine/Log.h"

namespace {

using analytics_test::AnalyticsTest;
using Sink = AndroidIosFirebaseAnalyticsManager;
using services::CallArgument;

// The value 7 differs from the position in the list, so a test can tell the number sent to
// AppMetrica from the name sent to Firebase.
enum class Fruit { Apple = 0, Pear = 7 };
std::string_view EnumName(Fruit fruit) {
  return fruit == Fruit::Apple ? "Apple" : "Pear";
}

// Has the dependency check answered before each test, so Firebase calls are recorded at once and
// can be read right after sending.
class SinkTest : public AnalyticsTest {
 protected:
  void SetUp() override { AnswerDependencyCheck(); }
};

// Firebase takes numbers and text only, so flags, enums, null and lists arrive there as text.
// AppMetrica keeps their JSON kinds, with the enum as its number.
TEST_F(SinkTest, ValuesReachFirebaseTypedAndAppMetricaAsOneJsonObjectInInsertionOrder) {
  Sink::SendEvent("mixed", {{"int", 5},
                            {"single", 1.5f},
                            {"tenth", 0.1f},
                            {"double", 0.1},
                            {"flag", true},
                            {"off", false},
                            {"fruit", Fruit::Pear},
                            {"text", "hello"},
                            {"absent", nullptr},
                            {"list", AnalyticValue::List{1, "a"}}});

  auto firebase = FirebaseEvents();
  ASSERT_EQ(firebase.size(), 1u);
  // The single 0.1f is widened to a double for Firebase and so is not equal to the double 0.1. In
  // the JSON below both are written as 0.1.
  EXPECT_EQ(Parameters(firebase[0]), (std::vector<CallArgument>{{"int", int64_t{5}},
                                                                {"single", 1.5},
                                                                {"tenth", static_cast<double>(0.1f)},
                                                                {"double", 0.1},
                                                                {"flag", std::string("True")},
                                                                {"off", std::string("False")},
                                                                {"fruit", std::string("Pear")},
                                                                {"text", std::string("hello")},
                                                                {"absent", std::string("null")},
                                                                {"list", std::string(R"([1,"a"])")}}));
  auto appMetrica = AppMetricaEvents();
  ASSERT_EQ(appMetrica.size(), 1u);
  EXPECT_EQ(
      appMetrica[0].payload,
      R"({"int":5,"single":1.5,"tenth":0.1,"double":0.1,"flag":true,"off":false,"fruit":7,"text":"hello",)"
      R"("absent":null,"list":[1,"a"]})");
}

// The null inside the map survives in both forms instead of being dropped, and the keys keep the
// order in which they were given.
TEST_F(SinkTest, AMapIsANestedObjectForAppMetricaAndItsCompactTextForFirebase) {
  Sink::SendEvent("info",
                  {{"owner", AnalyticValue::Map{{"referrer", "pid=net"}, {"n", 2}, {"none", nullptr}}},
                   {"media_source", "net"}});
  EXPECT_EQ(*FirebaseEvents()[0].Argument("owner"),
            services::CallValue(std::string(R"({"referrer":"pid=net","n":2,"none":null})")));
  EXPECT_EQ(AppMetricaEvents()[0].payload,
            R"({"owner":{"referrer":"pid=net","n":2,"none":null},"media_source":"net"})");
}

TEST_F(SinkTest, AnEventWithoutParametersIsAPlainEventForBoth) {
  Sink::SendEvent("plain");
  auto firebase = FirebaseEvents();
  ASSERT_EQ(firebase.size(), 1u);
  EXPECT_TRUE(Parameters(firebase[0]).empty());
  auto appMetrica = AppMetricaEvents();
  ASSERT_EQ(appMetrica.size(), 1u);
  EXPECT_EQ(Names(appMetrica), std::vector<std::string>{"plain"});
  EXPECT_EQ(appMetrica[0].payload, "");
}

// The largest unsigned 64-bit number does not fit a signed one, while 42 in the same type does.
// The conversion has to fail before either service is called, or one of them would hold an event
// the other lacks.
TEST_F(SinkTest, AValueThatCannotBeConvertedIsReportedAndNothingOfTheEventIsSent) {
  engine::LogCapture capture;
  Sink::SendEvent("huge", {{"big", std::numeric_limits<uint64_t>::max()}});
  Sink::SendEvent("fits", {{"big", uint64_t{42}}});

  EXPECT_EQ(Names(FirebaseEvents()), std::vector<std::string>{"fits"});
  EXPECT_EQ(Names(AppMetricaEvents()), std::vector<std::string>{"fits"});
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "too large"));
  // The failure does not reach the caller: it is logged and recorded as an exception that names
  // the event.
  auto reports = Calls("crashlytics", "RecordException");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*reports[0].Argument("message")), "Exception while sending huge");
}

// Each service gets the screen in its own shape: a title for AppMetrica, an open value for the
// engine's analytics, and name and class for Firebase, both filled with the same screen.
TEST_F(SinkTest, AScreenHitGoesToEveryServiceUnfilteredAndIsRemembered) {
  Sink::SendScreenHit("MainMenu");
  EXPECT_EQ(AppMetricaEvents().at(0).payload, R"({"title":"MainMenu"})");
  auto engineEvents = Calls("engine_analytics", "CustomEvent");
  ASSERT_EQ(engineEvents.size(), 1u);
  EXPECT_EQ(engineEvents[0].arguments,
            (std::vector<CallArgument>{{"event", std::string("screen")}, {"open", std::string("MainMenu")}}));
  auto firebase = FirebaseEvents();
  ASSERT_EQ(Names(firebase), std::vector<std::string>{"screen_view"});
  EXPECT_EQ(Parameters(firebase[0]), (std::vector<CallArgument>{{"screen_name", std::string("MainMenu")},
                                                                {"screen_class", std::string("MainMenu")}}));
  EXPECT_EQ(Sink::LastScreenName(), "MainMenu");
}

// Derives from the base fixture and not from SinkTest, because these tests need the check still
// unanswered when they start.
class DeferralTest : public AnalyticsTest {};

// The check takes five frames. The calls made before it and after two frames must wait, then leave
// in the order they were made.
TEST_F(DeferralTest, FirebaseCallsWaitForTheCheckAndThenGoOutInOrderWhileAppMetricaGoesAtOnce) {
  engine::LogCapture capture;
  services::FirebaseApp::ScriptDependencyCheck(
      {.status = services::DependencyStatus::UnavailableOther, .frames = 5});
  engine::GameObject::Create("FirebaseManagers").AddComponent<FirebaseManagersParent>();
  Sink::SendEvent("first");
  // A different operation between two events shows that all Firebase calls share one order, not
  // one per operation.
  Sink::SetUserProperty("game_lang", "en");
  scenario_.Step(2);
  Sink::SendEvent("second");

  EXPECT_TRUE(FirebaseEvents().empty());
  EXPECT_TRUE(Calls("firebase_analytics", "SetUserProperty").empty());
  EXPECT_EQ(Names(AppMetricaEvents()), (std::vector<std::string>{"first", "second"}));

  ASSERT_TRUE(scenario_.RunUntil([] { return !FirebaseEvents().empty(); }, 10));
  // The answer here is a failure, and the waiting calls still go out: they wait for an answer, not
  // for a good one.
  EXPECT_EQ(FirebaseManagersParent::DependencyStatus(), services::DependencyStatus::UnavailableOther);
  std::vector<std::string> order;
  for (const services::ServiceCall& call :
       services::ServiceCallLog::Instance().CallsOf("firebase_analytics")) {
    // Joins the operation with its first argument, so one list shows the order across events and
    // properties.
    order.push_back(call.operation + ":" + std::get<std::string>(call.arguments.at(0).value));
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"LogEvent:first", "SetUserProperty:game_lang", "LogEvent:second"}));

  Sink::SendEvent("third");
  EXPECT_EQ(Names(FirebaseEvents()).back(), "third") << "once answered, calls go out at once";
}

// With a check that never answers, all 50 events stay waiting.
TEST_F(DeferralTest, OneHostServesEveryWaitingCall) {
  services::FirebaseApp::ScriptDependencyCheck({.never = true});
  for (int i = 0; i < 50; ++i) {
    Sink::SendEvent("waiting");
  }
  scenario_.Step(3);
  // Counts every component in the run. One host per event would give 50 here, so a single one
  // shows that the waiting calls share it.
  EXPECT_EQ(engine::FindObjectsOfType<engine::Component>().size(), 1u);
  EXPECT_TRUE(FirebaseEvents().empty());
}

}  // namespace
