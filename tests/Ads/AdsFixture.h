// One run of the ads over the scripted mediation client: a settings store, the shipped service-layer asset
// (with its pre-bidding switched as the test asks), remote values, the dispatcher, and the manager.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ads/AdsManager.h"
#include "Analytics/AnalyticsSources.h"
#include "core/MainThreadDispatcher.h"
#include "core/PreloadSystem.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/MaxSdk.h"
#include "services/ServiceCallLog.h"
#include "support/SentEvents.h"

namespace adstest {

// Units: one interstitial, one rewarded and one banner, all at floor 0; "game" paces at 60 s.
inline const char* kAdConfig =
    R"({"adUnitCeilings":[{"adUnit":"int-a","adType":3,"eCPMFloor":0},{"adUnit":"rv-a","adType":128,)"
    R"("eCPMFloor":0},{"adUnit":"ban-a","adType":4,"eCPMFloor":0}],)"
    R"("placementRules":[{"placement":"game","interval":60},{"placement":"short","interval":40},{"placement":"odd","interval":59.9}]})";

// The ad reports need the client's configuration.
class ClientSources final : public AnalyticsSources {
 public:
  const services::MaxSdkConfiguration* MediationConfiguration() override {
    return services::MaxSdk::GetSdkConfiguration();
  }
};

class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() { NewRun(); }
  ~AdsFixture() override {
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  // A new run against the same store, with the shipped asset changed by `asset` (JSON members).
  void NewRun(const nlohmann::json& asset = nlohmann::json::object()) {
    scenario_.reset();
    engine::Resources::ClearCache();
    nlohmann::json shipped = ReadShipped("resources/QuexvaneKVX.json");
    shipped.merge_patch(asset);
    folder_.Write("resources/QuexvaneKVX.json", shipped.dump());
    folder_.Write("resources/GameMode/GameModeSettings.json",
                  ReadShipped("resources/GameMode/GameModeSettings.json").dump());
    folder_.Write("resources/Localization/terms.csv", ReadText("resources/Localization/terms.csv"));
    engine::Paths::SetDataDir(folder_.Path());
    scenario_ = std::make_unique<engine::Scenario>();
    engine::Settings::Use(store_);
    QVSettings::ResetSettings();
    services::MaxSdk::UseTestMode();
    MainThreadDispatcher::Initialize();
    AnalyticsSources::Use(std::make_shared<ClientSources>());
  }

  // Remote configuration activated with these values over the ad configuration above.
  void Remote(std::map<std::string, std::string> values = {}) {
    values.emplace("andr_ad_config", kAdConfig);
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success, values}});
    PreloadSystem::InitializeFirebaseManagersSet(
        {[](engine::GameObject& managers) { managers.AddComponent<RCManager>(); }});
    ASSERT_TRUE(Run().RunUntil([] { return RCManager::IsFetched(); }, 60));
  }

  // The manager made by its start-up hook, initialised, with the client started and the first loads filled.
  AdsManager& Started(std::optional<bool> consent = std::nullopt) {
    AdsManager::InitAds();
    Run().Step();
    AdsManager* manager = AdsManager::Instance();
    EXPECT_NE(manager, nullptr);
    manager->Init(consent, "user");
    Run().RunFor(1.1);
    return *manager;
  }

  static std::vector<services::ServiceCall> Calls(std::string_view operation) {
    return services::ServiceCallLog::Instance().CallsOf("mediation", operation);
  }
  static std::size_t Sent(std::string_view event) { return testing_support::SentEventPayloads(event).size(); }

  engine::Scenario& Run() { return *scenario_; }
  engine::Settings& Store() { return *store_; }

 private:
  static std::string ReadText(const char* relative) {
    std::ifstream file(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static nlohmann::json ReadShipped(const char* relative) {
    return nlohmann::json::parse(ReadText(relative));
  }

  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> scenario_;
};

}  // namespace adstest
