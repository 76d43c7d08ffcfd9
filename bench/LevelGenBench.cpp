// Speed of level generation: one board layout per side, beside the generator it replaced, and loading the
// Russian word files into the store.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "GameLogic/Generator.h"
#include "GameLogic/oracle/Generator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "lang/Random.h"

namespace {

// One whole search (GenerateRows) per iteration, each with the next of 1000 seeds, with the limits the level
// managers use for the side; reports the median over the generations besides the mean.
template <class Generate>
void TimeSearches(benchmark::State& state, Generate generate) {
  const int side = static_cast<int>(state.range(0));
  const LevelDescriptor descriptor(side, WordSizeLimits(3, std::min(side + 2, 12)), 2, 0);
  std::vector<double> micros;
  int32_t seed = 0;
  for (auto _ : state) {
    lang::Random random(1000003 * (seed++ % 1000));
    const auto start = std::chrono::steady_clock::now();
    generate(descriptor, random);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}

void BM_GenerateRows(benchmark::State& state) {
  TimeSearches(state, [](const LevelDescriptor& descriptor, lang::Random& random) {
    GeneratorTries tries;
    benchmark::DoNotOptimize(Generator::GenerateRows(descriptor, 0, random, tries));
  });
}
BENCHMARK(BM_GenerateRows)->DenseRange(3, 12)->Unit(benchmark::kMicrosecond);

// The implementation the generator replaced, on the same seeds: the before of every comparison.
void BM_GenerateRowsOracle(benchmark::State& state) {
  TimeSearches(state, [](const LevelDescriptor& descriptor, lang::Random& random) {
    generator_oracle::GeneratorTries tries;
    benchmark::DoNotOptimize(generator_oracle::Generator::GenerateRows(descriptor, 0, random, tries));
  });
}
BENCHMARK(BM_GenerateRowsOracle)->DenseRange(3, 12)->Unit(benchmark::kMicrosecond);

class Loader : public engine::Component {};

// The loading sequence's step: clear the store, then read, unscramble and merge both Russian word files.
void BM_LoadRussianWords(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  {
    engine::Scenario run;
    if (!engine::Localization::SetCurrentLanguageCode("ru")) {
      state.SkipWithError("the terms table has no ru column");
      return;
    }
    Loader& loader = engine::GameObject::Create("Loader").AddComponent<Loader>();
    for (auto _ : state) {
      WordsParser parser;
      engine::Coroutine loading = loader.StartCoroutine(parser.LoadWords());
      run.RunUntil([&] { return !loading.IsRunning(); }, 10);
    }
    state.counters["dictionary"] = WordsDataManager::Instance().Contains("дом") ? 1 : 0;
  }
  engine::Settings::Use(nullptr);
}
BENCHMARK(BM_LoadRussianWords)->Unit(benchmark::kMillisecond);

}  // namespace
