// Tests of the single source of tunable values.
#include "core/RCManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FirebaseManagersParent.h"
#include "core/RemoteConfigRun.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "services/FirebaseApp.h"

namespace {

using rc_testing::ConfigRun;
using rc_testing::Outcome;
using rc_testing::Step;

// Drives RCManager through scripted launches and checks what its getters return, what it stores
// and what it reports upwards. Each test builds a ConfigRun, which installs the scripted client
// and the recorder; Start then creates the managers, and stepping the scenario delivers the fetch
// answers. The in-memory store belongs to the fixture, so several ConfigRun objects in one test
// act as successive launches that share one set of stored values. Subscriptions, log captures and
// scripted checks must be in place before the start, because activation happens while the frames
// are stepped.
class RCManagerTest : public ::testing::Test {
 protected:
  RCManagerTest() { engine::Settings::Use(store_); }
  ~RCManagerTest() override { engine::Settings::Use(nullptr); }

  // Members are initialised before the constructor body runs, so Settings::Use already receives a
  // filled pointer.
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
};

// The callback samples IsFetched at the moment of the event, which is how the order is proved: the
// flag is still false there, yet true once StartUntilFetched returns.
TEST_F(RCManagerTest, AnActivationRaisesTheEventWithItsFetchTimeBeforeRemoteConfigurationCountsAsFetched) {
  ConfigRun run({Step(Outcome::Success, {{"level_manager_id", "lm1"}})});
  struct Raised {
    lang::DateTime fetchTime;
    bool isCurrentSession;
    bool wasFetched;
  };
  std::vector<Raised> raised;
  engine::Subscription subscription = RCManager::OnRemoteConfigActivated().Subscribe(
      [&raised](lang::DateTime fetchTime, bool isCurrentSession) {
        raised.push_back({fetchTime, isCurrentSession, RCManager::IsFetched()});
      });
  // Opened before the start because the "Initialize: Available" line is logged during it.
  engine::LogCapture capture;

  ASSERT_TRUE(run.StartUntilFetched());

  const lang::DateTime fetchTime = services::FirebaseRemoteConfig::Info().FetchTime;
  // A fatal assertion, since the lines below index raised[0] and would read past the end of an
  // empty vector.
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].fetchTime, fetchTime);
  EXPECT_TRUE(raised[0].isCurrentSession);
  EXPECT_FALSE(raised[0].wasFetched);
  EXPECT_EQ(RCManager::GetString("level_manager_id"), "lm1");
  EXPECT_EQ(RCManager::GetLastFetchTimestampString(), fetchTime.ToString("u"));
  EXPECT_EQ(RCManager::GetLastFetchSessionTimestampString(), fetchTime.ToString("u"));
  EXPECT_EQ(run.reports.dependentInits, 1);
  EXPECT_TRUE(capture.Contains("RCManager. Initialize: Available"));
  EXPECT_TRUE(capture.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(
      capture.Contains("Remote data loaded and ready (last fetch time " + fetchTime.ToString() + ")."));
  // The fetch started one frame before its answer.
  EXPECT_EQ(run.reports.events, (std::vector<std::string>{"remote_config_load_time:duration_ms=17"}));
}

TEST_F(RCManagerTest, AThrowingSubscriberOfTheActivationIsLoggedAndTheFetchStillCompletes) {
  ConfigRun run({Step(Outcome::Success)});
  engine::Subscription subscription = RCManager::OnRemoteConfigActivated().Subscribe(
      [](lang::DateTime, bool) { throw std::runtime_error("subscriber failed"); });
  engine::LogCapture capture;
  // A true result means IsFetched turned true, so the exception neither left the event nor stopped
  // the steps that follow it.
  EXPECT_TRUE(run.StartUntilFetched());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "subscriber failed"));
  EXPECT_EQ(run.reports.dependentInits, 1);
}

TEST_F(RCManagerTest, EachFurtherFetchActivatesAgainAndReportsItsOwnLoadTime) {
  // The script has one step, and the test relies on it answering the second fetch as well.
  ConfigRun run({Step(Outcome::Success)});
  ASSERT_TRUE(run.StartUntilFetched());
  // Five seconds pass between the fetches; a load time still measured from the first one would be
  // above 5000 ms instead of 17.
  run.scenario.RunFor(5);
  RCManager::Instance()->FetchData();
  run.scenario.Step(3);

  EXPECT_EQ(run.reports.events, (std::vector<std::string>{"remote_config_load_time:duration_ms=17",
                                                          "remote_config_load_time:duration_ms=17"}));
  EXPECT_EQ(run.reports.dependentInits, 2);
}

TEST_F(RCManagerTest, EveryKindOfUnsuccessfulFetchIsRetriedOnceAfter120Seconds) {
  struct Case {
    Outcome outcome;
    const char* line;
  };
  // The throttled line is matched by its beginning only, because a time follows it.
  for (const Case& c : std::vector<Case>{{Outcome::Error, "Fetch failed for unknown reason"},
                                         {Outcome::Throttled, "Fetch throttled until "},
                                         {Outcome::Pending, "Latest Fetch call still pending."},
                                         {Outcome::Canceled, "Fetch canceled."},
                                         {Outcome::Faulted, "Fetch encountered an error."}}) {
    // A new run for each case, so the count of fetches starts from zero again.
    ConfigRun run({Step(c.outcome), Step(Outcome::Success)});
    engine::LogCapture capture;
    run.Start();
    // Four frames are enough for the first answer to arrive and the retry to be scheduled.
    run.scenario.Step(4);
    EXPECT_TRUE(capture.Contains(c.line)) << c.line;
    EXPECT_TRUE(capture.Contains("Schedule RC Fetch...")) << c.line;
    EXPECT_EQ(run.Fetches(), 1u) << c.line;

    // Together with the four frames this stays just under 120 seconds, so a second fetch here
    // would mean the retry came early.
    run.scenario.RunFor(119);
    EXPECT_EQ(run.Fetches(), 1u) << c.line;
    EXPECT_FALSE(RCManager::IsFetched()) << c.line;
    // Now about 121 seconds have passed and the retry must have gone out, once.
    run.scenario.RunFor(2);
    EXPECT_EQ(run.Fetches(), 2u) << c.line;
    EXPECT_TRUE(run.scenario.RunUntil([] { return RCManager::IsFetched(); }, 5)) << c.line;
  }
}

TEST_F(RCManagerTest, OfflineTheFetchIsRetriedEvery120SecondsAndTheGettersKeepTheDefaults) {
  ConfigRun run;
  run.Start();
  // Fetches fall at about 0, 120, 240, 360 and 480 seconds, which makes five; the sixth would be
  // due at 600.
  run.scenario.RunFor(590);

  EXPECT_EQ(run.Fetches(), 5u);
  EXPECT_FALSE(RCManager::IsFetched());
  EXPECT_EQ(RCManager::GetString("level_manager_id"), "lm3");
  // The fallback passed is 0, yet 1500 comes back: a key with a built-in default uses that before
  // the caller's fallback.
  EXPECT_EQ(RCManager::GetInt("pig_coin_boarder", 0), 1500);
  EXPECT_TRUE(run.reports.events.empty());
}

TEST_F(RCManagerTest, AFailedDependencyCheckStillStartsRemoteConfigurationAsAvailable) {
  ConfigRun run({Step(Outcome::Success)});
  services::FirebaseApp::ScriptDependencyCheck({.status = services::DependencyStatus::UnavilableMissing});
  // Before the start RCManager reports UnavailableOther, whatever the scripted check is going to
  // answer.
  EXPECT_EQ(RCManager::DependencyStatus(), services::DependencyStatus::UnavailableOther);

  ASSERT_TRUE(run.StartUntilFetched());

  // The two statuses part here: the parent keeps the failed result, while RCManager ends as
  // Available and fetches anyway.
  EXPECT_EQ(FirebaseManagersParent::DependencyStatus(), services::DependencyStatus::UnavilableMissing);
  EXPECT_EQ(RCManager::DependencyStatus(), services::DependencyStatus::Available);
}

// Each block is one launch, and its ConfigRun is destroyed before the next is built; only store_
// carries over.
TEST_F(RCManagerTest, APinnedValueKeepsItsFirstReadAcrossRunsUntilItsResetFlagIsOn) {
  {
    // Never started, so the first reads pin the built-in defaults.
    ConfigRun first;
    EXPECT_EQ(RCManager::GetCachedString("level_manager_id"), "lm3");
    EXPECT_EQ(RCManager::GetCachedInt("pig_coin_boarder"), 1500);
    EXPECT_EQ(RCManager::GetCachedFloat("ping_interval"), 2.0f);
    EXPECT_TRUE(RCManager::GetCachedBool("auto_hints_enabled"));
  }
  EXPECT_EQ(store_->GetString("level_manager_id"), "lm3");
  EXPECT_EQ(store_->GetInt("pig_coin_boarder"), 1500);
  EXPECT_EQ(store_->GetFloat("ping_interval"), 2.0f);
  // A pinned bool is stored as an integer, 1 for true.
  EXPECT_EQ(store_->GetInt("auto_hints_enabled"), 1);
  {
    ConfigRun second({Step(Outcome::Success, {{"level_manager_id", "lm1"},
                                              {"pig_coin_boarder", "900"},
                                              {"ping_interval", "0.5"},
                                              {"auto_hints_enabled", "false"}})});
    ASSERT_TRUE(second.StartUntilFetched());
    // The plain getter follows the fetched value, while the cached getters below keep what the
    // first launch pinned.
    EXPECT_EQ(RCManager::GetString("level_manager_id"), "lm1");
    EXPECT_EQ(RCManager::GetCachedString("level_manager_id"), "lm3");
    EXPECT_EQ(RCManager::GetCachedInt("pig_coin_boarder"), 1500);
    EXPECT_EQ(RCManager::GetCachedFloat("ping_interval"), 2.0f);
    EXPECT_TRUE(RCManager::GetCachedBool("auto_hints_enabled"));
  }
  {
    // The flag is a remote key of its own, made of the pinned key's name and "_reset_cached".
    ConfigRun third(
        {Step(Outcome::Success, {{"level_manager_id", "lm1"}, {"level_manager_id_reset_cached", "true"}})});
    ASSERT_TRUE(third.StartUntilFetched());
    EXPECT_EQ(RCManager::GetCachedString("level_manager_id"), "lm1");
    EXPECT_EQ(RCManager::GetCachedInt("pig_coin_boarder"), 1500) << "only the flagged key re-pins";
  }
  EXPECT_EQ(store_->GetString("level_manager_id"), "lm1");
}

TEST_F(RCManagerTest, AStoredEntryOfAnotherTypeReadsAsTheLiveValue) {
  ConfigRun run;
  // Both entries are written with the type the other key needs, so neither can be read by its own
  // cached getter.
  store_->SetString("pig_coin_boarder", "lots");
  store_->SetInt("level_manager_id", 4);
  EXPECT_EQ(RCManager::GetCachedInt("pig_coin_boarder"), 1500);
  EXPECT_EQ(RCManager::GetCachedString("level_manager_id"), "lm3");
  EXPECT_EQ(store_->GetString("pig_coin_boarder"), "lots") << "the stored entry is left alone";
}

TEST_F(RCManagerTest, PinningIfFetchedAndLastFetchedValuesWaitForTheFetch) {
  {
    ConfigRun first(
        {Step(Outcome::Success, {{"debug_panel_advertising_ids", "A1"}, {"auto_hints_level_end", "50"}})});
    EXPECT_EQ(RCManager::GetCachedStringIfFetched("debug_panel_advertising_ids"), "");
    // Reading before the fetch must not pin anything, or the "A1" that arrives later would be shut
    // out.
    EXPECT_FALSE(store_->HasKey("debug_panel_advertising_ids"));
    EXPECT_EQ(RCManager::GetLastFetchedString("auto_hints_level_end"), "") << "nothing stored yet";
    EXPECT_EQ(RCManager::GetLastFetchedIntOrDefault("auto_hints_level_end"), 9999999);
    ASSERT_TRUE(first.StartUntilFetched());
    EXPECT_EQ(RCManager::GetCachedStringIfFetched("debug_panel_advertising_ids"), "A1");
    EXPECT_EQ(RCManager::GetLastFetchedIntOrDefault("auto_hints_level_end"), 50);
  }
  // Never started, so whatever it knows of the fetched values comes from the store.
  ConfigRun second;
  EXPECT_EQ(RCManager::GetCachedStringIfFetched("debug_panel_advertising_ids"), "A1");
  EXPECT_EQ(RCManager::GetLastFetchedIntOrDefault("auto_hints_level_end"), 50)
      << "until this run's fetch completes, the earlier run's value stands";
  // The live getter is back at the default in a launch without a fetch, although the last fetched
  // value is still 50.
  EXPECT_EQ(RCManager::GetString("auto_hints_level_end"), "9999999");
}

TEST_F(RCManagerTest, GettersNeverFailOnValuesOfTheWrongForm) {
  ConfigRun run({Step(Outcome::Success,
                      {{"pig_coin_boarder", "lots"}, {"ping_interval", "fast"}, {"log_ping", "sure"}})});
  ASSERT_TRUE(run.StartUntilFetched());

  // Text that is no number gives the caller's fallback; the getters called without one give zero
  // or false.
  EXPECT_EQ(RCManager::GetInt("pig_coin_boarder", 1500), 1500);
  EXPECT_EQ(RCManager::GetLong("pig_coin_boarder"), 0);
  EXPECT_EQ(RCManager::GetDouble("pig_coin_boarder"), 0.0);
  EXPECT_FALSE(RCManager::GetBool("log_ping"));
  EXPECT_EQ(RCManager::GetString("no_such_key"), "");
  EXPECT_EQ(RCManager::GetInt("no_such_key", 8), 8);

  EXPECT_EQ(RCManager::GetFloat("ping_interval"), 0.0f);
  std::vector<services::ServiceCall> reports =
      services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException");
  // Read after five failed or missing lookups and one bad float, so a count of one shows that only
  // the float getter reports a parse failure.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*reports[0].Argument("message")),
            "Can not parse for key: ping_interval string value fast");
  EXPECT_EQ(RCManager::GetFloat("lm2_difficulty_per_pack_acceleration"), 0.0005f);
}

TEST_F(RCManagerTest, EachActivationLogsTheUnderAbKeysAndANewSegmentOnce) {
  // The list mixes comma with space, comma with newline and a trailing comma, and must still give
  // three clean keys with no empty one at the end.
  ConfigRun run({Step(Outcome::Success, {{"under_ab", "level_manager_id, pig_coin_boarder\nnew_key,"},
                                         {"name_of_segment", "seg_a"}})});
  // Pins "lm3" before the fetch brings a new list, so the first snapshot has a pinned value to
  // show.
  RCManager::GetCachedString("level_manager_id");
  ASSERT_TRUE(run.StartUntilFetched());
  RCManager::Instance()->FetchData();
  run.scenario.Step(3);

  // Two activations of three keys each give six entries, while the unchanged segment is reported
  // only the first time.
  EXPECT_EQ(run.reports.abKeys,
            (std::vector<std::string>{"level_manager_id", "pig_coin_boarder", "new_key", "level_manager_id",
                                      "pig_coin_boarder", "new_key"}));
  EXPECT_EQ(run.reports.abSnapshots[0].StringValue, "lm3");
  EXPECT_EQ(run.reports.abSnapshots[1].IntValue, RCManager::CachedValueNotFoundInt) << "never pinned";
  EXPECT_EQ(run.reports.segments, (std::vector<std::string>{"seg_a"}));
  EXPECT_EQ(store_->GetString("name_of_segment"), "seg_a");
}

TEST_F(RCManagerTest, TheAbSnapshotReadsAPinnedValueByTheTypeOfItsDefault) {
  ConfigRun run;
  RCManager::GetCachedBool("auto_hints_enabled");
  RCManager::GetCachedInt("pig_coin_boarder");
  // A key without a default has no known type, so the snapshot tries all three.
  store_->SetFloat("no_default_key", 1.5f);

  const RCManager::CachedAbValueSnapshot flag = RCManager::GetCachedAbValueSnapshot("auto_hints_enabled");
  EXPECT_TRUE(flag.HasIntValue);
  EXPECT_EQ(flag.IntValue, 1);
  EXPECT_FALSE(flag.HasStringValue);
  EXPECT_EQ(RCManager::GetCachedAbValueSnapshot("pig_coin_boarder").IntValue, 1500);
  const RCManager::CachedAbValueSnapshot raw = RCManager::GetCachedAbValueSnapshot("no_default_key");
  EXPECT_TRUE(raw.HasStringValue && raw.HasFloatValue && raw.HasIntValue);
  EXPECT_EQ(raw.FloatValue, 1.5f);
  // Only the float entry matches; the string and integer reads of it give the not-found value, yet
  // their Has flags are on.
  EXPECT_EQ(raw.StringValue, "-1000001");
  EXPECT_EQ(raw.IntValue, -1000001);
  EXPECT_FALSE(RCManager::GetCachedAbValueSnapshot("never_stored").HasStringValue);
}

}  // namespace
