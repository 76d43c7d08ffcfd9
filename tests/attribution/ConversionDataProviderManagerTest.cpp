// Tests of the attribution manager: host switches and logs, the target table, the referrer wait and the
// applied values reaching both analytics services.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AttributionFixture.h"
#include "attribution/ConversionDataProviderManager.h"
#include "attribution/QuexvaneConversionDataHost.h"
#include "core/FirebaseManagersParent.h"
#include "engine/GameObject.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/InstallReferrer.h"

namespace {

using Manager = ConversionDataProviderManager;
using Orvalle::ConversionDataProvider::Runtime::TargetMediaSources;

// Drives the static attribution manager through a fake host that supplies the switches and the
// remote config and records what is sent. A test registers the host, delivers AppsFlyer data or
// fires the stored activation handler, steps the scenario and reads the recorded lists. The last
// test uses the real host instead and follows two properties into both analytics services.
class FakeHost : public IConversionDataHost {
 public:
  bool IsEnabled() const override { return enabled; }
  bool EnableLogs() const override { return logs; }
  // A key that was never set reads as empty text.
  std::string GetRemoteConfigString(std::string_view key) const override {
    const auto found = remote.find(std::string(key));
    return found != remote.end() ? found->second : "";
  }
  // Keeps the latest handler only. While it is empty nobody has subscribed, which is what the
  // disabled-host test looks for.
  void SubscribeRemoteConfigActivated(RemoteConfigActivated handler) override {
    activated = std::move(handler);
  }
  // Written as "name=value"; an absent value and an empty one look the same here, both as
  // "campaign=".
  void SetUserProperty(std::string_view key, const std::optional<std::string>& value) override {
    properties.push_back(std::string(key) + "=" + value.value_or(""));
  }
  void SendEvent(std::string_view eventName, const AnalyticParameters&) override {
    events.emplace_back(eventName);
  }
  void FetchRemoteConfig() override { ++fetches; }
  std::string_view Name() const override { return "FakeHost"; }

  // Needs a subscription first: calling an empty std::function throws std::bad_function_call.
  void Activate() { activated(lang::DateTime::FromUnixSeconds(0), true); }

  bool enabled = true;
  bool logs = true;
  std::map<std::string, std::string> remote;
  RemoteConfigActivated activated;
  std::vector<std::string> properties;
  std::vector<std::string> events;
  int fetches = 0;
};

// The base fixture puts a new in-memory settings store in place before the host is made, so a test
// can save values before it calls Register.
class ConversionDataManagerTest : public attribution_test::AttributionTest {
 protected:
  void Register() { Manager::RegisterHost(host_); }
  // Scripts a successful answer of the store. The tests call it before Register, so the answer is
  // ready whenever the manager asks.
  void UseReferrer(std::string referrer) {
    services::InstallReferrerClient::Script script;
    script.responseCode = services::InstallReferrerClient::OK;
    script.referrer = std::move(referrer);
    services::InstallReferrerClient::UseScript(script);
  }
  static bool HasLineWith(const engine::LogCapture& capture, std::string_view text) {
    for (const engine::LogLine& line : capture.Lines()) {
      if (line.text.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // Shared with the manager, so a change a test makes to the switches or the remote values is seen
  // through the same object.
  std::shared_ptr<FakeHost> host_ = std::make_shared<FakeHost>();
};

TEST_F(ConversionDataManagerTest, WithLogsOffNoAttributionLineIsWrittenAtAll) {
  // Switched off before Register, with the capture opened before it too, so that lines of the
  // registration itself also count.
  host_->logs = false;
  UseReferrer("utm_source=net");
  engine::LogCapture capture;
  Register();
  scenario_.Step(2);
  host_->Activate();
  Manager::OnAppsFlyerConversionDataSuccess(std::string(R"({"media_source":"net","campaign":"c"})"));
  Manager::OnAppsFlyerConversionDataFailure(std::string("timeout"));
  scenario_.Step(2);
  // Guards against an empty pass: with no work done there would be no lines either.
  EXPECT_FALSE(host_->properties.empty()) << "the work itself goes on";
  EXPECT_FALSE(HasLineWith(capture, "[ConversionData]"));
}

TEST_F(ConversionDataManagerTest, ADisabledHostBuildsNothingAndAsksNothing) {
  host_->enabled = false;
  UseReferrer("utm_source=net");
  Register();
  // Asks for the start explicitly as well as by registering, since neither way may build anything
  // while the host is disabled.
  Manager::Initialize();
  Manager::OnAppsFlyerConversionDataSuccess(std::string(R"({"media_source":"net"})"));
  scenario_.Step(3);
  EXPECT_FALSE(host_->activated) << "no subscription";
  EXPECT_TRUE(Calls("android_install_referrer").empty());
  EXPECT_TRUE(host_->properties.empty());
  EXPECT_TRUE(host_->events.empty());
  EXPECT_EQ(Manager::AppliedMediaSource(), "");
}

TEST_F(ConversionDataManagerTest, TheTargetTableKeepsNamedEntriesOnePerSearchTextInFirstPlace) {
  Register();
  struct Case {
    const char* text;
    TargetMediaSources table;
  };
  // In the first case an empty name, a blank search text and a missing name each drop their entry,
  // leaving only "abc". In the second, "ABC" meets "abc" without regard to case: the entry keeps
  // its first place and spelling but takes the later name, giving {"abc", "Two"} before {"q",
  // "Q"}. Member names are matched without regard to case too. Blank, cut-off or wrongly shaped
  // text gives an empty table.
  const Case cases[] = {
      {R"({"Sources":[{"SearchValue":"abc","AnalyticsName":"Net"},{"SearchValue":"x","AnalyticsName":""},)"
       R"({"SearchValue":" ","AnalyticsName":"Blank"},{"SearchValue":"y"}]})",
       {{"abc", "Net"}}},
      {R"({"Sources":[{"SearchValue":"abc","AnalyticsName":"One"},{"SearchValue":"q","AnalyticsName":"Q"},)"
       R"({"searchValue":"ABC","analyticsName":"Two"}]})",
       {{"abc", "Two"}, {"q", "Q"}}},
      {"   ", {}},
      {R"({"Other":[]})", {}},
      {R"({"Sources":[{"SearchValue":"abc",)", {}},
      {R"({"Sources":"abc"})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    host_->remote["af_media_source_config"] = c.text;
    EXPECT_EQ(Manager::GetTargetMediaSources(), c.table);
  }
  engine::LogCapture capture;
  // Unreadable config gives an empty table but is not silent: it must leave a warning.
  host_->remote["af_media_source_config"] = "{broken";
  Manager::GetTargetMediaSources();
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Warning, "[ConversionData] Failed to parse remote config: "));
}

TEST_F(ConversionDataManagerTest, ActivationsDuringAWaitShareItAndTheReferrerIsHandledAfterAtMost15Seconds) {
  services::InstallReferrerClient::UseScript({});  // the store never answers with a referrer
  engine::LogCapture capture;
  Register();
  host_->Activate();
  scenario_.RunFor(3);
  host_->Activate();
  EXPECT_TRUE(capture.Contains("WaitForInstallReferrerThenHandleRemoteConfig: already in progress"));
  // 3 + 11.5 = 14.5 seconds since the first activation, just inside the 15-second limit, so
  // nothing may be handled yet. The second activation at 3 seconds must not have restarted the
  // count.
  scenario_.RunFor(11.5);
  EXPECT_FALSE(
      capture.Contains("WaitForInstallReferrerThenHandleRemoteConfig: done, handling remote config"));
  // Now at 15.5 seconds. The wait has ended without a referrer, and the handling runs all the same
  // and reports the empty one.
  scenario_.RunFor(1);
  EXPECT_TRUE(capture.Contains("install_referrer: mediaSourceError: empty referrer"));
  int starts = 0;
  for (const engine::LogLine& line : capture.Lines()) {
    starts +=
        line.text.find("WaitForInstallReferrerThenHandleRemoteConfig: start") != std::string::npos ? 1 : 0;
  }
  // Two activations, one start line: the second joined the wait that was running.
  EXPECT_EQ(starts, 1);
}

TEST_F(ConversionDataManagerTest, ASavedReferrerIsHandledAtTheActivationItself) {
  // Saved before Register, so the manager finds a referrer from an earlier run. "pid" gives the
  // media source and "c" the campaign.
  engine::Settings::Current().SetString(Manager::InstallReferrerPrefsKey, "pid=net&c=fall");
  Register();
  scenario_.Step(2);
  // No frame is stepped after this, so the properties below must be written within the activation
  // call itself.
  host_->Activate();
  EXPECT_EQ(host_->properties, (std::vector<std::string>{"media_source=net", "campaign=fall"}))
      << "no 0.5 s wait before the first look";
  EXPECT_EQ(host_->events, std::vector<std::string>{"install_referrer_info"});
  EXPECT_EQ(host_->fetches, 1);
  EXPECT_EQ(Manager::AppliedCampaign(), "fall");
}

TEST_F(ConversionDataManagerTest, AnUnchangedValueWritesNothingAndInstallTimeIsAlwaysSentAgain) {
  Register();
  Manager::OnAppsFlyerConversionDataSuccess(std::string(R"({"media_source":"net","install_time":"t1"})"));
  scenario_.Step(2);
  EXPECT_EQ(host_->properties, (std::vector<std::string>{"media_source=net", "install_time=t1"}));
  // The media source equals the applied one and the null campaign has nothing to apply, so only
  // the install time is added to the list.
  Manager::OnAppsFlyerConversionDataSuccess(
      std::string(R"({"media_source":"net","install_time":"t1","campaign":null})"));
  scenario_.Step(2);
  EXPECT_EQ(host_->properties,
            (std::vector<std::string>{"media_source=net", "install_time=t1", "install_time=t1"}));
  EXPECT_EQ(Manager::AppliedInstallTime(), "t1");
  // The applied value must also be in the settings store, not only in the manager's memory.
  EXPECT_EQ(engine::Settings::Current().GetString("qv_conversion_data_applied_media_source"), "net");
}

class QuexvaneHostTest : public attribution_test::AttributionTest {};

TEST_F(QuexvaneHostTest, PropertiesReachFirebaseAndAppMetricaAndTheSwitchesComeFromTheAsset) {
  WriteSettingsAsset(R"({"_useConversionDataProvider": true, "_conversionDataEnableLogs": false})");
  {
    engine::LogCapture quiet;
    engine::GameObject::Create("FirebaseManagers").AddComponent<FirebaseManagersParent>();
    // Waits for the dependency check to have an answer before the host is used; without one the
    // rest of the test does not run.
    ASSERT_TRUE(
        scenario_.RunUntil([] { return FirebaseManagersParent::DependencyStatus().has_value(); }, 10));
  }
  QuexvaneConversionDataHost host;
  EXPECT_TRUE(host.IsEnabled());
  EXPECT_FALSE(host.EnableLogs());
  host.SetUserProperty("media_source", std::string("net"));
  host.SetUserProperty("campaign", std::nullopt);
  scenario_.Step();
  auto firebase = Calls("firebase_analytics", "SetUserProperty");
  ASSERT_EQ(firebase.size(), 2u);
  auto profiles = Calls("appmetrica", "ReportUserProfile");
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(Text(profiles[0], "media_source"), "net");
  EXPECT_EQ(Text(profiles[1], "campaign"), "");
}

}  // namespace
