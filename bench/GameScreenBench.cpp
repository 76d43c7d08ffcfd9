// Cost of opening a level on the game screen: composing a 10 × 10 level with the Russian words and showing it
// until the frame that draws the board (the first that takes input), presented by the software renderer at
// the default 540 × 960 window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Analytics/PlayedLevelsDataManager.h"
#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Scenario.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "game/GameDialog.h"
#include "game/GameScreen.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Measures one level opening per iteration after a single untimed setup. The setup loads the words
// through a coroutine that the scenario steps, then publishes one config entry per level and
// builds the dialog. Each iteration sets the pack progress, shows the level and steps two frames.
// Settings, log echo and presenter are set through static calls, so they are switched before the
// work and reset after the loop.
constexpr int kSide = 10;
constexpr int kLevels = 500;

class WordsLoader : public engine::Component {};

void BM_GameScreenShowLevel(benchmark::State& state) {
  engine::Settings::Use(engine::Settings::InMemory());
  engine::Log::SetEchoToStderr(false);
  {
    engine::Scenario scenario;
    auto presenter = engine::SdlPresenter::OpenOffscreen(540, 960);
    engine::Presenter::Use(presenter);
    bool ok = engine::Localization::SetCurrentLanguageCode("ru");
    WordsParser parser;
    engine::Coroutine loading =
        engine::GameObject::Create("Loader").AddComponent<WordsLoader>().StartCoroutine(parser.LoadWords());
    // The && chain stops early, so the word store is checked only after the load has ended within
    // the limit.
    ok = ok && scenario.RunUntil([&] { return !loading.IsRunning(); }, 10) &&
         WordsDataManager::Instance().ContainsWordsForAmount(12);
    if (!ok) {
      state.SkipWithError("the Russian words could not be loaded");
      return;
    }
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
    std::string entries;
    for (int level = 1; level <= kLevels; ++level) {
      // Level 1 becomes "1=7919,104729,10,3,12,0,2;", so each level gets its own pair of multiples
      // while the side stays kSide.
      entries += std::to_string(level) + "=" + std::to_string(level * 7919) + "," +
                 std::to_string(level * 104729) + "," + std::to_string(kSide) + ",3,12,0,2;";
    }
    services::FirebaseRemoteConfig::SetDefaultsAsync({{"explicit_level_data", entries}});
    engine::Settings::Current().SetString("level_manager_id", "elm1");

    GameScreen::RegisterTemplates();
    GameDialog& dialog = GameScreen::Build(engine::Widgets::CreateCanvas("Canvas").gameObject());
    scenario.Step(2);
    int level = 0;
    for (auto _ : state) {
      // The progress runs from 0 to 499 and then starts again at 0, so longer runs reuse the same
      // 500 values.
      PacksDataManager::SetPackProgress("ru_000001", level++ % kLevels, true);
      dialog.ShowInternal(GameState::Regular, "ru_000001", true);
      scenario.Step(2);
    }
    // Looks only at the last level shown, and catches a run in which the entries did not set the
    // board's side.
    if (dialog.GetGameGrid()->GridDimen() != kSide) {
      state.SkipWithError("the level shown is not 10 x 10");
    }
    engine::Presenter::Use(nullptr);
  }
  engine::Settings::Use(nullptr);
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_GameScreenShowLevel)->Unit(benchmark::kMillisecond);

}  // namespace
