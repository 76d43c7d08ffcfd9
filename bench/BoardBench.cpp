// Cost of one frame of the game screen with a 10 × 10 grid, the small words list and the coin counter, while
// the pointer is held over the board (the grid hit-tests every such frame): presented by the software
// renderer at the default 540 × 960 window and at the design size 1080 × 1920 (target under 8 ms), and
// headless without presenting (target under 0.2 ms).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Generator.h"
#include "engine/Presenter.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/SdlPresenter.h"
#include "engine/Widgets.h"
#include "game/GameDialog.h"
#include "game/GameGrid.h"
#include "game/GameScreen.h"
#include "game/SmallWordsList.h"
#include "lang/Random.h"
#include "levelstate/LevelData.h"

namespace {

constexpr int kBoardDimen = 10;

// A 10 × 10 board cut by the generator into paths of 3 to 6 cells, each holding a word of that length made
// of one letter and "o"s, so no word file is read.
LevelData BenchLevel() {
  lang::Random random(20261226);
  std::optional<std::vector<Row>> rows;
  while (!rows) {
    rows = Generator::FillBoard(3, 6, kBoardDimen, 0, random);
  }
  std::vector<LevelWord> words;
  for (const Row& row : *rows) {
    std::vector<LetterPosition> cells;
    for (const Point* point : row.Points) {
      cells.emplace_back(point->IndexX, point->IndexY);
    }
    const char first = static_cast<char>('a' + words.size() % 26);
    words.emplace_back(std::string(1, first) + std::string(cells.size() - 1, 'o'), cells);
  }
  return LevelData(kBoardDimen, std::move(words), std::nullopt);
}

// The game screen with the bench level and the pointer held on a cell.
void BuildBoard(engine::Scenario& scenario) {
  GameScreen::RegisterTemplates();
  GameDialog& dialog = GameScreen::Build(engine::Widgets::CreateCanvas("Canvas").gameObject());
  scenario.Step(2);
  const LevelData level = BenchLevel();
  GameGrid* grid = dialog.GetGameGrid();
  grid->PopulateGrid(level, true);
  dialog.GetSmallWordsList()->FillSmallWordsList(level, nullptr, AutoHintSettings::Shipped(), 1);
  scenario.Step(30);
  const engine::Vector2 cell = engine::RectTransform::Of(grid->CellAt(4, 4)->gameObject()).Position();
  engine::ScriptedInput::Press(cell);
  scenario.Step(2);
}

void BM_BoardFramePresented(benchmark::State& state) {
  engine::Scenario scenario;
  auto presenter =
      engine::SdlPresenter::OpenOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::Presenter::Use(presenter);
  BuildBoard(scenario);
  for (auto _ : state) {
    scenario.Step();
  }
  engine::Presenter::Use(nullptr);
}
BENCHMARK(BM_BoardFramePresented)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_BoardFrameHeadless(benchmark::State& state) {
  engine::Scenario scenario;
  BuildBoard(scenario);
  for (auto _ : state) {
    scenario.Step();
  }
}
BENCHMARK(BM_BoardFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
