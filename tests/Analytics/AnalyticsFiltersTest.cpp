// Tests of AnalyticsFilters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "AnalyticsTestSupport.h"
#include "engine/Log.h"
#include "services/FirebaseRemoteConfig.h"

namespace {

using Sink = AndroidIosFirebaseAnalyticsManager;

// Feeds the block and allow lists in through remote config and observes them only by their effect,
// sending events and looking at which names arrive. Remote sets both lists and makes the sink read
// them, and Reaching sends a batch of names and returns those that got through. The lists stay in
// force until the next update, so the order of Remote and Reaching matters.
class AnalyticsFiltersTest : public analytics_test::AnalyticsTest {
 protected:
  void SetUp() override { AnswerDependencyCheck(); }

  // The remote lists as the service answers them, then read by the sink.
  static void Remote(const std::string& black, const std::string& white) {
    services::FirebaseRemoteConfig::SetDefaultsAsync(
        {{"analytic_events_black_list", black}, {"analytic_events_white_list", white}});
    // The sink reads the lists at this call, so the new values have no effect before it.
    Sink::UpdateFilters();
  }
  // The events of `names` that reach both services when sent with the flag.
  static std::vector<std::string> Reaching(const std::vector<std::string>& names, bool isEnabledByDefault) {
    // The log keeps every event of the test, so the events already there are counted first and cut
    // off the front afterwards.
    const auto firebaseBefore = static_cast<std::ptrdiff_t>(FirebaseEvents().size());
    const auto appMetricaBefore = static_cast<std::ptrdiff_t>(AppMetricaEvents().size());
    for (const std::string& name : names) {
      Sink::SendEvent(name, {}, isEnabledByDefault);
    }
    std::vector<std::string> firebase = Names(FirebaseEvents());
    firebase.erase(firebase.begin(), firebase.begin() + firebaseBefore);
    std::vector<std::string> appMetrica = Names(AppMetricaEvents());
    appMetrica.erase(appMetrica.begin(), appMetrica.begin() + appMetricaBefore);
    // Both services must agree on every batch, as the filter decides for the event and not for one
    // service.
    EXPECT_EQ(firebase, appMetrica);
    return firebase;
  }
};

TEST_F(AnalyticsFiltersTest, TheBlockListWinsAndOnlyAllowedEventsPassWhenNotEnabledByDefault) {
  const std::vector<std::string> names{"a", "b", "c", "A"};
  struct Case {
    std::string black;
    std::string white;
    std::vector<std::string> enabled;
    std::vector<std::string> notEnabled;
  };
  // In the second row b is on both lists and is blocked with either flag, while a passes even when
  // not enabled by default. Names are compared by case: blocking a leaves A alone, and allowing A
  // does not allow a.
  for (const Case& c : {
           Case{R"({"Items":[]})", R"({"Items":[]})", {"a", "b", "c", "A"}, {}},
           Case{R"({"Items":["b"]})", R"({"Items":["a","b"]})", {"a", "c", "A"}, {"a"}},
           Case{R"({"Items":["a"]})", "", {"b", "c", "A"}, {}},
           Case{"", R"({"Items":["A","c"]})", {"a", "b", "c", "A"}, {"c", "A"}},
       }) {
    Remote(c.black, c.white);
    EXPECT_EQ(Reaching(names, true), c.enabled) << c.black << " / " << c.white;
    EXPECT_EQ(Reaching(names, false), c.notEnabled) << c.black << " / " << c.white;
  }
}

TEST_F(AnalyticsFiltersTest, BeforeTheFirstUpdateNothingIsBlockedAndNothingMarkedOffPasses) {
  EXPECT_EQ(Reaching({"a", "b"}, true), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Reaching({"a"}, false).empty());
}

// The block list sent with each bad allow list is valid and names c, yet c still passes and a
// stays blocked. The two lists are replaced together or not at all.
TEST_F(AnalyticsFiltersTest, AListThatCannotBeReadKeepsBothListsAsTheyWere) {
  Remote(R"({"Items":["a"]})", R"({"Items":["b"]})");
  // The texts are a cut-off object, an Items that is not a list, a list without its object, and
  // plain text.
  for (const char* bad : {R"({"Items":["a")", R"({"Items":"a"})", "[\"a\"]", "a,b"}) {
    engine::LogCapture capture;
    Remote(R"({"Items":["c"]})", bad);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "analytic_events_white_list")) << bad;
    EXPECT_EQ(Reaching({"a", "b", "c"}, true), (std::vector<std::string>{"b", "c"})) << bad;
    EXPECT_EQ(Reaching({"a", "b", "c"}, false), (std::vector<std::string>{"b"})) << bad;
  }
}

}  // namespace
