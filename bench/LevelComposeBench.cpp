// Speed of level composition with the Russian words: a whole regular level per side (manager, board, words,
// statistics, report), the memory of a long session of levels, and one board-side recommendation of the AI
// level manager's model.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "GameLogic/LevelComposer.h"
#include "GameLogic/LevelManagerAIv1.h"
#include "core/FirebaseManagersParent.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

constexpr int kLevels = 500;

class Loader : public engine::Component {};

// A run with the Russian words loaded and the packs built, as after the loading sequence.
class RussianRun {
 public:
  RussianRun() {
    engine::Settings::Use(engine::Settings::InMemory());
    engine::Log::SetEchoToStderr(false);
    run_ = std::make_unique<engine::Scenario>();
    ok_ = engine::Localization::SetCurrentLanguageCode("ru");
    Loader& loader = engine::GameObject::Create("Loader").AddComponent<Loader>();
    WordsParser parser;
    engine::Coroutine loading = loader.StartCoroutine(parser.LoadWords());
    ok_ = ok_ && run_->RunUntil([&] { return !loading.IsRunning(); }, 10) &&
          WordsDataManager::Instance().ContainsWordsForAmount(12);
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
  }
  ~RussianRun() {
    run_.reset();
    engine::Settings::Use(nullptr);
    engine::Log::SetEchoToStderr(true);
  }
  bool Ok() const { return ok_; }
  bool RunUntil(const std::function<bool()>& done) { return run_->RunUntil(done, 10); }

 private:
  std::unique_ptr<engine::Scenario> run_;
  bool ok_ = false;
};

// ComposeLevelData through the explicit manager, whose entries pin the side and give each of kLevels levels
// its own seeds; words of 3 to side + 2 letters (at most 12), as the static rows have. Reports the median.
void BM_ComposeLevel(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  RussianRun run;
  if (!run.Ok()) {
    state.SkipWithError("the Russian words could not be loaded");
    return;
  }
  std::string entries;
  for (int level = 1; level <= kLevels; ++level) {
    entries += std::to_string(level) + "=" + std::to_string(level * 7919) + "," +
               std::to_string(level * 104729) + "," + std::to_string(side) + ",3," +
               std::to_string(std::min(side + 2, 12)) + ",0,2;";
  }
  services::FirebaseRemoteConfig::SetDefaultsAsync({{"explicit_level_data", entries}});
  engine::Settings::Current().SetString("level_manager_id", "elm1");
  std::vector<double> micros;
  int level = 0;
  for (auto _ : state) {
    PacksDataManager::SetPackProgress("ru_000001", level++ % kLevels, true);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LevelComposer::ComposeLevelData("ru_000001"));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(BM_ComposeLevel)->DenseRange(3, 10)->Unit(benchmark::kMicrosecond);

// Resident memory of this process, in bytes.
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::stod(line.substr(6)) * 1024;
    }
  }
  return 0;
}

// A long session in one process: 5,000 levels of the first pack composed with the default manager, each
// level's statistics built and its events sent as the step to the next level does. The played-level store
// is left out: it keeps every record by design. Reports the resident memory the last nine tenths of the
// levels added, after the first tenth has warmed every cache up.
void BM_SessionOfLevels(benchmark::State& state) {
  RussianRun run;
  if (!run.Ok()) {
    state.SkipWithError("the Russian words could not be loaded");
    return;
  }
  // As in the program: the service calls go to a log file, and the Firebase check has answered.
  const std::filesystem::path log = std::filesystem::temp_directory_path() / "tamberlyn_session_bench.log";
  services::ServiceCallLog::Instance().SetFile(log);
  engine::GameObject::Create("FirebaseManagers").AddComponent<FirebaseManagersParent>();
  if (!run.RunUntil([] { return FirebaseManagersParent::DependencyStatus().has_value(); })) {
    state.SkipWithError("the Firebase check never answered");
    return;
  }
  const int levels = static_cast<int>(state.range(0));
  double warm = 0;
  for (auto _ : state) {
    for (int level = 0; level < levels; ++level) {
      if (level == levels / 10) {
        malloc_trim(0);
        warm = ResidentBytes();
      }
      PacksDataManager::SetPackProgress("ru_000001", level, true);
      LevelData composed = LevelComposer::ComposeLevelData("ru_000001");
      composed.Analytic().Build();
      composed.Analytic().Send();
    }
  }
  // Freed memory the allocator still holds is handed back first: what is left is what the session keeps.
  malloc_trim(0);
  state.counters["growth_MiB"] = (ResidentBytes() - warm) / (1024 * 1024);
  services::ServiceCallLog::Instance().SetFile({});
  std::filesystem::remove(log);
}
BENCHMARK(BM_SessionOfLevels)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One GetRecommendation of the shipped model: the seventeen inputs, the run, the rounding and the log line.
void BM_ModelRecommendation(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  LevelManagerAIv1 manager;
  const std::vector<int> sides = {6, 5, 6, 7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        manager.GetRecommendation("ru", false, 9, 0, 0, 11, 0, 17, 1369, 5.4444447f, 62, 106, 106, sides));
  }
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_ModelRecommendation);

// The runtime alone: one Execute of the shipped model on prepared inputs and the read of its output.
void BM_ModelExecute(benchmark::State& state) {
  std::shared_ptr<const engine::InferenceModel> model = engine::InferenceModel::Load("Model/model_v1");
  engine::InferenceWorker worker(model);
  engine::InferenceWorker::Inputs inputs;
  for (const engine::InferenceModel::Input& input : model->Inputs()) {
    inputs.emplace(input.name, engine::InferenceTensor(3));
  }
  for (auto _ : state) {
    worker.Execute(inputs);
    benchmark::DoNotOptimize(worker.PeekOutputFirst());
  }
}
BENCHMARK(BM_ModelExecute);

}  // namespace
