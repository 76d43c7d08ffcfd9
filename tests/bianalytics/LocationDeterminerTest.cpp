// Tests of the BI country lookup over loopback.
#include "bianalytics/Location/LocationDeterminer.h"

#include <gtest/gtest.h>

#include <string>

#include "bianalytics/BiLoopback.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/ScratchFolder.h"
#include "engine/Scenario.h"
#include "engine/SystemInfo.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::BiLoopback;
using bianalytics::testing::RecordingLogger;
using bianalytics::testing::ScratchFolder;
using services::BiRoute;

// Runs country lookups against a local server that the test controls. Determine starts a lookup
// and steps the scenario until its task has ended, while Requests tells a remembered country from
// one that was asked for again. The server answers from its locale unless an answer has been
// queued. Network reachability is scripted for each test and reset afterwards, because it decides
// whether a failure is logged.
class LocationDeterminerTest : public ::testing::Test {
 protected:
  LocationDeterminerTest() {
    logger_.Clear();
    engine::SystemInfo::ScriptReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  ~LocationDeterminerTest() override { engine::SystemInfo::ScriptReachability(std::nullopt); }

  std::string Determine(LocationDeterminer& determiner) {
    engine::Task<std::string> task = determiner.DetermineUserLocation(Url(), 2);
    EXPECT_TRUE(loopback_.StepUntil(scenario_, [&task] { return task.IsCompleted(); }));
    // A lookup that never ends yields a text that is neither a country nor "Unknown", and Result
    // is not called on an unfinished task.
    return task.IsCompleted() ? task.Result() : "<none>";
  }
  std::string Url() { return loopback_.Settings()->LocationRequestUrl().value_or(""); }
  int Requests() { return loopback_.Bi().RequestCount(BiRoute::UserLookup); }

  // Members are built in this order, and loopback_ needs the folder's path, so folder_ must stay
  // above it.
  ScratchFolder folder_;
  engine::Scenario scenario_;
  BiLoopback loopback_{folder_.Path()};
  RecordingLogger logger_;
};

TEST_F(LocationDeterminerTest, AKnownCountryIsKeptUntilANewDeterminer) {
  loopback_.Bi().SetLocale("de_DE.UTF-8");
  LocationDeterminer determiner(logger_.Logger());
  EXPECT_EQ(Determine(determiner), "DE");
  EXPECT_EQ(Determine(determiner), "DE");
  EXPECT_EQ(Requests(), 1);
  // The "C" locale names no region, so the new answer is an empty text. Creating another
  // determiner makes the next lookup ask the server again; the older one then returns the new
  // answer without a third request.
  loopback_.Bi().SetLocale("C");
  LocationDeterminer another(logger_.Logger());
  EXPECT_EQ(Determine(another), "") << "the host names no region: an empty, known country";
  EXPECT_EQ(Determine(determiner), "") << "the country is shared";
  EXPECT_EQ(Requests(), 2);
  EXPECT_TRUE(logger_.Failures().empty());
}

TEST_F(LocationDeterminerTest, AnAnswerWithoutATextCountryOrAnErrorIsAFailedLookupAskedAgainLater) {
  // In order: no country field, a country that is a number, an array where an object is expected,
  // the text "Unknown", and an error status. Each gives "Unknown" and none is remembered, so five
  // calls make five requests.
  for (const services::BiRouteAnswer& answer :
       {services::BiRouteAnswer{.body = R"({"region":"DE"})"},
        services::BiRouteAnswer{.body = R"({"country":7})"}, services::BiRouteAnswer{.body = "[]"},
        services::BiRouteAnswer{.body = R"({"country":"Unknown"})"},
        services::BiRouteAnswer{.status = 500}}) {
    loopback_.Bi().QueueAnswer(BiRoute::UserLookup, answer);
  }
  LocationDeterminer determiner(logger_.Logger());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Determine(determiner), "Unknown") << i;
  }
  EXPECT_EQ(Requests(), 5);
  EXPECT_EQ(logger_.Failures().size(), 4u) << "an answer of \"Unknown\" is no failure";
  EXPECT_EQ(logger_.Messages().back(), "Location request was error");
  // The queued answers are used up, so the server answers from its locale again, and a good
  // country replaces the earlier failures.
  loopback_.Bi().SetLocale("pt_BR.UTF-8");
  EXPECT_EQ(Determine(determiner), "BR");
}

TEST_F(LocationDeterminerTest, AFailureWithNoNetworkIsNotLogged) {
  // With the server stopped both lookups fail alike, so only the scripted reachability differs.
  // The first failure leaves no message; the second, with a network reported, is logged once.
  loopback_.Host().Stop();
  LocationDeterminer determiner(logger_.Logger());
  engine::SystemInfo::ScriptReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Determine(determiner), "Unknown");
  EXPECT_TRUE(logger_.Messages().empty());
  engine::SystemInfo::ScriptReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Determine(determiner), "Unknown");
  EXPECT_EQ(logger_.Messages(), std::vector<std::string>{"Location request was error"});
  EXPECT_EQ(logger_.Failures().size(), 1u);
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
