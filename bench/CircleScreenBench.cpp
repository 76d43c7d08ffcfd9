// Cost of one presented frame of the circle-crossword screen while a finger drags over the circle: a level
// of 7 circle letters and 8 words (the first such English line, else the 7-letter one with the most words),
// three letters chosen and the ray following the finger, drawn by the software renderer at the default 540 ×
// 960 window, and the same frame headless (no presenter), which is the screen's own work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Analytics/PlayedLevelsDataManager.h"
#include "Crossword/CrosswordBuilder.h"
#include "Crossword/CrosswordDataManager.h"
#include "Crossword/CrosswordScreen.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/WordsLogic.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/NavigationGraph.h"
#include "engine/Presenter.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "lang/Utf.h"
#include "shell/DialogUtil/BaseDialog.h"

namespace {

void BM_CircleScreenDragFrame(benchmark::State& state, bool presented) {
  engine::Settings::Use(engine::Settings::InMemory());
  engine::Log::SetEchoToStderr(false);
  {
    engine::Scenario scenario;
    std::shared_ptr<engine::SdlPresenter> presenter;
    if (presented) {
      presenter = engine::SdlPresenter::OpenOffscreen(540, 960);
      engine::Presenter::Use(presenter);
    }
    engine::Localization::SetCurrentLanguageCode("en");
    PlayedLevelsDataManager::Init();
    auto& words = engine::GameObject::Create("WordsLogic").AddComponent<WordsLogic>();
    engine::Coroutine loading =
        words.StartCoroutine(WordsLogic::LoadCurrentLangDataCoroutine(false, true, false));
    if (!scenario.RunUntil([&] { return !loading.IsRunning(); }, 10) || WordsLogic::GetLevelsCount() == 0) {
      state.SkipWithError("the circle words could not be loaded");
      return;
    }
    // The first line of 7 letters with 8 words, else the 7-letter line with the most words.
    int level = -1;
    std::size_t most = 0;
    for (std::size_t i = 0; i < WordsLogic::levelsWords().size() && most < 8; ++i) {
      const LevelWords& line = WordsLogic::levelsWords()[i];
      if (lang::Utf::ToUtf16(line.GameLetters).size() == 7 && line.Main.size() > most) {
        level = static_cast<int>(i);
        most = line.Main.size();
      }
    }
    if (level < 0) {
      state.SkipWithError("no English line has 7 letters");
      return;
    }
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    GameDialogWords& screen = CrosswordScreen::Build(canvas.gameObject());
    canvas.gameObject()
        .AddComponent<engine::NavigationGraph>(std::string(DialogUtil::BaseDialog::ControllerName))
        .AddNode(std::string(GameDialogWords::kName), {{"Screens", std::string(GameDialogWords::kName)}});
    scenario.Step(2);
    auto& builder = engine::GameObject::Create("Builder").AddComponent<CrosswordBuilder>();
    CrosswordDataManager::SetLevelData(
        builder.GenerateLevel(level, 130, "en_000001", false, false, false, false));
    GameDialogWords::Show(GameState::Regular, "en_000001", false);
    scenario.RunUntil([&] { return !screen.Starting(); }, 600);
    scenario.RunFor(2);
    const std::vector<CircleLetter*> slots = screen.LetterCircle()->ShownSlots();
    engine::ScriptedInput::Press(slots[0]->Transform().Position());
    scenario.Step();
    engine::ScriptedInput::Hold(slots[1]->Transform().Position());
    scenario.Step();
    engine::ScriptedInput::Hold(slots[2]->Transform().Position());
    scenario.Step();
    const engine::Vector2 finger = slots[3]->Slot()->Position();
    int frame = 0;
    for (auto _ : state) {
      engine::ScriptedInput::Hold(finger + engine::Vector2{static_cast<float>(frame++ % 40), 0});
      scenario.Step();
    }
    state.counters["words"] = static_cast<double>(GameDialogWords::GameWords().size());
    if (screen.LetterCircle()->ChosenLetters().size() != 3) {
      state.SkipWithError("the drag did not hold three letters");
    }
    engine::Presenter::Use(nullptr);
  }
  engine::Settings::Use(nullptr);
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK_CAPTURE(BM_CircleScreenDragFrame, presented, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CircleScreenDragFrame, headless, false)->Unit(benchmark::kMillisecond);

}  // namespace
