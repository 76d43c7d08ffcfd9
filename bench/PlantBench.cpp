// Cost of loading the shipped plant and battle-pass tables with their assets (target under 15 ms on one
// core) and of one per-frame step of the plant state (target under 2 us).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "plant/BattlePassRewardIcons.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace {

plant::PlantsConfigManager& LoadTables() {
  plant::BattlePassRewardIcons::Register();
  plant::PlantsConfigManager& manager =
      engine::GameObject::Create("PlantsConfigManager").AddComponent<plant::PlantsConfigManager>();
  manager.InitAsync();
  return manager;
}

void BM_PlantsConfigLoadShippedTables(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  for (auto _ : state) {
    state.PauseTiming();
    // A new run each time, so every sprite and render texture is read again.
    auto scenario = std::make_unique<engine::Scenario>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadTables().IsInitialized());
    state.PauseTiming();
    scenario.reset();
    state.ResumeTiming();
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_PlantsConfigLoadShippedTables)->Unit(benchmark::kMillisecond);

void BM_PlantsDataManagerUpdate(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  {
    engine::Scenario scenario;
    LoadTables();
    plant::PlantsDataManager& data = plant::PlantsDataManager::Instance();
    data.Init();
    data.Update();  // the first frame's booster reset
    for (auto _ : state) {
      data.Update();
    }
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_PlantsDataManagerUpdate);

}  // namespace
