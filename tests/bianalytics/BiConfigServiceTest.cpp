// The BI configuration: the shipped settings record, merging texts member by member, the default, cached and
// host texts, the request address fallbacks and the session time-out test.
#include "bianalytics/Settings/BiConfigService.h"

#include <gtest/gtest.h>

#include <memory>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/RecordingLogger.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "services/local/LocalEndpoints.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::RecordingLogger;

// A fresh settings store and the local service host's address for each test.
struct Fixture {
  // The store in memory takes the place of the one in use, so a text cached by one test is not
  // found by the next; the destructor gives it up again.
  Fixture() {
    engine::Settings::Use(engine::Settings::InMemory());
    services::LocalEndpoints::SetBaseUrl("http://127.0.0.1:5000/token");
    log.Clear();
  }
  ~Fixture() { engine::Settings::Use(nullptr); }
  // Loads the shipped record and replaces only its default text. The text takes effect when a
  // BiConfigService is built over these settings.
  std::shared_ptr<BiSettings> Settings(const std::string& defaultText) {
    auto settings = std::make_shared<BiSettings>(BiSettings::Load());
    settings->SetDefaultConfig(defaultText);
    return settings;
  }

  engine::Scenario scenario;
  RecordingLogger log;
  std::shared_ptr<InternalDataContainer> data = std::make_shared<InternalDataContainer>();
};

TEST(BiConfigServiceTest, TheShippedRecordGivesTheAppIdAndEveryDefault) {
  Fixture f;
  auto settings = std::make_shared<BiSettings>(BiSettings::Load());
  EXPECT_EQ(settings->AppId(), "tamberlyn-desktop");
  BiConfigService service(settings, f.data, f.log.Logger());
  // Both base addresses are the local one, as the service is expected to choose here.
  const BiConfig defaults =
      BiConfig::GetDefault("http://127.0.0.1:5000/token", "http://127.0.0.1:5000/token");
  const BiConfig& config = settings->Config;
  // The addresses are checked against written texts as well as the defaults, since a comparison
  // with the defaults alone would miss a mistake shared by both.
  EXPECT_EQ(config.SingleRequestUrl, "http://127.0.0.1:5000/token/event");
  EXPECT_EQ(config.BatchRequestUrl, "http://127.0.0.1:5000/token/events/");
  EXPECT_EQ(config.LocationRequestUrl, "http://127.0.0.1:5000/token/api/v1/user-lookup");
  EXPECT_EQ(config.SingleRequestUrl, defaults.SingleRequestUrl);
  EXPECT_EQ(config.EventList, defaults.EventList);
  EXPECT_EQ(config.EventList->size(), 13u);
  EXPECT_EQ(config.EventMap, defaults.EventMap);
  // Only the first entry has to name std::pair; the type of the list is deduced from it and the
  // others follow.
  for (auto [actual, expected] : {std::pair{config.SessionTimeout, 600},
                                  {config.LocationRequestTimeout, 10},
                                  {config.EventsStorageTotalSize, 10485760},
                                  {config.EventsBucketSize, 51200},
                                  {config.EventsCacheSize, 102400},
                                  {config.BatchSize, 51200},
                                  {config.EventsSendingCountdown, 2},
                                  {config.EventsSendingCooldown, 2},
                                  {config.EventsSendingTimeout, 10}}) {
    EXPECT_EQ(actual, expected);
  }
  // A single message shows that no cached text was applied over the default.
  EXPECT_EQ(f.log.Messages(), std::vector<std::string>{"Load default config"});
}

TEST(BiConfigServiceTest, ATextMergesItsMembersAndEmptiesTheLists) {
  Fixture f;
  auto settings =
      f.Settings(R"({"SessionTimeout":30,"BatchSize":100,"EventList":["a"],"EventMap":{"a":"b"}})");
  BiConfigService service(settings, f.data, f.log.Logger());
  struct Case {
    const char* text;
    // What the parse returns, not whether anything changed: a text that fails may have set some
    // members before the bad one.
    bool applies;
    int sessionTimeout;
    std::size_t listSize;
  };
  // The rows run on one service, so each starts from the result of the one before: the 45 of the
  // first row stays until the last sets 7. Lists are emptied for every text, even "{broken". In
  // the fourth row the list gets its one entry before 5.5 is refused, so its size is 1 although
  // the text fails. 3000000000 is above the largest 32-bit int, 2147483647, and is refused too.
  const Case cases[] = {
      {R"({"SessionTimeout":45})", true, 45, 0},
      {R"({"EventList":["x","y"],"SingleRequestUrl":""})", true, 45, 2},
      {R"({"SessionTimeout":"5"})", false, 45, 0},
      {R"({"EventList":["z"],"SessionTimeout":5.5})", false, 45, 1},
      {R"({"SessionTimeout":3000000000})", false, 45, 0},
      {"[1]", false, 45, 0},
      {"{broken", false, 45, 0},
      {R"({"Unknown":1,"BatchRequestUrl":null,"SessionTimeout":7})", true, 7, 0},
  };
  for (const Case& c : cases) {
    f.log.Clear();
    EXPECT_EQ(service.TryParseIntoExistingConfig(c.text), c.applies) << c.text;
    EXPECT_EQ(f.log.Failures().size(), c.applies ? 0u : 1u) << c.text;
    EXPECT_EQ(settings->Config.SessionTimeout, c.sessionTimeout) << c.text;
    EXPECT_EQ(settings->Config.EventList->size(), c.listSize) << c.text;
    // No row brings an EventMap, so the entry from the default text has to be gone after the first
    // one.
    EXPECT_TRUE(settings->Config.EventMap->empty());
    EXPECT_EQ(settings->Config.BatchSize, 100);
    // The second row gives an empty address and the last a null one; both end up with the address
    // built from the local host.
    EXPECT_EQ(settings->Config.SingleRequestUrl, "http://127.0.0.1:5000/token/event");
    EXPECT_EQ(settings->Config.BatchRequestUrl, "http://127.0.0.1:5000/token/events/");
  }
}

TEST(BiConfigServiceTest, TheCachedTextFollowsTheDefaultAndABadOneIsGoneAfterTheStart) {
  Fixture f;
  const std::string defaultText = R"({"SessionTimeout":30,"BatchSize":100,"EventList":["a","b"]})";
  {
    BiConfigService service(f.Settings(defaultText), f.data, f.log.Logger());
    // An empty text is ignored, so two calls leave a single "Config apply" message.
    service.SetConfig(std::string());
    service.SetConfig(std::string(R"({"SessionTimeout":60,"EventList":["c"]})"));
    EXPECT_EQ(f.log.Messages(), (std::vector<std::string>{"Load default config", "Config apply"}));
  }
  InternalDataContainer stored;
  // The text is stored as it was given, not as the merged result: BatchSize, which came from the
  // default, is not in it.
  EXPECT_EQ(stored.GetString(BiSavedKeys::Config, ""), R"({"SessionTimeout":60,"EventList":["c"]})");

  f.log.Clear();
  auto settings = f.Settings(defaultText);
  // Stands for the next run: the default is applied first and the cached text over it.
  // SessionTimeout goes from 30 to 60 and the list becomes "c", while BatchSize keeps the 100 of
  // the default.
  BiConfigService restarted(settings, std::make_shared<InternalDataContainer>(), f.log.Logger());
  EXPECT_EQ(settings->Config.SessionTimeout, 60);
  EXPECT_EQ(settings->Config.BatchSize, 100);
  EXPECT_EQ(settings->Config.EventList, std::vector<std::string>{"c"});
  EXPECT_EQ(f.log.Messages(), (std::vector<std::string>{"Load default config", "Load cached config"}));

  restarted.SetConfig(std::string("{bad"));
  auto data = std::make_shared<InternalDataContainer>();
  // Written straight into the store, so the next service meets a bad cached text whatever
  // SetConfig did with the one above.
  data->SetString(BiSavedKeys::Config, "{bad");
  data->Save();
  BiConfigService afterBadCache(f.Settings(defaultText), data, f.log.Logger());
  EXPECT_FALSE(InternalDataContainer().Has(BiSavedKeys::Config));
}

TEST(BiConfigServiceTest, ASessionEndsAfterMoreWholeSecondsThanTheTimeOut) {
  Fixture f;
  auto settings = std::make_shared<BiSettings>(BiSettings::Load());
  BiConfigService service(settings, f.data, f.log.Logger());
  // Read once, so every row is measured back from the same moment.
  const std::int64_t now = engine::Time::GetClock().UtcTicks();
  // Only whole seconds count: 600.9 is cut to 600, which is not more than the time-out of 600,
  // while 601 is. The row with -5 is a time in the future and ends nothing.
  for (auto [seconds, ends] : {std::pair{600.0, false}, {600.9, false}, {601.0, true}, {-5.0, false}}) {
    const auto ticks = static_cast<std::int64_t>(seconds * lang::TimeSpan::TicksPerSecond);
    EXPECT_EQ(settings->IsSessionEnd(lang::DateTime(now - ticks, lang::DateTimeKind::Utc)), ends) << seconds;
  }
  // This overload takes the elapsed seconds themselves and keeps the same limit: 600 goes on, 601
  // ends.
  EXPECT_FALSE(settings->IsSessionEnd(std::int64_t{600}));
  EXPECT_TRUE(settings->IsSessionEnd(std::int64_t{601}));
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
