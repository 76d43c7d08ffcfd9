// Tests of the analytics component that start-up places on the persistent "FirebaseManagers" object.
#include "Analytics/FirebaseAnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "core/QV/DataManager.h"
#include "engine/Localization.h"
#include "engine/Log.h"

namespace {

using services::CallValue;
using Sink = AndroidIosFirebaseAnalyticsManager;

class FirebaseAnalyticsManagerTest : public analytics_test::AnalyticsTest {
 protected:
  // The user id, data version and import exception must be set before this call, because they are
  // reported during the frames stepped here or shortly after.
  void StartManagers() {
    engine::GameObject& managers = engine::GameObject::Create("FirebaseManagers");
    managers.AddComponent<FirebaseManagersParent>();
    managers.AddComponent<FirebaseAnalyticsManager>();
    scenario_.Step(3);
  }
  engine::LogCapture quiet_;
};

TEST_F(FirebaseAnalyticsManagerTest, StartingTurnsCollectionOnAndNamesTheUserToBothServices) {
  QV::DataManager::SetUserID("user-7");
  // Declared before the managers start, so that the messages logged during those first frames land
  // in it.
  engine::LogCapture capture;
  StartManagers();

  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Enabling data collection."));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Set user properties."));
  EXPECT_EQ(*Calls("firebase_analytics", "SetAnalyticsCollectionEnabled").at(0).Argument("enabled"),
            CallValue(true));
  EXPECT_EQ(*Calls("firebase_analytics", "SetUserId").at(0).Argument("id"), CallValue(std::string("user-7")));
  EXPECT_EQ(*Calls("appmetrica", "SetUserProfileID").at(0).Argument("id"), CallValue(std::string("user-7")));
}

TEST_F(FirebaseAnalyticsManagerTest, AppMetricaIsPingedEveryMinuteWithThePlayTime) {
  StartManagers();
  // Pings are due at 60 and 120 seconds. About 59 seconds must give none, and 62 more, about 121
  // in all, exactly two.
  scenario_.RunFor(59);
  EXPECT_TRUE(AppMetricaEvents().empty());
  scenario_.RunFor(62);
  auto pings = AppMetricaEvents();
  ASSERT_EQ(Names(pings), (std::vector<std::string>{"play_time", "play_time"}));
  // rfind with position 0 tests for a prefix. The fraction after "60." depends on the frame that
  // reached the minute, so it is left open.
  EXPECT_EQ(pings[0].payload.rfind(R"({"since_startup":60.)", 0), 0u) << pings[0].payload;
  EXPECT_NE(pings[0].payload.find(R"(,"days_since_first_open":0})"), std::string::npos) << pings[0].payload;
}

TEST_F(FirebaseAnalyticsManagerTest, AnImportedDataVersionIsReportedOnceShortlyAfterStart) {
  Sink::SetInitialDataVersion("3.2");
  Sink::SetImportDataException("bad file");
  StartManagers();
  scenario_.Step(2);

  auto property = Calls("firebase_analytics", "SetUserProperty").at(0);
  EXPECT_EQ(*property.Argument("value"), CallValue(std::string("3.2")));
  // Index 0 is the version event, because only five frames have run and the first ping is a minute
  // away.
  EXPECT_EQ(AppMetricaEvents().at(0).payload, R"({"initial_version":"3.2"})");
  const std::string lang = engine::Localization::CurrentLanguageCode();
  // The names are built from the current language: with "en" they would be "init_lang_en" and
  // "init_en_3.2".
  EXPECT_EQ(Names(FirebaseEvents()),
            (std::vector<std::string>{"init_lang_" + lang, "init_" + lang + "_3.2", "exception"}));
  EXPECT_EQ(*FirebaseEvents().at(0).Argument(""), CallValue(int64_t{-1}));
  EXPECT_EQ(*FirebaseEvents().at(2).Argument("android_data_import"), CallValue(std::string("0_bad file")));
}

}  // namespace
