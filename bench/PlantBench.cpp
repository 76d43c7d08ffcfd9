// Cost of loading the shipped plant and battle-pass tables with their assets (target under 15 ms on one
// core), of one per-frame step of the plant state (target under 2 us), of one 512x512 frame of a shipped
// plant clip (target under 1 ms), of one presented frame of the plant screen with its video playing
// (target under 8 ms) and of one presented frame of the collection with all twelve cards playing (target
// under 10 ms).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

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
#include "plant/PlantCollectionPopup.h"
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

// Presented frames of a plant run at 540 × 960, one per iteration: `prepare` builds the screen once the
// tables and the start-up clips are in, and names what is wrong with it (empty when nothing is).
void MeasurePresentedFrames(benchmark::State& state,
                            const std::function<std::string(engine::Scenario&)>& prepare) {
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
    const std::string fault = prepare(scenario);
    if (!fault.empty()) {
      state.SkipWithError(fault.c_str());
    } else {
      for (auto _ : state) {
        scenario.Step();
      }
    }
    engine::Presenter::Use(nullptr);
  }
  engine::Settings::Use(nullptr);
}

void BM_PlantScreenFrame(benchmark::State& state) {
  MeasurePresentedFrames(state, [](engine::Scenario& scenario) -> std::string {
    plant::PlantView& view =
        plant::PlantView::Build(engine::Widgets::CreateCanvas("Canvas").gameObject(), nullptr);
    view.Init();
    scenario.Step(10);
    return view.Objects().customVideoPlayer->Player().IsPlaying() ? "" : "the plant video does not play";
  });
}
BENCHMARK(BM_PlantScreenFrame)->Unit(benchmark::kMillisecond);

void BM_PlantCollectionFrame(benchmark::State& state) {
  MeasurePresentedFrames(state, [](engine::Scenario& scenario) -> std::string {
    plant::PlantsDataManager& data = plant::PlantsDataManager::Instance();
    for (plant::Plant* plant : data.GetPlantsAll()) {
      data.UnlockPlant(plant->Id);
    }
    scenario.Step(400);
    engine::Widgets::CreateCanvas("Canvas");
    plant::PlantCollectionPopup::Show();
    scenario.RunFor(2.0);
    const plant::PlantCollectionPopup* popup = plant::PlantCollectionPopup::Instance();
    if (popup == nullptr) {
      return "the collection does not open";
    }
    int playing = 0;
    for (const auto& card : popup->PlantCardProgressViews()) {
      playing += card->CardView().PlantVideoPlayer().IsPlaying() ? 1 : 0;
    }
    return playing == 12 ? "" : "not all twelve cards play";
  });
}
BENCHMARK(BM_PlantCollectionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
