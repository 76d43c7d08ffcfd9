// Tests of AnalyticsServices.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scenario.h"
#include "services/AppMetrica.h"
#include "services/AppsFlyer.h"
#include "services/EngineAnalytics.h"
#include "services/FirebaseAnalytics.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Reads the newest record of any service. At least one call must have been logged first, since
// back() on an empty list is undefined.
std::string LastLine() {
  return ServiceCallLog::ToJsonLine(ServiceCallLog::Instance().Calls().back());
}

// The expected lines fix the whole format: seq starts at 1 and counts on across services, and
// frame stays 0 because the scenario is never stepped.
TEST(AnalyticsServicesTest, EachCallIsRecordedWithTypedArgumentsAndRealsInRoundTripForm) {
  engine::Scenario scenario;

  // The type of each value picks its key in the record: the int64_t 3 becomes "int":3, the double
  // becomes "real":0.1 without trailing digits, and the string becomes "text".
  FirebaseAnalytics::LogEvent("level_end",
                              {{"count", int64_t{3}}, {"ratio", 0.1}, {"who", std::string("me")}});
  EXPECT_EQ(LastLine(),
            R"({"seq":1,"frame":0,"service":"firebase_analytics","op":"LogEvent","args":[)"
            R"({"name":"event","text":"level_end"},{"name":"count","int":3},{"name":"ratio","real":0.1},)"
            R"({"name":"who","text":"me"}]})");

  FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  EXPECT_EQ(LastLine(),
            R"({"seq":2,"frame":0,"service":"firebase_analytics","op":"SetAnalyticsCollectionEnabled",)"
            R"("args":[{"name":"enabled","bool":true}]})");

  // The JSON text is recorded as one string under "payload", beside the arguments and with its
  // quotes escaped, not as a nested object.
  AppMetrica::ReportEvent("open_screen", R"({"title":"Main"})");
  EXPECT_EQ(LastLine(), R"({"seq":3,"frame":0,"service":"appmetrica","op":"ReportEvent","args":[)"
                        R"({"name":"event","text":"open_screen"}],"payload":"{\"title\":\"Main\"}"})");

  AppMetrica::ReportAdRevenue({0.0021, "USD", "net", "unit", "game", AppMetrica::AdType::Interstitial});
  EXPECT_EQ(*ServiceCallLog::Instance().Calls().back().Argument("amount"), CallValue(0.0021));
  // The ad type is an enum in the call but is recorded by its name as text.
  EXPECT_EQ(*ServiceCallLog::Instance().Calls().back().Argument("adType"),
            CallValue(std::string("Interstitial")));

  EngineAnalytics::CustomEvent("screen", {{"open", std::string("Main")}});
  AppsFlyer::LogAdRevenue({"net", "ApplovinMax", "USD", 0.5}, {{"country", "DE"}});
  // Using at(0) makes a missing record throw, where plain indexing would read past the end. The
  // extra parameter "country" sits among the same arguments as the revenue.
  auto revenue = ServiceCallLog::Instance().CallsOf("appsflyer", "logAdRevenue").at(0);
  EXPECT_EQ(*revenue.Argument("revenue"), CallValue(0.5));
  EXPECT_EQ(*revenue.Argument("country"), CallValue(std::string("DE")));
  EXPECT_EQ(ServiceCallLog::Instance().CallsOf("engine_analytics", "CustomEvent").size(), 1u);
}

}  // namespace
}  // namespace services
