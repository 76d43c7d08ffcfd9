// Tests of AdEvents.
#include <gtest/gtest.h>

#include <memory>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "AnalyticsTestSupport.h"
#include "core/QVSettings.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

using Sink = AndroidIosFirebaseAnalyticsManager;
using services::CallValue;

// Logs ad events straight through the sink and compares the calls recorded for each service with
// the counters kept in the settings store. SetUp answers the dependency check first, because
// Firebase calls wait until then, and puts a mediation source in place that supplies the country.
// The ad information in info_ is shared by the calls of a test, which change its revenue or add
// fields before logging. Counters and the revenue sum live in store_, so the order of the calls
// within a test decides the numbers that later events carry.
class AdEventsTest : public analytics_test::AnalyticsTest {
 protected:
  void SetUp() override {
    AnswerDependencyCheck();
    AnalyticsSources::Use(mediation_);
    info_.AdUnitIdentifier = "unit-1";
    info_.AdFormat = "INTER";
    info_.NetworkName = "net";
    info_.Placement = "game";
  }

  // Filters the whole log of the run in sending order, so index 0 is the first event of that name
  // since the test began and back() is the latest.
  std::vector<services::ServiceCall> EventsNamed(std::string_view name) {
    std::vector<services::ServiceCall> found;
    for (const services::ServiceCall& call : FirebaseEvents()) {
      if (std::get<std::string>(call.arguments.at(0).value) == name) {
        found.push_back(call);
      }
    }
    return found;
  }

  // Declared before mediation_, which is built with its address.
  services::MaxSdkConfiguration configuration_{"DE"};
  // The mediation client's configuration as analytics reads it; a case may take it away.
  struct Mediation : AnalyticsSources {
    explicit Mediation(const services::MaxSdkConfiguration* configuration) : configuration(configuration) {}
    const services::MaxSdkConfiguration* MediationConfiguration() override { return configuration; }
    const services::MaxSdkConfiguration* configuration;
  };
  // Kept by the fixture as well as handed to AnalyticsSources, so a test can swap the
  // configuration pointer in the middle of a run.
  std::shared_ptr<Mediation> mediation_ = std::make_shared<Mediation>(&configuration_);
  services::MaxAdInfo info_;
};

// The index starts at 1 and rises after each view of its type. The first four interstitial views
// carry 1 to 4, the fifth carries 5 and sends the milestone, and the load logged after it carries
// 6.
TEST_F(AdEventsTest, TheFifthViewOfATypeSendsItsMilestoneOnceAndLaterEventsCarryTheNextIndex) {
  for (int i = 0; i < 4; ++i) {
    Sink::LogAdView(AdType::INTERSTITIAL, &info_, 1, 1, i);
  }
  // This is the fifth view overall but the first rewarded one, so no milestone may be sent: the
  // types are counted separately.
  Sink::LogAdView(AdType::REWARDED_VIDEO, &info_, 1, 1, 0);
  EXPECT_TRUE(EventsNamed("c_ad_view_conv_5").empty());

  Sink::LogAdView(AdType::INTERSTITIAL, &info_, 1, 1, 4);
  Sink::LogAdLoaded(AdType::INTERSTITIAL, &info_, 1, 1, 5);

  std::vector<std::string> tail = Names(FirebaseEvents());
  // Drops everything but the last three events, which are those of the fifth view and the load.
  // The milestone goes out before the view that reached it.
  tail.erase(tail.begin(), tail.end() - 3);
  EXPECT_EQ(tail, (std::vector<std::string>{"c_ad_view_conv_5", "c_ad_view", "c_ad_loaded"}));
  auto views = EventsNamed("c_ad_view");
  EXPECT_EQ(*views.back().Argument("view_index"), CallValue(int64_t{5}));
  EXPECT_EQ(*views.back().Argument("ad_type"), CallValue(int64_t{3})) << "a view carries the type's number";
  // Index 4 is the rewarded view, sent after the four interstitial ones at 0 to 3.
  EXPECT_EQ(*views[4].Argument("view_index"), CallValue(int64_t{1})) << "rewarded videos count apart";
  auto loaded = EventsNamed("c_ad_loaded").at(0);
  EXPECT_EQ(*loaded.Argument("view_index"), CallValue(int64_t{6}));
  EXPECT_EQ(*loaded.Argument("ad_type"), CallValue(std::string("INTERSTITIAL")));
  EXPECT_EQ(*loaded.Argument("ad_country_code"), CallValue(std::string("DE")));
  // The last AppMetrica event is the load. Firebase received its type as the name INTERSTITIAL,
  // while AppMetrica gets the number 3 for the same event.
  EXPECT_NE(AppMetricaEvents().back().payload.find(R"("ad_type":3,)"), std::string::npos)
      << "AppMetrica receives the type's number";
}

// A revenue of zero sends nothing to Firebase. A revenue of 0.002 is added to the sum first, so
// the lifetime value sent with the same event already includes it.
TEST_F(AdEventsTest, RevenueIsSummedAndReportedToEveryService) {
  info_.Revenue = 0;
  Sink::LogAdRevenue(AdType::REWARDED_VIDEO, &info_, 2, 3, 1);
  EXPECT_TRUE(services::ServiceCallLog::Instance().CallsOf("firebase_analytics").empty());

  info_.Revenue = 0.002;
  Sink::LogAdRevenue(AdType::REWARDED_VIDEO, &info_, 2, 3, 1);

  // The sum is stored as text in thousandths: 0.002 * 1000 = 2. Dividing by 1000 again gives the
  // 0.002 expected below as the lifetime value.
  EXPECT_EQ(store_->GetString("AdsECPMSum"), "2");
  // Guards the list of events below: without this setting the third event, c_rv_revenue, would not
  // be expected.
  ASSERT_TRUE(QVSettings::InstanceOrDefaults().sendExtraAdRevenueEventsByAdTypes)
      << "the editions' settings send the revenue again under the type's own name";
  auto events = FirebaseEvents();
  ASSERT_EQ(Names(events), (std::vector<std::string>{"ad_impression", "c_ad_revenue", "c_rv_revenue"}));
  EXPECT_EQ(Parameters(events[2]), Parameters(events[1]));
  auto impression = FirebaseEvents().at(0);
  // The impression carries the type as a number, unlike ad_type_name in the revenue event, which
  // holds its name.
  EXPECT_EQ(*impression.Argument("ad_format"), CallValue(int64_t{128}));
  EXPECT_EQ(*impression.Argument("value"), CallValue(0.002));
  auto ltv = Calls("firebase_analytics", "SetUserProperty").at(0);
  EXPECT_EQ(*ltv.Argument("value"), CallValue(std::string("0.002")));
  auto revenue = FirebaseEvents().at(1);
  EXPECT_EQ(*revenue.Argument("ads_ltv"), CallValue(0.002));
  EXPECT_EQ(*revenue.Argument("ad_type_name"), CallValue(std::string("REWARDED_VIDEO")));

  auto appMetrica = Calls("appmetrica", "ReportAdRevenue").at(0);
  EXPECT_EQ(*appMetrica.Argument("adType"), CallValue(std::string("Rewarded")));
  EXPECT_EQ(Names(Calls("appsflyer", "sendEvent")), std::vector<std::string>{"ad_show_rewarded"});
  auto appsFlyer = Calls("appsflyer", "logAdRevenue").at(0);
  EXPECT_EQ(*appsFlyer.Argument("country"), CallValue(std::string("DE")));
  // The fixture sets no network placement, so the argument is left out instead of being sent
  // without content.
  EXPECT_EQ(appsFlyer.Argument("ad_network_placement"), nullptr);

  // The same revenue again must add to the stored sum and not replace it: 2 + 2 = 4.
  Sink::LogAdRevenue(AdType::REWARDED_VIDEO, &info_, 2, 3, 1);
  EXPECT_EQ(store_->GetString("AdsECPMSum"), "4");
}

// Covers both ways an event can lack its data: no ad or error information, and no mediation
// configuration. In either case the call must leave the services and the store untouched and only
// write a log line saying what was missing.
TEST_F(AdEventsTest, WithoutAdInformationOrConfigurationNothingIsSentOrCounted) {
  engine::LogCapture capture;
  Sink::LogAdView(AdType::BANNER, nullptr, 1, 1, 0);
  Sink::LogAdLoadFailed(AdType::BANNER, nullptr, 0);
  // From here the ad information is present and only the configuration is gone, so the later calls
  // reach the second check.
  mediation_->configuration = nullptr;
  info_.Revenue = 1;
  Sink::LogAdView(AdType::BANNER, &info_, 1, 1, 0);
  Sink::LogAdRevenue(AdType::BANNER, &info_, 1, 1, 0);

  EXPECT_TRUE(services::ServiceCallLog::Instance().CallsOf("firebase_analytics").empty());
  EXPECT_TRUE(services::ServiceCallLog::Instance().CallsOf("appmetrica").empty());
  // The index must not advance for a view that was not sent, or the next event would carry a
  // number with a gap before it.
  EXPECT_FALSE(store_->HasKey("FirebaseLogLastBANNERShowAdIndex"));
  EXPECT_FALSE(store_->HasKey("AdsECPMSum"));
  EXPECT_TRUE(capture.Contains("c_ad_view not sent: the ad information is missing"));
  EXPECT_TRUE(capture.Contains("c_ad_revenue not sent: the mediation configuration is missing"));
}

// A failed load has an error but no ad information, so the parameters describing an ad, such as
// placement, revenue and network, are absent. The error comes last, as one text built from code
// and message.
TEST_F(AdEventsTest, ALoadFailureCarriesTheErrorText) {
  services::MaxErrorInfo error{204, "No fill"};
  Sink::LogAdLoadFailed(AdType::INTERSTITIAL, &error, 2);
  auto failed = FirebaseEvents().at(0);
  EXPECT_EQ(ParameterNames(failed),
            (std::vector<std::string>{"ad_type", "view_index", "session_view_index", "prev_ticks",
                                      "cur_ticks", "session_length", "ads_ltv", "ad_country_code", "error"}));
  EXPECT_EQ(*failed.Argument("error"), CallValue(std::string("Code: 204, Message: No fill")));
}

// Seeds the store with known counters and compares each event's full parameter list, where a
// changed order fails just like a changed value. The cases share one store and one log, so they
// depend on running in the order written.
TEST_F(AdEventsTest, EveryAdEventCarriesItsParametersInOrderWithTheStoredCounters) {
  store_->SetInt("FirebaseLogLastINTERSTITIALShowAdIndex", 7);
  store_->SetLong("FirebaseLogLastINTERSTITIALShowAdTicks", 1234);
  store_->SetInt("FirebaseLogLastMRECShowAdIndex", 2);
  // In thousandths, so events before the revenue case carry a lifetime value of 2500 / 1000 = 2.5.
  store_->SetString("AdsECPMSum", "2500");
  info_.NetworkPlacement = "np-9";
  info_.CreativeIdentifier = "cr-2";
  info_.Revenue = 0.004;
  scenario_.AdvanceRealTime(12.5);
  // Read after the clock was moved. Nothing below advances time, so every case must report exactly
  // these ticks and this session length.
  const int64_t now = engine::Time::Now().Ticks();
  const double sessionLength = engine::Time::RealtimeSinceStartup();
  ASSERT_GE(sessionLength, 12.5);
  const services::MaxErrorInfo error{204, "No fill"};

  using Arguments = std::vector<services::CallArgument>;
  // Builds the parameters shared by the events that describe an ad. The type is passed as a value
  // because a view sends a number where the others send the name. The index, previous ticks and
  // lifetime value vary because logging a view or revenue changes the store.
  auto common = [&](CallValue type, int64_t index, int64_t previous, double ltv) {
    return Arguments{{"ad_type", type},
                     {"placement", std::string("game")},
                     {"view_index", index},
                     {"session_view_index", int64_t{3}},
                     {"prev_ticks", previous},
                     {"cur_ticks", now},
                     {"session_length", sessionLength},
                     {"revenue", 0.004},
                     {"ads_ltv", ltv},
                     {"ecpm_sma", 1.5},
                     {"normalized_ecpm_sma", 0.25},
                     {"ad_country_code", std::string("DE")},
                     {"network_name", std::string("net")},
                     {"ad_unit_id", std::string("unit-1")},
                     {"ad_network_placement", std::string("np-9")},
                     {"creativeId", std::string("cr-2")}};
  };
  const Arguments interstitial = common(std::string("INTERSTITIAL"), 7, 1234, 2.5);
  // The revenue event has no prev_ticks. Its lifetime value already includes its own revenue: 2500
  // + 0.004 * 1000 = 2504, sent as 2.504. The index is the 2 stored for MREC, untouched by the
  // interstitial cases.
  const Arguments revenue{{"ad_type", std::string("MREC")},
                          {"ad_type_name", std::string("MREC")},
                          {"placement", std::string("game")},
                          {"view_index", int64_t{2}},
                          {"session_view_index", int64_t{3}},
                          {"cur_ticks", now},
                          {"session_length", sessionLength},
                          {"revenue", 0.004},
                          {"ads_ltv", 2.504},
                          {"ecpm_sma", 1.5},
                          {"normalized_ecpm_sma", 0.25},
                          {"value", 0.004},
                          {"currency", std::string("USD")},
                          {"ad_country_code", std::string("DE")},
                          {"network_name", std::string("net")},
                          {"ad_unit_id", std::string("unit-1")},
                          {"ad_network_placement", std::string("np-9")},
                          {"creativeId", std::string("cr-2")}};
  struct Case {
    std::function<void()> log;
    std::vector<std::pair<std::string, Arguments>> events;
  };
  // Moving a case changes what the later ones must expect. The view still carries index 7 and
  // previous ticks 1234, then stores 8 and the current ticks, which the second hidden event
  // carries. The revenue case comes last because it raises the stored sum, so the 2.5 of the
  // others would no longer hold after it.
  const std::vector<Case> cases{
      {[&] { Sink::LogAdLoaded(AdType::INTERSTITIAL, &info_, 1.5, 0.25, 3); },
       {{"c_ad_loaded", interstitial}}},
      {[&] { Sink::LogAdHidden(AdType::INTERSTITIAL, &info_, 1.5, 0.25, 3); },
       {{"c_ad_hidden", interstitial}}},
      {[&] { Sink::LogAdFailedToDisplay(AdType::INTERSTITIAL, &info_, 1.5, 0.25, 3); },
       {{"c_ad_failed_display", interstitial}}},
      {[&] { Sink::LogAdLoadFailed(AdType::INTERSTITIAL, &error, 3); },
       {{"c_ad_load_failed", Arguments{{"ad_type", std::string("INTERSTITIAL")},
                                       {"view_index", int64_t{7}},
                                       {"session_view_index", int64_t{3}},
                                       {"prev_ticks", int64_t{1234}},
                                       {"cur_ticks", now},
                                       {"session_length", sessionLength},
                                       {"ads_ltv", 2.5},
                                       {"ad_country_code", std::string("DE")},
                                       {"error", std::string("Code: 204, Message: No fill")}}}}},
      {[&] { Sink::LogAdView(AdType::INTERSTITIAL, &info_, 1.5, 0.25, 3); },
       {{"c_ad_view", common(int64_t{3}, 7, 1234, 2.5)}}},
      {[&] { Sink::LogAdHidden(AdType::INTERSTITIAL, &info_, 1.5, 0.25, 3); },
       {{"c_ad_hidden", common(std::string("INTERSTITIAL"), 8, now, 2.5)}}},
      {[&] { Sink::LogAdRevenue(AdType::MREC, &info_, 1.5, 0.25, 3); },
       {{"ad_impression", Arguments{{"ad_platform", std::string("applovin_max")},
                                    {"ad_source", std::string("net")},
                                    {"ad_unit_name", std::string("unit-1")},
                                    {"ad_format", int64_t{512}},
                                    {"value", 0.004},
                                    {"currency", std::string("USD")}}},
        {"c_ad_revenue", revenue},
        {"c_mrec_revenue", revenue}}},
  };
  // Position in the growing log of the first event not compared yet.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].log();
    const std::vector<services::ServiceCall> events = FirebaseEvents();
    // Stops the test when the number of events is wrong, since the loop below would otherwise read
    // past the end or compare an event with its neighbour's parameters.
    ASSERT_EQ(events.size(), seen + cases[i].events.size()) << "case " << i;
    for (const auto& [name, arguments] : cases[i].events) {
      EXPECT_EQ(Names({events[seen]}).at(0), name) << "case " << i;
      EXPECT_EQ(Parameters(events[seen]), arguments) << name;
      ++seen;
    }
  }
}

}  // namespace
