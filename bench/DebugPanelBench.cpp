// Cost of the developer tools: a frame presented by the software renderer at 540 × 960 with the debug panel
// open over a menu-sized interface, and solving a hundred levels unseen for a new player.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Analytics/PlayedLevelsDataManager.h"
#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "debug/DebugPanelOptions.h"
#include "engine/Component.h"
#include "engine/DebugPanel.h"
#include "engine/DebugPanelView.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Scenario.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Times a drawn frame with the debug panel open, and the SolveLevels option on a fresh player.
// Both benchmarks use an in-memory settings store and silence the log echo. Their scenario lives
// in an inner block, so it is destroyed before the store is withdrawn. The empty component here
// only gives the word-loading coroutine an object to run on.
class WordsLoader : public engine::Component {};

void BM_DebugPanelOpenFrame(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  engine::Log::SetEchoToStderr(false);
  {
    engine::Scenario scenario;
    auto presenter = engine::SdlPresenter::OpenOffscreen(540, 960);
    engine::Presenter::Use(presenter);
    engine::DebugPanel::AddOptions(DebugPanelOptions::Instance());
    engine::DebugPanelView::Install();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    engine::Widgets::CreateBackground(canvas.gameObject());
    for (int i = 0; i < 12; ++i) {
      engine::Button& button =
          engine::Widgets::CreateButton(canvas.gameObject(), "Button", "Play " + std::to_string(i));
      // Buttons are 120 high and 140 apart, leaving gaps of 20: the first sits at 100, the twelfth
      // at 140 × 11 + 100 = 1640.
      engine::RectTransform::Of(button.gameObject()).Place({0.5F, 0}, {0, 140.0F * i + 100}, {800, 120});
    }
    engine::DebugPanel::SetTriggerEnabled(true);
    engine::DebugPanel::Show();
    // Two untimed frames keep the first drawing of the new panel and buttons out of the loop.
    scenario.Step(2);
    for (auto _ : state) {
      scenario.Step();
    }
    engine::Presenter::Use(nullptr);
  }
  engine::Settings::Use(nullptr);
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_DebugPanelOpenFrame)->Unit(benchmark::kMillisecond);

// Solving changes the player's progress, so every iteration needs a new store, scenario and word
// load, all made with the timer stopped.
void BM_SolveHundredLevelsForANewPlayer(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  for (auto _ : state) {
    state.PauseTiming();
    engine::Settings::Use(engine::Settings::InMemory());
    {
      engine::Scenario scenario;
      bool ok = engine::Localization::SetCurrentLanguageCode("en");
      WordsParser parser;
      engine::Coroutine loading =
          engine::GameObject::Create("Loader").AddComponent<WordsLoader>().StartCoroutine(parser.LoadWords());
      // The checks short-circuit: with the language refused, the wait is not run. A finished
      // coroutine alone is not enough, since words for amount 3 must also be present.
      ok = ok && scenario.RunUntil([&] { return !loading.IsRunning(); }, 10) &&
           WordsDataManager::Instance().ContainsWordsForAmount(3);
      if (!ok) {
        state.SkipWithError("the English words could not be loaded");
        break;
      }
      PacksDataManager::InitPacks();
      PlayedLevelsDataManager::Init();
      state.ResumeTiming();
      DebugPanelOptions::SolveLevels(100);
      state.PauseTiming();
      // Confirms, off the clock, that progress reached exactly 100, so a run that solved fewer
      // levels is not reported as a fast one.
      if (PacksDataManager::LastAvailableGlobalLevelNumber() != 100) {
        state.SkipWithError("a hundred levels were not solved");
      }
    }
    engine::Settings::Use(nullptr);
    state.ResumeTiming();
  }
  engine::Log::SetEchoToStderr(true);
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// repeating the much longer untimed preparation as often.
BENCHMARK(BM_SolveHundredLevelsForANewPlayer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
