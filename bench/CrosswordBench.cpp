// Speed of the circle-crossword data: a level's layout with the attempts the screen makes, on the shipped
// line with the most words, and a whole load of the largest language's word files followed by the first
// search for the parts of a seven-letter circle. Each reports its median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "Crossword/CrosswordBuilder.h"
#include "Crossword/WordsLogic.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "lang/Utf.h"

namespace {

// The circle game screen's default number of attempts.
constexpr int kAttempts = 130;
constexpr const char* kLanguages[] = {"ru", "en", "de", "id", "pt-BR"};

class CircleRun {
 public:
  CircleRun() {
    engine::Settings::Use(engine::Settings::InMemory());
    engine::Log::SetEchoToStderr(false);
    run_ = std::make_unique<engine::Scenario>();
    PlayedLevelsDataManager::Init();
    words_ = &engine::GameObject::Create("WordsLogic").AddComponent<WordsLogic>();
  }
  ~CircleRun() {
    run_.reset();
    engine::Settings::Use(nullptr);
    engine::Log::SetEchoToStderr(true);
  }
  // Loads the language's files (again, when they are loaded already); false when that failed.
  bool Load(const char* language) {
    engine::Localization::SetCurrentLanguageCode(language);
    engine::Coroutine loading =
        words_->StartCoroutine(WordsLogic::LoadCurrentLangDataCoroutine(false, true, false));
    return run_->RunUntil([&] { return !loading.IsRunning(); }, 10) && WordsLogic::GetLevelsCount() > 0;
  }

 private:
  std::unique_ptr<engine::Scenario> run_;
  WordsLogic* words_ = nullptr;
};

double Median(std::vector<double>& values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The layout of the shipped line with the most words (the most letters among those), in any language.
void BM_CrosswordLayout(benchmark::State& state) {
  CircleRun run;
  std::vector<std::u16string> most;
  std::size_t mostLetters = 0;
  for (const char* language : kLanguages) {
    if (!run.Load(language)) {
      state.SkipWithError("the circle words could not be loaded");
      return;
    }
    for (const auto* list : {&WordsLogic::levelsWords(), &WordsLogic::calendarWords()}) {
      for (const LevelWords& line : *list) {
        std::size_t letters = 0;
        for (const std::string& word : line.Main) {
          letters += lang::Utf::ToUtf16(word).size();
        }
        if (line.Main.size() > most.size() || (line.Main.size() == most.size() && letters > mostLetters)) {
          most.clear();
          for (const std::string& word : line.Main) {
            most.push_back(lang::Utf::ToUtf16(word));
          }
          mostLetters = letters;
        }
      }
    }
  }
  CrosswordBuilder& builder = engine::GameObject::Create("CrosswordBuilder").AddComponent<CrosswordBuilder>();
  std::vector<std::string> texts;
  for (const std::u16string& word : most) {
    texts.push_back(lang::Utf::ToUtf8(word));
  }
  const int32_t seed = CrosswordBuilder::WordsSeed(texts);
  std::vector<double> micros;
  for (auto _ : state) {
    // Every run starts from no recent shapes, so that each lays out the same level the same way.
    builder.SaveLastGeneratedCrosswordHashes({});
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(builder.GenerateLayout(most, seed, kAttempts, false, false));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["words"] = static_cast<double>(most.size());
  state.counters["median_us"] = Median(micros);
}
BENCHMARK(BM_CrosswordLayout)->Unit(benchmark::kMicrosecond);

// A load of the Russian files (the largest) and the first parts search of a seven-letter circle after it. The
// letter counts of the dictionary stay cached for the process, so the first load, which makes them, is
// reported apart.
void BM_CircleWordsLoadAndParts(benchmark::State& state) {
  CircleRun run;
  const auto first = std::chrono::steady_clock::now();
  if (!run.Load("ru")) {
    state.SkipWithError("the circle words could not be loaded");
    return;
  }
  state.counters["first_load_us"] =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - first).count();
  std::string circle;
  for (const LevelWords& line : WordsLogic::levelsWords()) {
    if (lang::Utf::ToUtf16(line.GameLetters).size() == 7) {
      circle = line.GameLetters;
      break;
    }
  }
  std::vector<double> micros;
  std::size_t parts = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.Load("ru");
    parts = WordsLogic::getPartsOfWord(circle).size();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["parts"] = static_cast<double>(parts);
  state.counters["median_us"] = Median(micros);
}
BENCHMARK(BM_CircleWordsLoadAndParts)->Unit(benchmark::kMillisecond);

}  // namespace
