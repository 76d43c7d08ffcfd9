// Tests of the game clock: server time from the time endpoint kept running with the frame time.
#include "core/Syncer.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "RemoteConfigRun.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Log.h"
#include "engine/RealTimeWait.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "services/local/LocalEndpoints.h"
#include "services/local/LocalServiceHost.h"

namespace {

// Serves as the prefix of the route table's addresses. The table answers the requests itself, so
// no real connection is made in the tests that use it.
constexpr const char* kBase = "http://127.0.0.1:8";
// The virtual clock starts at 2024-01-01 12:00 UTC; the server is 5 s ahead of it.
constexpr std::int64_t kServerMillis = 1704110405000;

std::string TimeUrl() {
  return std::string(kBase) + "/getTime";
}
std::string CheckUrl(int index) {
  return std::string(kBase) + "/connectivity/" + std::to_string(index);
}
engine::HttpRouteTable::Route Answer(long code, std::string body = {}) {
  return rc_testing::Answer(code, std::move(body));
}
// A connection that fails outright, as opposed to an answer with an error status such as 500.
engine::HttpRouteTable::Route Refused() {
  engine::HttpRouteTable::Route route;
  route.refuseConnection = true;
  return route;
}

// One run with the clock on a host object, talking to the route table at the local host's addresses.
struct ClockRun {
  // With false no local base address is set, so the clock has to find its server through the
  // address template. Otherwise all five check addresses answer 204, and a test makes one fail by
  // adding another route for the same address.
  explicit ClockRun(bool localHost = true) {
    engine::Http::UseTransport(routes);
    if (localHost) {
      services::LocalEndpoints::SetBaseUrl(kBase);
      for (int i = 1; i <= 5; ++i) {
        routes->Add(CheckUrl(i), Answer(204));
      }
    }
  }
  // Adding the component is enough for the first time request. The connectivity checks start only
  // once Initialize has been called.
  Syncer& Start() { return engine::GameObject::Create("Host").AddComponent<Syncer>(); }
  bool StartSynced() {
    routes->Add(TimeUrl(), Answer(200, std::to_string(kServerMillis)));
    Start();
    return scenario.RunUntil([] { return Syncer::TimeSynced(); }, 5);
  }
  int RequestsTo(const std::string& url) const {
    int count = 0;
    for (const engine::HttpRequest& request : routes->Requests()) {
      count += request.url == url ? 1 : 0;
    }
    return count;
  }
  std::vector<std::string> CheckedUrls() const {
    std::vector<std::string> urls;
    for (const engine::HttpRequest& request : routes->Requests()) {
      // Whatever is not a time request counts as a check, in the order the requests were made.
      if (request.url != TimeUrl()) {
        urls.push_back(request.url);
      }
    }
    return urls;
  }

  engine::Scenario scenario;
  std::shared_ptr<engine::HttpRouteTable> routes = std::make_shared<engine::HttpRouteTable>();
};

double MillisOf(lang::DateTime dateTime) {
  return TimeExtensions::TotalMillis(dateTime);
}

class SyncerTest : public ::testing::Test {
 protected:
  // The store belongs to the fixture and not to a run, so values saved by one ClockRun are still
  // there for the next one in the same test.
  SyncerTest() { engine::Settings::Use(store_); }
  ~SyncerTest() override { engine::Settings::Use(nullptr); }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
};

TEST_F(SyncerTest, ASyncedClockStartsAtTheAnswerPlusOneSecondAndRunsWithFrameTime) {
  ClockRun run;
  ASSERT_TRUE(run.StartSynced());

  // No frame may pass between the sync and this line, because the comparison is exact:
  // 1704110405000 + 1000 ms.
  EXPECT_EQ(Syncer::ServerNow(),
            lang::DateTime::FromUnixMilliseconds(kServerMillis + 1000, lang::DateTimeKind::Unspecified));
  EXPECT_EQ(Syncer::ServerNow().Kind(), lang::DateTimeKind::Unspecified);
  // Server 5 s ahead plus the added second, less the frames that passed, truncated.
  EXPECT_EQ(Syncer::LastCachedDeviceTimeDifference(), 5);
  const double before = MillisOf(Syncer::ServerNow());
  // Sixty frames make one second of game time, so the clock must have moved by 1000 ms.
  run.scenario.Step(60);
  EXPECT_NEAR(MillisOf(Syncer::ServerNow()) - before, 1000, 1);
  EXPECT_TRUE(Syncer::Connected());
  EXPECT_EQ(Syncer::ServerToday(), lang::DateTime(2024, 1, 1));

  Syncer::SetFakeTimeOffset(7200);
  // The fake offset is added on top of the running synced clock: 1000 ms from the frames plus 7200
  // s.
  EXPECT_NEAR(MillisOf(Syncer::ServerNow()) - before, 1000 + 7200 * 1000.0, 1);
}

TEST_F(SyncerTest, OfflineTheClockIsTheDeviceTimeWithTheCachedDifferenceAndAsksAgainEveryMinute) {
  // Both values are set before the clock exists and must still apply once it runs without a sync.
  Syncer::SetLastCachedDeviceTimeDifference(30);
  Syncer::SetFakeTimeOffset(7200);
  ClockRun run;
  run.routes->Add(TimeUrl(), Refused());
  engine::LogCapture capture;
  run.Start().Initialize();
  run.scenario.RunFor(125);

  EXPECT_FALSE(Syncer::TimeSynced());
  EXPECT_FALSE(Syncer::Connected());
  const lang::DateTime expected =
      lang::DateTime::SpecifyKind(engine::Time::Now(), lang::DateTimeKind::Unspecified).AddSeconds(30 + 7200);
  EXPECT_EQ(Syncer::ServerNow(), expected);
  EXPECT_EQ(run.RequestsTo(TimeUrl()), 3);  // at start, after 60 s and after 120 s
  EXPECT_TRUE(run.CheckedUrls().empty());   // no check runs while unsynced
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while getting time:\n"));
}

TEST_F(SyncerTest, AnAnswerThatIsNotADecimal64BitIntegerIsAFailedSync) {
  // Whole numbers outside the years 1 to 9999 once the clock's second is added, too.
  for (const char* body : {"12abc", "", "1.7e12", "99999999999999999999", "0x1F", "9223372036854775807",
                           "-9223372036854775808", "253402300799000", "-62135596800001"}) {
    ClockRun run;
    run.routes->Add(TimeUrl(), Answer(200, body));
    engine::LogCapture capture;
    run.Start();
    run.scenario.Step(3);
    EXPECT_FALSE(Syncer::TimeSynced()) << body;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, std::string("Time '") + body + "' not converted."))
        << body;
  }
  ClockRun run;
  // The body is a valid time, but the status decides: with 500 it is not used.
  run.routes->Add(TimeUrl(), Answer(500, std::to_string(kServerMillis)));
  engine::LogCapture capture;
  run.Start();
  run.scenario.Step(3);
  EXPECT_FALSE(Syncer::TimeSynced());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while getting time:\nHTTP 500"));
}

// These are the extreme times that are still accepted. They lie about 252 and 64 thousand million
// seconds from the device time, far beyond the range of an int, so the stored difference is held
// at the limit and doesn't wrap round to a wrong sign.
TEST_F(SyncerTest, AServerTimeCenturiesAwayStoresTheLargestDifferenceThatFits) {
  for (const auto& [body, stored] : {std::pair{"253402300798000", std::numeric_limits<int>::max()},
                                     std::pair{"-62135596800000", std::numeric_limits<int>::min()}}) {
    ClockRun run;
    run.routes->Add(TimeUrl(), Answer(200, body));
    run.Start();
    run.scenario.Step(3);
    EXPECT_TRUE(Syncer::TimeSynced()) << body;
    EXPECT_EQ(engine::Settings::Current().GetInt(Syncer::LastCachedTimeDifKey), stored) << body;
  }
}

TEST_F(SyncerTest, ALongFrameLeavesTheClockDriftedAndOfflineUntilTheNextMinutesResync) {
  ClockRun run;
  ASSERT_TRUE(run.StartSynced());
  Syncer::Instance()->Initialize();
  run.scenario.RunFor(2);
  ASSERT_TRUE(Syncer::Connected());

  // A single frame of 6 s. The clock counts as disconnected at once, but no new time request is
  // made until the repeating resync is due.
  run.scenario.Step(1, 6.0);
  EXPECT_FALSE(Syncer::Connected());
  EXPECT_EQ(run.RequestsTo(TimeUrl()), 1);

  // Now about 2 + 6 + 50 = 58 s after the start, just short of the resync. The next 3 s pass the
  // 60 s mark.
  run.scenario.RunFor(50);
  EXPECT_EQ(run.RequestsTo(TimeUrl()), 1);
  run.scenario.RunFor(3);  // the repeating resync is due 60 s after the start
  EXPECT_EQ(run.RequestsTo(TimeUrl()), 2);
  EXPECT_TRUE(Syncer::Connected());
}

TEST_F(SyncerTest, ASyncedClockThatHasNotDriftedIsNotAskedAgain) {
  ClockRun run;
  ASSERT_TRUE(run.StartSynced());
  // Passes the marks at 60 s and 120 s. An unsynced clock would have asked at both, while a synced
  // one without drift skips them.
  run.scenario.RunFor(130);
  EXPECT_EQ(run.RequestsTo(TimeUrl()), 1);
}

TEST_F(SyncerTest, ChecksStartOneSecondAfterInitializeAndRepeatAtThePingInterval) {
  ClockRun run;
  ASSERT_TRUE(run.StartSynced());
  Syncer::Instance()->Initialize();
  EXPECT_EQ(Syncer::PingInterval(), 2);
  run.scenario.RunFor(0.95);
  EXPECT_TRUE(run.CheckedUrls().empty());
  // Brings the total to 7.05 s, just past the fourth check. A check that succeeds keeps its
  // address, so all four go to the first one.
  run.scenario.RunFor(6.1);  // checks at 1, 3, 5 and 7 s
  EXPECT_EQ(run.CheckedUrls(), std::vector<std::string>(4, CheckUrl(1)));
}

TEST_F(SyncerTest, AFailingCheckMovesToTheNextAddressAndFiveFailuresComeBackToTheFirst) {
  ClockRun run;
  run.routes->Add(CheckUrl(1), Refused());
  ASSERT_TRUE(run.StartSynced());
  Syncer& clock = *Syncer::Instance();
  engine::LogCapture capture;
  clock.Initialize();
  // The checks fall at 1, 3 and 5 s.
  run.scenario.RunFor(5.1);  // 1 fails, then 2 answers twice
  EXPECT_EQ(run.CheckedUrls(), (std::vector<std::string>{CheckUrl(1), CheckUrl(2), CheckUrl(2)}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Ping error: "));
  EXPECT_TRUE(capture.Contains(", Url: " + CheckUrl(1)));
  EXPECT_TRUE(capture.Contains("Successful Ping: " + CheckUrl(2)));

  for (int i = 1; i <= 5; ++i) {
    run.routes->Add(CheckUrl(i), Refused());
  }
  // Covers the checks at 7, 9, 11, 13 and 15 s. The index counts from zero and wraps at five, so
  // starting from 1 it goes 2, 3, 4, 0 and back to 1, which is the second address.
  run.scenario.RunFor(10);  // five failures from address 2 on
  EXPECT_EQ(clock.PingUrlIndex(), 1);
  const std::vector<std::string> checked = run.CheckedUrls();
  // Skips the three checks already compared above.
  EXPECT_EQ(std::vector<std::string>(checked.begin() + 3, checked.end()),
            (std::vector<std::string>{CheckUrl(2), CheckUrl(3), CheckUrl(4), CheckUrl(5), CheckUrl(1)}));
}

TEST_F(SyncerTest, TheGameStaysConnectedFor7000MsAfterTheLastSuccessAndAnnouncesEachChange) {
  ClockRun run;
  ASSERT_TRUE(run.StartSynced());
  for (int i = 1; i <= 5; ++i) {
    run.routes->Add(CheckUrl(i), Refused());
  }
  std::vector<bool> announced;
  // Subscribed after the sync but before Initialize, so the change to connected is still to come
  // and is the first entry. The further 2 s at the end show that the loss is announced once and
  // not repeated.
  engine::Subscription subscription = Syncer::OnConnectionStatusChanged().Subscribe(
      [&announced](bool connected) { announced.push_back(connected); });
  engine::LogCapture capture;
  Syncer::Instance()->Initialize();

  // With all checks refused, nothing renews the 7000 ms window. At 6.9 s the game is still
  // connected, and at 7.1 s it no longer is.
  run.scenario.RunFor(6.9);
  EXPECT_TRUE(Syncer::Connected());
  run.scenario.RunFor(0.2);
  EXPECT_FALSE(Syncer::Connected());
  run.scenario.RunFor(2);
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(SyncerTest, ASlowCheckIsAbandonedByTheNextOneAndCountsAsNeitherOutcome) {
  ClockRun run;
  engine::HttpRouteTable::Route slow = Answer(204);
  // Longer than the ping interval of 2 s, so the next check always begins before this answer
  // arrives.
  slow.delaySeconds = 3;
  run.routes->Add(CheckUrl(1), slow);
  ASSERT_TRUE(run.StartSynced());
  Syncer& clock = *Syncer::Instance();
  engine::LogCapture capture;
  clock.Initialize();
  // An abandoned check doesn't move to the next address and logs nothing, but it doesn't renew the
  // connection either. After 8 s the 7 s window has run out.
  run.scenario.RunFor(8);
  EXPECT_EQ(clock.PingUrlIndex(), 0);
  EXPECT_FALSE(capture.Contains("Successful Ping"));
  EXPECT_FALSE(capture.Contains("Ping error"));
  EXPECT_FALSE(Syncer::Connected());
}

TEST_F(SyncerTest, WhileTheDependencyCheckHasNoResultTheFallbackTemplateIsAsked) {
  ClockRun run(false);
  run.Start();
  run.scenario.Step(2);
  // Must stop the test when it fails, since the next line reads the first request.
  ASSERT_EQ(run.routes->Requests().size(), 1u);
  EXPECT_EQ(run.routes->Requests()[0].url, "https://tamberlyn-example.web.app/getTime");
  EXPECT_EQ(Syncer::PingUrls().front(), "https://www.gstatic.com/generate_204");
  EXPECT_EQ(Syncer::PingUrls().size(), 5u);
}

TEST_F(SyncerTest, TheCachedDifferenceOfTheLastSyncServesANewRunThatCannotSync) {
  {
    // The inner scope ends the first run completely before the second is built. Only the settings
    // store links the two.
    ClockRun first;
    ASSERT_TRUE(first.StartSynced());
  }
  ClockRun second;
  second.routes->Add(TimeUrl(), Refused());
  second.Start();
  second.scenario.Step(3);
  ASSERT_FALSE(Syncer::TimeSynced());
  const lang::DateTime deviceNow =
      lang::DateTime::SpecifyKind(engine::Time::Now(), lang::DateTimeKind::Unspecified);
  // The first run stored 5 and not 6: the server was 5 s ahead and the clock added 1 s, but a few
  // frames had passed and the fraction was cut off.
  EXPECT_EQ(Syncer::ServerNow(), deviceNow.AddSeconds(5));
}

TEST_F(SyncerTest, TheRemoteTemplateAndPingIntervalAreReadOnceRemoteConfigurationIsAvailable) {
  rc_testing::ConfigRun config({rc_testing::Step(
      rc_testing::Outcome::Success,
      {{"func_server_url_template", "https://clock.example/{0}?v=1"}, {"ping_interval", "0.5"}})});
  // The placeholder {0} in the template is replaced by "getTime" and the rest of the address is
  // kept. The time is answered only here and not under the local base address, so a sync proves
  // that the template was used.
  config.routes->Add("https://clock.example/getTime?v=1", Answer(200, std::to_string(kServerMillis)));
  services::LocalEndpoints::SetBaseUrl(kBase);
  for (int i = 1; i <= 5; ++i) {
    config.routes->Add(CheckUrl(i), Answer(204));
  }
  // The fetch has to finish before the clock is added, because the clock asks for the time as soon
  // as it starts.
  ASSERT_TRUE(config.StartUntilFetched());
  engine::GameObject::Create("Host").AddComponent<Syncer>();
  ASSERT_TRUE(config.scenario.RunUntil([] { return Syncer::TimeSynced(); }, 5));
  Syncer::Instance()->Initialize();
  EXPECT_EQ(Syncer::PingInterval(), 0.5F);
}

// Two bad remote values, two outcomes: the http template makes the sync fail before any request is
// sent, and the interval of 0 is replaced by the default with a warning. An interval of zero would
// leave no pause between checks.
TEST_F(SyncerTest, ARemoteTemplateThatIsNotHttpsIsRefusedWithoutARequest) {
  rc_testing::ConfigRun config(
      {rc_testing::Step(rc_testing::Outcome::Success,
                        {{"func_server_url_template", "http://clock.example/{0}"}, {"ping_interval", "0"}})});
  ASSERT_TRUE(config.StartUntilFetched());
  engine::LogCapture capture;
  engine::GameObject::Create("Host").AddComponent<Syncer>().Initialize();
  config.scenario.Step(3);
  for (const engine::HttpRequest& request : config.routes->Requests()) {
    EXPECT_EQ(request.url.find("clock.example"), std::string::npos);
  }
  EXPECT_FALSE(Syncer::TimeSynced());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "must be an https://"));
  EXPECT_EQ(Syncer::PingInterval(), Syncer::DefaultPingInterval);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "ping_interval 0 is not a positive number"));
}

TEST_F(SyncerTest, OverLoopbackTheLocalServiceHostSyncsTheClockAndAnswersTheChecks) {
  services::LocalServiceHost host;
  // Gives the host a fixed time, so the synced clock can be compared exactly.
  host.SetUnixMillisSource([] { return kServerMillis; });
  ASSERT_TRUE(host.Start());
  engine::Scenario scenario;
  // Takes the route table out of use, so the requests go over a real loopback connection to the
  // host.
  engine::Http::UseTransport(nullptr);
  services::LocalEndpoints::SetBaseUrl(host.BaseUrl());
  engine::GameObject::Create("Host").AddComponent<Syncer>();
  // The answers arrive in real time and not after a known number of frames, so the scenario is
  // stepped until the condition holds.
  ASSERT_TRUE(engine::testing::StepUntilReal(scenario, [] { return Syncer::TimeSynced(); }));
  EXPECT_EQ(MillisOf(Syncer::ServerNow()), static_cast<double>(kServerMillis + 1000));

  engine::LogCapture capture;
  Syncer::Instance()->Initialize();
  ASSERT_TRUE(
      engine::testing::StepUntilReal(scenario, [&capture] { return capture.Contains("Successful Ping: "); }));
  const std::string origin = "http://127.0.0.1:" + std::to_string(host.Port());
  EXPECT_TRUE(capture.Contains("Successful Ping: " + origin + "/<secret>/connectivity/1"))
      << "the check is named, its host's token hidden";
  // The base address contains the host's token, so it must not appear anywhere in the captured
  // log, not only in the line checked above.
  EXPECT_FALSE(capture.Contains(host.BaseUrl()));
  EXPECT_TRUE(Syncer::Connected());
}

}  // namespace
