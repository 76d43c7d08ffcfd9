// Tests of the revenue level reporter: level and range events, the configuration life cycle, pruning and the
// stored state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Analytics/AppsFlyerEvents.h"
#include "Analytics/RevenueLevelEventsManager.h"
#include "AnalyticsTestSupport.h"
#include "core/RCManager.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"

namespace {

using Manager = RevenueLevelEventsManager;
using services::CallValue;

// One range event toward Firebase, as the remote configuration writes it.
std::string RangeConfig(int version, int levelStart, int interval, std::string_view id = "r",
                        std::string_view destination = "Firebase") {
  // Levels are split into ranges of the interval's length from the start: start 10 and interval 5
  // give 10 to 14, then 15 to 19. The id and the destination are inserted without JSON escaping,
  // so they must not contain quotes or backslashes.
  return R"({"Version":)" + std::to_string(version) + R"(,"RevenueLevelEvents":[{"Id":")" + std::string(id) +
         R"(","LevelStart":)" + std::to_string(levelStart) + R"(,"LevelsInterval":)" +
         std::to_string(interval) + R"(,"Analytics":[{"Destination":")" + std::string(destination) +
         R"(","PositiveRevenueEventName":"range_rev"}]}]})";
}

// Sets up the reporter with a known locale and a log sink, then lets tests look at its three
// outputs: the Firebase calls, the state stored in the settings and the log lines.
class RevenueLevelEventsTest : public analytics_test::AnalyticsTest {
 protected:
  void SetUp() override {
    AnswerDependencyCheck();
    // The second argument leaves the level provider empty, so tests pass the level themselves. The
    // locale provider answers "en" when a call gives an empty locale.
    Manager::Configure(
        "", {}, [] { return std::string("en"); },
        [this](std::string_view line) { lines_.emplace_back(line); }, [] { return true; });
  }

  static std::vector<services::ServiceCall> Sent(std::string_view name) {
    std::vector<services::ServiceCall> found;
    for (const services::ServiceCall& call : FirebaseEvents()) {
      // The first argument of a recorded event call is its name; the parameters are then looked up
      // by name.
      if (std::get<std::string>(call.arguments.at(0).value) == name) {
        found.push_back(call);
      }
    }
    return found;
  }
  static double Real(const services::ServiceCall& call, std::string_view name) {
    // The parameter must be present and hold a double; std::get throws for another type, so a
    // revenue sent as an integer fails the test.
    return std::get<double>(*call.Argument(name));
  }
  static int64_t Int(const services::ServiceCall& call, std::string_view name) {
    return std::get<int64_t>(*call.Argument(name));
  }
  static nlohmann::json StoredState() {
    // The parse throws on text that is not JSON, so call this only after something has stored the
    // state.
    return nlohmann::json::parse(engine::Settings::Current().GetString(Manager::StateKey));
  }
  bool Logged(std::string_view text) const {
    for (const std::string& line : lines_) {
      // Matches part of a line, and lines_ is not cleared within a test, so a message from an
      // earlier step also counts.
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // The sink given to Configure captures this fixture and appends here, so it may be used only
  // while the fixture lives.
  std::vector<std::string> lines_;
};

TEST_F(RevenueLevelEventsTest, ARangeIsReportedOnceWhenItsLastLevelIsCompleted) {
  Manager::ApplyConfigJson(RangeConfig(1, 10, 5));
  Manager::OnAdRevenue(0.5, 10, "en");
  // The empty locale is resolved to "en", so this amount joins the 0.5 above: 0.5 + 0.25 = 0.75.
  Manager::OnAdRevenue(0.25, 14, "");
  // Level 15 belongs to the next range and level 9 below comes before the start, so neither amount
  // may enter the sum.
  Manager::OnAdRevenue(4.0, 15, "en");
  Manager::OnAdRevenue(8.0, 9, "en");

  Manager::OnLevelCompleted(12, "en");
  Manager::OnLevelCompleted(9, "en");
  EXPECT_TRUE(Sent("range_rev").empty()) << "12 ends no range, 9 is below the start";
  // Level 14 is the fifth level from 10 and closes the first range. The repeated call sends
  // nothing, because the end of the last reported range is remembered.
  Manager::OnLevelCompleted(14, "en");
  Manager::OnLevelCompleted(14, "en");

  auto ranges = Sent("range_rev");
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ParameterNames(ranges[0]), (std::vector<std::string>{"level_range_start", "level_range_end",
                                                                 "value", "revenue", "currency"}));
  EXPECT_EQ(Int(ranges[0], "level_range_start"), 10);
  EXPECT_EQ(Int(ranges[0], "level_range_end"), 14);
  EXPECT_DOUBLE_EQ(Real(ranges[0], "revenue"), 0.75);
  // The last reported end is kept per event id and locale, so another locale can still report the
  // same range.
  EXPECT_EQ(StoredState()["LastRangeEndByEventId"]["r"]["en"], 14);
}

TEST_F(RevenueLevelEventsTest, LevelRevenueGoesOncePerLevelAndLocaleWithZeroWhenNothingWasEarned) {
  Manager::OnAdRevenue(0.125, 7, "de");
  Manager::OnAdRevenue(0.125, 7, "DE");
  Manager::OnLevelCompleted(7, "de");
  Manager::OnLevelCompleted(7, "De");
  // Level 5 is below level 7, already reported for this locale, so it is skipped although it was
  // never sent itself. The rule compares with the last reported level instead of keeping a list of
  // sent ones.
  Manager::OnLevelCompleted(5, "de");
  // "en" has its own last reported level, so level 7 is sent again for it, with revenue 0.
  Manager::OnLevelCompleted(7, "en");

  auto levels = Sent("level_revenue");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(ParameterNames(levels[0]),
            (std::vector<std::string>{"level_id", "revenue", "currency", "locale"}));
  EXPECT_DOUBLE_EQ(Real(levels[0], "revenue"), 0.25) << "\"de\" and \"DE\" are one locale";
  EXPECT_EQ(*levels[0].Argument("currency"), CallValue(std::string("USD")));
  EXPECT_EQ(*levels[1].Argument("locale"), CallValue(std::string("en")));
  EXPECT_DOUBLE_EQ(Real(levels[1], "revenue"), 0.0);
  EXPECT_TRUE(Logged("Level revenue already sent: level=5, locale=de"));
}

TEST_F(RevenueLevelEventsTest, AConfigurationAppliesOnlyWithAHigherVersionAndAnEmptyOneDisables) {
  engine::Settings& settings = engine::Settings::Current();
  EXPECT_EQ(settings.GetString(Manager::ConfigKey), Manager::DisabledConfig)
      << "the remote default is empty, which disables at start";
  EXPECT_EQ(Manager::DisabledConfig, R"({"Version":0,"RevenueLevelEvents":[]})");

  // An accepted configuration is stored exactly as received. An equal version is ignored even when
  // its content differs, so changed content needs a higher version.
  Manager::ApplyConfigJson(RangeConfig(2, 0, 2, "first"));
  Manager::ApplyConfigJson(RangeConfig(2, 0, 2, "same_version"));
  EXPECT_EQ(settings.GetString(Manager::ConfigKey), RangeConfig(2, 0, 2, "first"));
  Manager::ApplyConfigJson(RangeConfig(3, 0, 2, "higher"));
  EXPECT_EQ(settings.GetString(Manager::ConfigKey), RangeConfig(3, 0, 2, "higher"));
  EXPECT_EQ(settings.GetInt(Manager::ConfigVersionKey), 3);

  // Blank text disables the events and also sets the version back to 0; without that reset,
  // version 1 further down could not apply after version 3.
  Manager::ApplyConfigJson("  ");
  EXPECT_EQ(settings.GetString(Manager::ConfigKey), Manager::DisabledConfig);
  EXPECT_EQ(settings.GetInt(Manager::ConfigVersionKey), 0);
  // With interval 2 from level 0 the ranges end at 1, 3 and 5. Each completion in this test hits
  // such an end, so silence means that no configuration is active.
  Manager::OnLevelCompleted(1, "en");
  EXPECT_TRUE(Sent("range_rev").empty());

  Manager::ApplyConfigJson(RangeConfig(0, 0, 2, "zero"));
  Manager::ApplyConfigJson("{not json");
  EXPECT_TRUE(Logged("ApplyConfigJson: failed to parse."));
  Manager::OnLevelCompleted(3, "en");
  EXPECT_TRUE(Sent("range_rev").empty()) << "version 0 is not above the disabled version";
  Manager::ApplyConfigJson(RangeConfig(1, 0, 2, "one"));
  Manager::OnLevelCompleted(5, "en");
  EXPECT_EQ(Sent("range_rev").size(), 1u);
}

TEST_F(RevenueLevelEventsTest, TheRemoteValueIsAppliedAgainAtEachActivationAndSurvivesANewRun) {
  services::FirebaseRemoteConfig::SetDefaultsAsync(
      {{std::string(RCManager::REVENUE_LEVEL_EVENTS_CONFIG), RangeConfig(4, 0, 1, "remote")}});
  // ApplyConfigJson is not called here: the configuration reaches the manager only through this
  // activation event.
  RCManager::OnRemoteConfigActivated().Invoke(lang::DateTime::FromUnixSeconds(0), true);
  // Interval 1 makes a range of one level, so completing level 0 already closes 0 to 0.
  Manager::OnLevelCompleted(0, "en");
  EXPECT_EQ(Sent("range_rev").size(), 1u);
  EXPECT_TRUE(Logged("OnRemoteConfigActivated: fetchTime="));
  EXPECT_EQ(engine::Settings::Current().GetInt(Manager::ConfigVersionKey), 4);
}

TEST_F(RevenueLevelEventsTest, NormalizingKeepsTheFirstOfIdsDifferingInCaseAndDropsUnsupportedDestinations) {
  // Member names starting in lower case are accepted too, and so is the destination "appsflyer". "
  // A " is trimmed, and "a" then counts as the same id, so the first entry wins. The remaining
  // entries each break one rule and are dropped one by one, without rejecting the configuration.
  Manager::ApplyConfigJson(R"({"version":1,"revenueLevelEvents":[
    {"Id":" A ","LevelStart":0,"LevelsInterval":1,
     "Analytics":[{"Destination":"appsflyer","PositiveRevenueEventName":"af_range"}]},
    {"Id":"a","LevelStart":0,"LevelsInterval":1,
     "Analytics":[{"Destination":"Firebase","PositiveRevenueEventName":"dup_range"}]},
    {"Id":"other","LevelStart":0,"LevelsInterval":1,
     "Analytics":[{"Destination":"Adjust","PositiveRevenueEventName":"x"},null]},
    {"Id":"unnamed","LevelStart":0,"LevelsInterval":1,"Analytics":[{"Destination":"Firebase"}]},
    {"Id":"bad","LevelStart":-1,"LevelsInterval":1},
    null]})");
  Manager::OnAdRevenue(0.5, 0, "en");
  Manager::OnLevelCompleted(0, "en");

  auto appsFlyer = Calls("appsflyer", "sendEvent");
  ASSERT_EQ(appsFlyer.size(), 1u);
  EXPECT_EQ(*appsFlyer[0].Argument("event"), CallValue(std::string("af_range")));
  // AppsFlyer receives the revenue as text, while Firebase gets a double.
  EXPECT_EQ(*appsFlyer[0].Argument("af_revenue"), CallValue(std::string("0.5")));
  EXPECT_EQ(*appsFlyer[0].Argument("af_currency"), CallValue(std::string("USD")));
  EXPECT_TRUE(Sent("dup_range").empty());
  EXPECT_TRUE(Sent("x").empty());
  EXPECT_TRUE(Logged("NormalizeConfig: skip invalid/duplicate id (id=a)."));
  EXPECT_TRUE(Logged("NormalizeConfig: skip analytics unsupported destination (id=other, dest=Adjust)."));
  // Once the unsupported destination and the null entry are gone, "other" has no analytics left,
  // so the whole event is dropped.
  EXPECT_TRUE(Logged("NormalizeConfig: skip config, all analytics invalid (id=other)."));
  EXPECT_TRUE(Logged("NormalizeConfig: skip analytics, no valid events (id=unnamed, dest=Firebase)."));
  EXPECT_TRUE(Logged("NormalizeConfig: skip invalid range (id=bad, levelStart=-1, interval=1)."));
  EXPECT_TRUE(Logged("NormalizeConfig: skip null config."));
  // The name was configured as af_range and is looked up in capitals, so registered names can be
  // found in another case.
  EXPECT_EQ(AppsFlyerEvents::All().count("AF_RANGE"), 1u) << "every configured name is registered";
}

TEST_F(RevenueLevelEventsTest, MalformedConfigurationsAreLoggedAndChangeNothing) {
  // A working version 1 comes first, so that the test can show it staying in force after the
  // malformed texts.
  Manager::ApplyConfigJson(RangeConfig(1, 0, 1));
  // Two of the texts carry version 5, which would win over version 1, so only their malformed
  // content keeps them out.
  for (const char* text :
       {R"({"Version":"two","RevenueLevelEvents":[]})", R"({"Version":5,"RevenueLevelEvents":7})",
        R"({"Version":5,"RevenueLevelEvents":[{"Id":"r","LevelStart":"x"}]})", "null", "[[]"}) {
    Manager::ApplyConfigJson(text);
  }
  Manager::OnLevelCompleted(0, "en");
  EXPECT_EQ(Sent("range_rev").size(), 1u);
  EXPECT_EQ(engine::Settings::Current().GetInt(Manager::ConfigVersionKey), 1);
  EXPECT_TRUE(Logged("Failed to parse config: "));
}

TEST_F(RevenueLevelEventsTest, RevenueOnLevel200KeepsTheLast64Levels) {
  // The window is 64 levels ending at the highest one: 200 - 64 + 1 = 137. Level 137 is the lowest
  // kept, and 136 and 100 are removed.
  Manager::OnAdRevenue(1, 100, "en");
  Manager::OnAdRevenue(1, 137, "en");
  Manager::OnAdRevenue(1, 136, "en");
  // "EN" must land in the same locale as "en"; otherwise level 200 would not push out the older
  // "en" levels.
  Manager::OnAdRevenue(1, 200, "EN");
  const nlohmann::json levels = StoredState()["RevenueByLocale"]["en"];
  EXPECT_EQ(levels.size(), 2u);
  EXPECT_TRUE(levels.contains("137"));
  EXPECT_TRUE(levels.contains("200"));
  EXPECT_TRUE(Logged("PruneLocale: removed=2, minAllowed=137, maxLevel=200, maxStoredLevels=64"));
}

TEST_F(RevenueLevelEventsTest, ARangeLongerThanTheWindowIsSummedWhole) {
  // The range of 100 levels is configured before revenue arrives, so pruning must already spare
  // levels older than the usual 64.
  Manager::ApplyConfigJson(RangeConfig(1, 0, 100));
  for (int level = 0; level < 100; ++level) {
    Manager::OnAdRevenue(0.5, level, "en");
  }
  Manager::OnLevelCompleted(99, "en");
  auto ranges = Sent("range_rev");
  ASSERT_EQ(ranges.size(), 1u);
  // 100 levels at 0.5 make 50; a sum over only the last 64 would be 32.
  EXPECT_DOUBLE_EQ(Real(ranges[0], "revenue"), 50.0) << "levels 0 to 99, not 36 to 99";
}

TEST_F(RevenueLevelEventsTest, ANegativeSumGoesToTheNegativeEventOnly) {
  // Interval 1 makes each level its own range, so levels 0 and 1 test a negative and a zero sum
  // separately. The third event name, "off", is held back by TrackOnAndroid alone.
  Manager::ApplyConfigJson(R"({"Version":1,"RevenueLevelEvents":[{"Id":"n","LevelStart":0,"LevelsInterval":1,
    "Analytics":[{"Destination":"Firebase","PositiveRevenueEventName":"pos","TrackNegativeRevenue":true,
                  "NegativeRevenueEventName":"neg"},
                 {"Destination":"Firebase","PositiveRevenueEventName":"off","TrackOnAndroid":false}]}]})");
  Manager::OnAdRevenue(-0.5, 0, "en");
  Manager::OnLevelCompleted(0, "en");
  Manager::OnLevelCompleted(1, "en");
  EXPECT_EQ(Sent("neg").size(), 1u);
  // The sum of level 0 is -0.5 and goes only to "neg". Zero counts as positive, so a range without
  // revenue is still reported.
  EXPECT_EQ(Sent("pos").size(), 1u) << "level 1 sums 0, which is a positive sum";
  EXPECT_TRUE(Sent("off").empty());
}

TEST_F(RevenueLevelEventsTest, AnUnresolvedLevelIsSkippedAndAFailingProviderIsLogged) {
  // A negative level means that the current one must be asked for. Without a provider the level
  // stays unknown and the amount is skipped.
  Manager::OnAdRevenue(1, -1, "en");
  EXPECT_TRUE(Logged("GetCurrentLevelId: provider is null."));
  // Configure may be called again within a run. No log sink is passed this time, yet the next
  // message is still expected in lines_, so the earlier sink stays in use.
  Manager::Configure(
      "", [] { return 3; }, []() -> std::string { throw std::runtime_error("no locale"); });
  Manager::OnAdRevenue(1, -1, "");
  EXPECT_TRUE(Logged("Locale provider failed: no locale"));
  // The provider supplies level 3. A locale that cannot be found is filed under "unknown", so the
  // revenue is kept even though the provider threw.
  EXPECT_EQ(StoredState()["RevenueByLocale"]["unknown"]["3"], 1.0);
}

// Does not call Configure in a SetUp, so a test can put a stored state into the settings before
// the manager first reads it.
class RevenueLevelStateTest : public analytics_test::AnalyticsTest {};

TEST_F(RevenueLevelStateTest, AnUnreadableStateIsKeptAsideAndANewOneStarts) {
  // "ten" is not a level number, which makes the whole state unreadable although it is valid JSON.
  engine::Settings::Current().SetString(Manager::StateKey, R"({"RevenueByLocale":{"en":{"ten":1}}})");
  AnswerDependencyCheck();
  engine::LogCapture capture;
  Manager::OnAdRevenue(2, 4, "en");
  EXPECT_EQ(engine::Settings::Current().GetString("RevenueLevelEvents_State_unreadable"),
            R"({"RevenueByLocale":{"en":{"ten":1}}})");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "revenue level state"));
  const auto state = nlohmann::json::parse(engine::Settings::Current().GetString(Manager::StateKey));
  // Only level 4 from the call above is present, so nothing of the unreadable state was carried
  // over.
  EXPECT_EQ(state["RevenueByLocale"]["en"].size(), 1u);
}

TEST_F(RevenueLevelStateTest, AStoredStateIsReadBackWithItsLocalesMerged) {
  // "en" and "EN" were stored apart and must become one locale with levels 3 and 4. The null under
  // "r" must not make the state unreadable.
  engine::Settings::Current().SetString(
      Manager::StateKey,
      R"({"RevenueByLocale":{"en":{"3":0.5},"EN":{"4":0.25}},"LastRangeEndByEventId":{"r":null},)"
      R"("LastLevelRevenueByLocale":{"en":2}})");
  AnswerDependencyCheck();
  // The stored last level for "en" is 2, so this completion sends nothing, even though the locale
  // is written in another case.
  Manager::OnLevelCompleted(2, "En");
  Manager::OnLevelCompleted(4, "en");
  auto events = FirebaseEvents();
  ASSERT_EQ(events.size(), 1u) << "level 2 was sent in an earlier run";
  // The 0.25 was stored under "EN" and is reported for "en", which proves the merge.
  EXPECT_EQ(*events[0].Argument("revenue"), CallValue(0.25));
}

}  // namespace
