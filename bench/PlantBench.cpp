// Cost of loading the shipped plant and battle-pass tables with their assets (target under 15 ms on one
// core), of one per-frame step of the plant state (target under 2 us), of one 512x512 frame of a shipped
// plant clip (target under 1 ms) and of one presented frame of the plant screen with its video playing
// (target under 8 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Scenario.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "engine/VideoFrame.h"
#include "engine/Widgets.h"
#include "plant/BattlePassRewardIcons.h"
#include "plant/PlantView.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsVideoManager.h"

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

void BM_PlantClipFrame(benchmark::State& state) {
  // The largest plant with its sun and rays: the most layers and pixels a plant frame fills.
  const engine::AssetOperation load = engine::Assets::Load("Plants/Videos/plant_12-7-Sunbathing");
  load.Wait();
  const std::shared_ptr<const engine::VideoClip> clip = engine::VideoClip::FromJson(*load.Json());
  double time = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::VideoFrame::Render(*clip, time).GetPixels32().data());
    time = time + 1.0 / 60 > clip->Length() ? 0 : time + 1.0 / 60;
  }
}
BENCHMARK(BM_PlantClipFrame)->Unit(benchmark::kMicrosecond);

void BM_PlantScreenFrame(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  engine::Log::SetEchoToStderr(false);
  {
    engine::Scenario scenario;
    auto presenter = engine::SdlPresenter::OpenOffscreen(540, 960);
    engine::Presenter::Use(presenter);
    LoadTables();
    plant::PlantsDataManager& data = plant::PlantsDataManager::Instance();
    data.Init();
    plant::PlantsVideoManager::Instance().Init();
    engine::Task<> loading = data.InitPlantsVideoClipAssetsAsync();
    scenario.Step(60);
    plant::PlantView& view =
        plant::PlantView::Build(engine::Widgets::CreateCanvas("Canvas").gameObject(), nullptr);
    view.Init();
    scenario.Step(10);
    if (!view.Objects().customVideoPlayer->Player().IsPlaying()) {
      state.SkipWithError("the plant video does not play");
      return;
    }
    for (auto _ : state) {
      scenario.Step();
    }
    engine::Presenter::Use(nullptr);
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_PlantScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
