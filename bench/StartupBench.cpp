// Cost of the cold start, from a new run to the main scene, word lists and packs included. The virtual clock
// removes the fixed waits (the polls, the splash delay) and the benchmark's busy second reads a clock that
// moves 1 ms per read; what remains is the work itself. Target: under 300 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "core/PerformanceManager.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"

namespace {

bool MainSceneOnly() {
  const std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
  return scenes.size() == 1 && scenes[0]->Name() == "MainScene";
}

// The interface languages by the size of their word lists: the largest and a small one.
const char* const kLanguages[] = {"ru", "en"};

void BM_ColdStartToMainScene(benchmark::State& state) {
  const char* language = kLanguages[state.range(0)];
  state.SetLabel(language);
  engine::LogCapture quiet;
  for (auto _ : state) {
    engine::Settings::Use(engine::Settings::InMemory());
    engine::Scenario scenario;
    engine::Http::UseTransport(std::make_shared<engine::HttpRouteTable>());
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success, {}}});
    PerformanceManager::SetUtcTicksSource(
        [ticks = std::int64_t{0}]() mutable { return ticks += PerformanceManager::TicksPerSecond / 1000; });
    engine::Localization::SetCurrentLanguageCode(language);
    app::RegisterStartup();
    scenario.Boot(app::kFirstScene);
    if (!scenario.RunUntil(MainSceneOnly, 600)) {
      state.SkipWithError("the cold start did not reach the main scene");
      break;
    }
    quiet.Clear();
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_ColdStartToMainScene)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
