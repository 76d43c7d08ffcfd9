// Cost of the screenshot probe's block average of a full 1080 × 1920 capture into its 6 × 8 grid. Target:
// under 5 ms median on one core.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/ScreenshotManager.h"
#include "engine/Texture2D.h"

namespace {

void BM_DownSampleAverage(benchmark::State& state) {
  engine::Texture2D capture(1080, 1920);
  std::uint32_t seed = 12345;
  for (engine::Color32& pixel : capture.Pixels32()) {
    seed = seed * 1664525U + 1013904223U;
    pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
             static_cast<std::uint8_t>(seed >> 8), 255};
  }
  for (auto _ : state) {
    engine::Texture2D grid = ScreenshotManager::DownSampleAverage(capture, 6, 8);
    benchmark::DoNotOptimize(grid.GetPixels32().data());
  }
}
BENCHMARK(BM_DownSampleAverage)->Unit(benchmark::kMillisecond);

}  // namespace
