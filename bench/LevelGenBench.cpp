// Speed of level generation: one board layout per side, beside the generator it replaced, and loading the
// Russian word files into the store.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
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

// Resident and peak resident memory of this process, in bytes.
std::pair<double, double> Memory() {
  std::ifstream status("/proc/self/status");
  double resident = 0;
  double peak = 0;
  for (std::string line; std::getline(status, line);) {
    for (auto [name, value] : {std::pair{"VmRSS:", &resident}, std::pair{"VmHWM:", &peak}}) {
      if (line.rfind(name, 0) == 0) {
        *value = std::stod(line.substr(std::string(name).size())) * 1024;
      }
    }
  }
  return {resident, peak};
}

// The same step as the first load of a fresh process, which is what a player waits for: each iteration forks
// a child that sets up a run and loads the files once. Reports the wall time (as the iteration's time), the
// CPU time of all the child's threads, and the peak memory the load added over what it keeps (after the
// freed memory is handed back, as the loading sequence does).
void BM_FirstLoadRussianWords(benchmark::State& state) {
  struct Figures {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double kept = 0;
    double peak = 0;
    bool ok = false;
  };
  double cpu = 0;
  double peakOverKept = 0;
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      Figures figures;
      engine::Settings::Use(engine::Settings::InMemory());
      {
        engine::Scenario run;
        figures.ok = engine::Localization::SetCurrentLanguageCode("ru");
        Loader& loader = engine::GameObject::Create("Loader").AddComponent<Loader>();
        // The peak counts from here: writing 5 resets it to the current resident size.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = Memory().first;
        timespec cpuStart{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
        const auto start = std::chrono::steady_clock::now();
        WordsParser parser;
        engine::Coroutine loading = loader.StartCoroutine(parser.LoadWords());
        run.RunUntil([&] { return !loading.IsRunning(); }, 10);
        figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        timespec cpuEnd{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
        figures.cpuSeconds = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) +
                             static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) * 1e-9;
        malloc_trim(0);
        const auto [resident, peak] = Memory();
        figures.kept = resident - before;
        figures.peak = peak - before;
        figures.ok = figures.ok && WordsDataManager::Instance().Contains("дом");
      }
      const ssize_t written = write(pipeEnds[1], &figures, sizeof(figures));
      _exit(written == static_cast<ssize_t>(sizeof(figures)) ? 0 : 1);
    }
    close(pipeEnds[1]);
    Figures figures;
    const bool read = ::read(pipeEnds[0], &figures, sizeof(figures)) == static_cast<ssize_t>(sizeof(figures));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    if (!read || !figures.ok) {
      state.SkipWithError("the child could not load the Russian words");
      return;
    }
    state.SetIterationTime(figures.wallSeconds);
    cpu += figures.cpuSeconds;
    peakOverKept = std::max(peakOverKept, figures.kept > 0 ? figures.peak / figures.kept : 0);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
  state.counters["peak_over_kept"] = peakOverKept;
}
BENCHMARK(BM_FirstLoadRussianWords)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
