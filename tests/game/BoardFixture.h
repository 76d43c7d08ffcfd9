// A 4 × 4 board on a canvas with its colour factory, messages and a small dictionary, played through the
// real frame loop with scripted pointer input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Input.h"
#include "engine/LayoutUtility.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/CurrentWordGridMessage.h"
#include "game/GameCell.h"
#include "game/GameGrid.h"
#include "game/GridMessage.h"
#include "game/WordColorFactory.h"
#include "levelstate/LevelData.h"

namespace gametest {

// Rows from the top:   c a t p      cat, pop, dog, sun along the rows; pops down the last column,
//                      p o p o      so "pop" also reads on cells that are not its own, "god" is an
//                      d o g p      extra dictionary word and "cpd" is unknown.
//                      s u n s
inline LevelData FixtureLevel() {
  auto word = [](std::string text, std::vector<LetterPosition> cells) {
    return LevelWord(std::move(text), cells);
  };
  return LevelData(4,
                   {word("cat", {{0, 0}, {0, 1}, {0, 2}}), word("pop", {{1, 0}, {1, 1}, {1, 2}}),
                    word("pops", {{0, 3}, {1, 3}, {2, 3}, {3, 3}}), word("dog", {{2, 0}, {2, 1}, {2, 2}}),
                    word("sun", {{3, 0}, {3, 1}, {3, 2}})},
                   std::nullopt);
}

// The fixture level's words as drag paths from their first cell to their last, in the level's order.
inline const std::vector<std::vector<std::pair<int, int>>>& FixtureWords() {
  static const std::vector<std::vector<std::pair<int, int>>> words{
      {{0, 0}, {0, 2}}, {{1, 0}, {1, 2}}, {{0, 3}, {3, 3}}, {{2, 0}, {2, 2}}, {{3, 0}, {3, 2}}};
  return words;
}

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
    engine::ScriptedInput::SetMousePresent(true);
    GameCell::RegisterTemplate();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    canvas.gameObject().AddComponent<WordColorFactory>();
    WordColorFactory::Instance()->SetColorIndex(0);
    engine::RectTransform& board = engine::Widgets::CreateElement(canvas.gameObject(), "Grid");
    board.Place({0.5F, 0.5F}, {0, 0}, {800, 800});
    board.gameObject().AddComponent<engine::GridLayoutGroup>().SetSpacing({10, 10});
    grid = &board.gameObject().AddComponent<GameGrid>();
    grid->maxCellWidth = 190;
    grid->maxCellHeight = 190;
    grid->SetDictionary([this](std::string_view text) { return dictionary.contains(std::string(text)); });
    CurrentWordGridMessage::Create(canvas.gameObject());
    GridMessage::Create(canvas.gameObject());
  }
  ~BoardFixture() override { engine::Paths::SetDataDir({}); }

  void Populate(const LevelData& level = FixtureLevel()) {
    ASSERT_TRUE(grid->PopulateGrid(level, true));
    scenario.Step();
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
  }
  engine::Vector2 At(int x, int y) const {
    return engine::RectTransform::Of(grid->CellAt(x, y)->gameObject()).Position();
  }
  // A press on the first cell (the grid takes no cell in the press frame), one frame per cell visited from
  // the first on, and the release.
  // Drags every word of the fixture level.
  void SolveAll() {
    for (const auto& word : FixtureWords()) {
      DragCells(word);
    }
  }
  void DragCells(const std::vector<std::pair<int, int>>& cells) {
    std::vector<engine::Vector2> points{At(cells.front().first, cells.front().second)};
    for (auto [x, y] : cells) {
      points.push_back(At(x, y));
    }
    engine::ScriptedInput::Drag(points);
    scenario.Step(static_cast<int>(points.size()) + 1);
  }
  // Presses on a cell and holds it there for a frame, so the selection begins.
  void PressAndHold(int x, int y) {
    engine::ScriptedInput::Press(At(x, y));
    scenario.Step();
    engine::ScriptedInput::Hold(At(x, y));
    scenario.Step();
  }
  void HoldAt(int x, int y) {
    engine::ScriptedInput::Hold(At(x, y));
    scenario.Step();
  }
  std::vector<std::pair<int, int>> Selection() const {
    std::vector<std::pair<int, int>> cells;
    for (const GameCellBase* cell : grid->SelectedCells()) {
      cells.emplace_back(cell->Letter()->position.x, cell->Letter()->position.y);
    }
    return cells;
  }
  std::vector<float> ClickPitches() const {
    std::vector<float> pitches;
    for (const engine::AudioPlay& play : engine::Audio::SilentPlays()) {
      if (play.clip == "letter") {
        pitches.push_back(play.pitch);
      }
    }
    return pitches;
  }
  bool Played(const std::string& clip) const {
    for (const engine::AudioPlay& play : engine::Audio::SilentPlays()) {
      if (play.clip == clip) {
        return true;
      }
    }
    return false;
  }
  std::string MessageText() const {
    engine::View* view = engine::View::FindView(GridMessage::Category, GridMessage::Name);
    if (view == nullptr || view->Visibility() == engine::VisibilityState::NotVisible) {
      return "";
    }
    return view->GetComponent<GridMessage>()->Message()->GetText();
  }

  engine::Scenario scenario;
  std::set<std::string> dictionary{"cat", "pop", "pops", "dog", "sun", "god"};
  GameGrid* grid = nullptr;
};

}  // namespace gametest
