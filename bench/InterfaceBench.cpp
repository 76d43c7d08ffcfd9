// Cost of an interface frame on a full 1080 × 1920 screen of about 200 elements (the sample screen plus a
// panel of word chips): presented by the software renderer at the default 540 × 960 window (target under
// 8 ms), and headless without presenting (target under 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/FrameHooks.h"
#include "engine/GridLayoutGroup.h"
#include "engine/InterfaceSample.h"
#include "engine/Presenter.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/SdlPresenter.h"
#include "engine/Widgets.h"
#include "engine/detail/InterfaceState.h"

namespace {

// The sample screen with a grid of 48 extra chips over its lower half; returns the number of graphics.
std::size_t BuildScreen(engine::Scenario& scenario) {
  engine::InterfaceSample::Register();
  scenario.Boot(engine::InterfaceSample::kSceneName);
  scenario.Step();
  engine::GameObject& canvas = *engine::GameObject::Find("Canvas");
  engine::Image& tray = engine::Widgets::CreatePanel(canvas, "Tray", engine::palette::kBoard);
  tray.rectTransform().Place({0.5F, 0}, {0, 40}, {1000, 560});
  auto& grid = tray.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.SetPadding(20);
  grid.SetCellSize({150, 70});
  grid.SetSpacing({8, 8});
  for (int i = 0; i < 48; ++i) {
    engine::Image& chip =
        engine::Widgets::CreatePanel(tray.gameObject(), "Chip", engine::palette::kChip, "pill");
    engine::Widgets::CreateText(chip.gameObject(), "Word", "СЛОВО " + std::to_string(i), {.fontSize = 30})
        .rectTransform()
        .Stretch();
  }
  scenario.Step();
  engine::detail::InterfaceSnapshot snapshot;
  engine::detail::TakeSnapshot(snapshot);
  return snapshot.graphics.size();
}

void BM_InterfaceFramePresented(benchmark::State& state) {
  engine::Scenario scenario;
  auto presenter = engine::SdlPresenter::OpenOffscreen(540, 960);
  engine::Presenter::Use(presenter);
  const std::size_t graphics = BuildScreen(scenario);
  for (auto _ : state) {
    scenario.Step();
  }
  state.counters["graphics"] = static_cast<double>(graphics);
}
BENCHMARK(BM_InterfaceFramePresented)->Unit(benchmark::kMillisecond);

void BM_InterfaceFrameHeadless(benchmark::State& state) {
  engine::Scenario scenario;
  const std::size_t graphics = BuildScreen(scenario);
  for (auto _ : state) {
    scenario.Step();
  }
  state.counters["graphics"] = static_cast<double>(graphics);
}
BENCHMARK(BM_InterfaceFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
