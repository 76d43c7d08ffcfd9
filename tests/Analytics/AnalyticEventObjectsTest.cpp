// Event objects sent through the sink and the wrapper: name, parameters as stored and the default switch.
#include <gtest/gtest.h>

#include "Analytics/AnalyticEventExample.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/IAnalytics.h"
#include "AnalyticsTestSupport.h"

namespace {

using services::CallValue;

// An event the white list must let through.
class QuietEvent : public AnalyticEventBase {
 public:
  // Passes a 32-bit value on purpose: the parameters hold integers as 64-bit, which the last check
  // of the test reads back.
  QuietEvent() { AddParam("count", std::int32_t{2}); }
  std::string Name() const override { return "quiet_event"; }
  bool IsEnabledByDefault() const override { return false; }
};

class AnalyticEventObjectsTest : public analytics_test::AnalyticsTest {
 protected:
  // Without the answered check the events would still be waiting and the Firebase log would stay
  // empty.
  void SetUp() override { AnswerDependencyCheck(); }
};

// Sends both events the same way, so only their default switch can explain why one arrives. No
// list has been read here, so nothing lets the quiet event through.
TEST_F(AnalyticEventObjectsTest, AnEventObjectIsSentWithItsStoredParametersAndItsDefaultSwitch) {
  AnalyticsWrapper wrapper;
  wrapper.SendEvent(AnalyticEventExample(5, "text", 1.5F, 2.5F));
  wrapper.SendEvent(QuietEvent());
  scenario_.Step();
  const auto events = FirebaseEvents();
  ASSERT_EQ(Names(events), std::vector<std::string>{"example_event_name"}) << "the quiet event is filtered";
  EXPECT_EQ(ParameterNames(events[0]), (std::vector<std::string>{"intData", "stringData", "someData_max"}));
  // The value is the text "5" at the first position: setting a parameter again changes its value
  // but keeps its place in the order.
  EXPECT_EQ(*events[0].Argument("intData"), CallValue(std::string("5"))) << "replaced in its place";
  EXPECT_EQ(*events[0].Argument("someData_max"), CallValue(2.5));
  EXPECT_EQ(*QuietEvent().Parameters().Find("count"), AnalyticValue(std::int64_t{2}));
}

}  // namespace
