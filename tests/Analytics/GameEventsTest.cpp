// Tests of GameEvents.
#include <gtest/gtest.h>

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "AnalyticsTestSupport.h"
#include "engine/Time.h"

namespace {

using Sink = AndroidIosFirebaseAnalyticsManager;
using services::CallArgument;

class GameEventsTest : public analytics_test::AnalyticsTest {
 protected:
  void SetUp() override { AnswerDependencyCheck(); }
};

TEST_F(GameEventsTest, AResourceChangeCarriesThePreviousChangesTicksOfTheSameItem) {
  Sink::LogResourceChange("Coin", -30, 70, "hint");
  // Read without moving the clock, so it equals the cur_ticks of the change just logged and can be
  // compared exactly.
  const int64_t first = engine::Time::Now().Ticks();
  scenario_.AdvanceRealTime(2);
  Sink::LogResourceChange("Oxygen", 5, 105, "level");
  Sink::LogResourceChange("Coin", 10, 80, "game_grid");

  auto events = FirebaseEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(ParameterNames(events[0]),
            (std::vector<std::string>{"resource", "prev_quantity", "new_quantity", "change_quantity",
                                      "purpose", "prev_ticks", "cur_ticks", "session_length"}));
  EXPECT_EQ(*events[0].Argument("resource"), services::CallValue(std::string("Coin")));
  // Derived, not passed in: new quantity minus change, 70 - (-30) = 100.
  EXPECT_EQ(*events[0].Argument("prev_quantity"), services::CallValue(int64_t{100}));
  EXPECT_EQ(*events[0].Argument("prev_ticks"), services::CallValue(int64_t{0}));
  EXPECT_EQ(*events[0].Argument("cur_ticks"), services::CallValue(first));
  EXPECT_EQ(*events[1].Argument("prev_ticks"), services::CallValue(int64_t{0})) << "each item counts apart";
  EXPECT_EQ(*events[2].Argument("prev_ticks"), services::CallValue(first));
  // A tick is 100 nanoseconds, so two seconds are 2 * 10,000,000 ticks.
  EXPECT_EQ(*events[2].Argument("cur_ticks"), services::CallValue(first + 2 * 10'000'000));
}

TEST_F(GameEventsTest, NamesAreBuiltFromTheirParts) {
  struct Case {
    // Kept as a function so that the calls run in table order in the loop below; comparing the
    // complete list of names then also shows that each call sends exactly one Firebase event.
    std::function<void()> send;
    std::string name;
  };
  // A failed load gives "f" plus the reason, an empty reason leaves no extra underscore, and a
  // successful load gives "s" and drops the reason. The banner "promo" is not part of the name.
  // The first two tutorial calls turn their number into a word and report step 0, while the game
  // tutorial keeps 4 as its step.
  const std::vector<Case> cases{
      {[] { Sink::SendLoadAdBannerHit("main", "promo", false, "timeout"); },
       "custom_ad_banner_load_f_timeout_main"},
      {[] { Sink::SendLoadAdBannerHit("main", "promo", false, ""); }, "custom_ad_banner_load_f_main"},
      {[] { Sink::SendLoadAdBannerHit("main", "promo", true, "ignored"); }, "custom_ad_banner_load_s_main"},
      {[] { Sink::SendShowAdBannerHit("shop", "promo"); }, "custom_ad_banner_show_shop"},
      {[] { Sink::StartTutorial(7); }, "tut_unknown_step_0_started"},
      {[] { Sink::EndTutorial(3); }, "tut_rocket_step_0_finished"},
      {[] { Sink::StartGameTutorial(4); }, "tut_game_step_4_started"},
      {[] { Sink::LogConversion("level_10"); }, "conv_level_10"},
      {[] { Sink::LogUndedAB("color", "red", "blue", 0.5f, 3); }, "ab_color"},
  };
  for (const Case& c : cases) {
    c.send();
  }
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    expected.push_back(c.name);
  }
  EXPECT_EQ(Names(FirebaseEvents()), expected);
}

TEST_F(GameEventsTest, ABannerHitCarriesTheShownCountUnderTheBannersName) {
  // Answers 3 only for this exact pair, so swapped or wrong arguments would show as 0.
  struct ShownThrice : AnalyticsSources {
    int BannerShowedTimes(std::string_view placement, std::string_view banner) override {
      return placement == "shop" && banner == "promo" ? 3 : 0;
    }
  };
  AnalyticsSources::Use(std::make_shared<ShownThrice>());
  Sink::SendClickAdBannerHit("shop", "promo");
  // The banner's name becomes the parameter's key and the count its value; the placement stays out
  // of the parameters.
  EXPECT_EQ(Parameters(FirebaseEvents().at(0)), (std::vector<CallArgument>{{"promo", int64_t{3}}}));
}

TEST_F(GameEventsTest, TextFlagsAndPredefinedEventsKeepTheirForms) {
  Sink::LogUserLikedApp(true);
  Sink::LogSpentCoinsOnWordBonus(40);
  // The fraction is cut off, not rounded: 95.9 is sent as the integer 95.
  Sink::LogCompleteDailyGame(95.9f);
  // The text passed in becomes the parameter's name, with 0 as its value.
  Sink::RateHit("menu");
  auto events = FirebaseEvents();
  ASSERT_EQ(Names(events),
            (std::vector<std::string>{"like_game", "spend_virtual_currency", "post_score", "rate"}));
  EXPECT_EQ(Parameters(events[0]), (std::vector<CallArgument>{{"like_game", std::string("True")}}));
  EXPECT_EQ(Parameters(events[1]), (std::vector<CallArgument>{{"item_name", std::string("word bonus")},
                                                              {"virtual_currency_name", std::string("coins")},
                                                              {"value", int64_t{40}}}));
  EXPECT_EQ(Parameters(events[2]), (std::vector<CallArgument>{{"score", int64_t{95}}}));
  EXPECT_EQ(Parameters(events[3]), (std::vector<CallArgument>{{"menu", int64_t{0}}}));
}

TEST_F(GameEventsTest, ShareIsLoggedDirectlyAndSegmentsGoToAppsFlyerOnlyWhenNamed) {
  Sink::LogSharePack("p3");
  // An empty segment sends nothing, so the single AppsFlyer event below is "ab_seg_b", from the
  // second call.
  Sink::LogAbSegmentEvent("");
  Sink::LogAbSegmentEvent("b");
  auto share = FirebaseEvents().at(0);
  EXPECT_EQ(Parameters(share), (std::vector<CallArgument>{{"content_type", std::string("pack")},
                                                          {"item_id", std::string("p3")},
                                                          {"method", std::string("default")}}));
  // The sharing event reaches Firebase but not AppMetrica; this check would fail if it took the
  // path that feeds both.
  EXPECT_TRUE(AppMetricaEvents().empty());
  EXPECT_EQ(Names(Calls("appsflyer", "sendEvent")), std::vector<std::string>{"ab_seg_b"});
}

}  // namespace
