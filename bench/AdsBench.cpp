// Cost of one frame of the ads manager over the simulated network with every unit loaded and the banner
// shown (target under 20 us).
#include <benchmark/benchmark.h>

#include <memory>

#include "Ads/AdsManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/PreloadSystem.h"
#include "core/RCManager.h"
#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/MaxSdk.h"

namespace {

void BM_AdsManagerFrameAllLoaded(benchmark::State& state) {
  std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
  engine::Scenario scenario;
  engine::Settings::Use(store);
  services::MaxSdk::UseTestMode();
  MainThreadDispatcher::Initialize();
  // The script holds one successful fetch whose JSON names three units, "i", "r" and "b", each
  // with a floor of 0.
  services::FirebaseRemoteConfig::Script(
      {{services::FirebaseRemoteConfig::FetchOutcome::Success,
        {{"andr_ad_config",
          R"({"adUnitCeilings":[{"adUnit":"i","adType":3,"eCPMFloor":0},)"
          R"({"adUnit":"r","adType":128,"eCPMFloor":0},{"adUnit":"b","adType":4,"eCPMFloor":0}]})"}}}});
  PreloadSystem::InitializeFirebaseManagersSet(
      {[](engine::GameObject& managers) { managers.AddComponent<RCManager>(); }});
  scenario.RunUntil([] { return RCManager::IsFetched(); }, 60);
  AdsManager::InitAds();
  scenario.Step();
  AdsManager& manager = *AdsManager::Instance();
  manager.Init(std::nullopt, "user");
  scenario.RunFor(1.5);
  manager.ShowBanner();
  if (!manager.CanShow(AdType::INTERSTITIAL, "game") || !manager.CanShow(AdType::REWARDED_VIDEO, "shop")) {
    // No return is needed here: a skipped state makes the loop below run zero times, and the
    // settings store is still withdrawn at the end.
    state.SkipWithError("the units did not load");
  }
  for (auto _ : state) {
    scenario.Step();
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_AdsManagerFrameAllLoaded);

}  // namespace
