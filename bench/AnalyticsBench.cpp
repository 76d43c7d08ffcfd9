// Cost of the analytics work done every frame or every ad: one frame of the frame counter (target under
// 50 ns, no allocation) and an ad revenue with the completion of its level over 64 stored levels, with the
// state written to a settings file (target under 200 us).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "Analytics/FpsAnalytic.h"
#include "Analytics/RevenueLevelEventsManager.h"
#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the benchmark program, so a benchmark can report its own. g++ sees the inlined
// malloc behind the replaced new and warns at free, which is the matching release here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

namespace fs = std::filesystem;

void BM_FpsAnalyticFrame(benchmark::State& state) {
  engine::Scenario scenario;
  auto& fps = engine::GameObject::Create("Host").AddComponent<FpsAnalytic>();
  fps.StartTrackMeta(true);
  scenario.Step(FpsAnalytic::FirstFramesForSkip);
  const long before = allocations.load();
  for (auto _ : state) {
    fps.Update();
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
  benchmark::DoNotOptimize(fps.GetCurrentAverageFps());
}
BENCHMARK(BM_FpsAnalyticFrame);

void BM_RevenueAndLevelCompleted(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("tamberlyn-bench-revenue-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    engine::Scenario scenario;
    engine::Settings::Use(engine::Settings::Open(folder / "settings.sqlite"));
    RevenueLevelEventsManager::ApplyConfigJson(
        R"({"Version":1,"RevenueLevelEvents":[{"Id":"ten","LevelStart":0,"LevelsInterval":10,)"
        R"("Analytics":[{"Destination":"Firebase","PositiveRevenueEventName":"revenue_10"}]}]})");
    int level = 0;
    for (; level < RevenueLevelEventsManager::MinStoredLevels; ++level) {
      RevenueLevelEventsManager::OnAdRevenue(0.01, level, "en");
    }
    for (auto _ : state) {
      RevenueLevelEventsManager::OnAdRevenue(0.01, level, "en");
      RevenueLevelEventsManager::OnLevelCompleted(level, "en");
      ++level;
    }
    engine::Settings::Use(nullptr);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_RevenueAndLevelCompleted)->Unit(benchmark::kMicrosecond);

}  // namespace
