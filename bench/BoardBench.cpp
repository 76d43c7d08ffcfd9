// Cost of one frame of the board screen with a 10 × 10 grid, the small words list and the coin counter,
// while the pointer is held over the board (the grid hit-tests every such frame): presented by the software
// renderer at the default 540 × 960 window, and headless without presenting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FileParser/WordsDataManager.h"
#include "engine/Presenter.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/SdlPresenter.h"
#include "game/BoardSample.h"
#include "game/GameGrid.h"
#include "game/SmallWordsList.h"

namespace {

constexpr int kBoardDimen = 10;

// Words of 3 to 6 letters, so the sample can cut any board without reading the word files.
void FillWordStore() {
  std::vector<std::string> words;
  for (int length = 3; length <= 6; ++length) {
    for (char first = 'a'; first <= 'z'; ++first) {
      words.push_back(std::string(1, first) + std::string(static_cast<std::size_t>(length - 1), 'o'));
    }
  }
  WordsDataManager::Instance().AddGameWords(words);
}

// The board sample with a 10 × 10 level and the pointer held on a cell.
void BuildBoard(engine::Scenario& scenario) {
  FillWordStore();
  BoardSample::Register();
  scenario.Boot(BoardSample::kSceneName);
  scenario.Step(3);
  auto* grid = engine::FindObjectOfType<GameGrid>();
  const LevelData level = BoardSample::ComposeSampleLevel("bench", kBoardDimen);
  grid->PopulateGrid(level, true);
  engine::FindObjectOfType<SmallWordsList>()->FillSmallWordsList(level, nullptr, AutoHintSettings::Shipped(),
                                                                 1);
  scenario.Step(30);
  const engine::Vector2 cell = engine::RectTransform::Of(grid->CellAt(4, 4)->gameObject()).Position();
  engine::ScriptedInput::Press(cell);
  scenario.Step(2);
}

void BM_BoardFramePresented(benchmark::State& state) {
  engine::Scenario scenario;
  auto presenter = engine::SdlPresenter::OpenOffscreen(540, 960);
  engine::Presenter::Use(presenter);
  BuildBoard(scenario);
  for (auto _ : state) {
    scenario.Step();
  }
}
BENCHMARK(BM_BoardFramePresented)->Unit(benchmark::kMillisecond);

void BM_BoardFrameHeadless(benchmark::State& state) {
  engine::Scenario scenario;
  BuildBoard(scenario);
  for (auto _ : state) {
    scenario.Step();
  }
}
BENCHMARK(BM_BoardFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
