// Building a level's board, its layout, the links between cells and restoring a saved level.
#include "game/GameGrid.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "core/Console.h"
#include "engine/DeviceScreen.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "game/GameGridExtentions.h"
#include "game/WordColorFactory.h"
#include "lang/Utf.h"

namespace {
// A restored word is drawn link by link: five letters give four links at 0.2 s, then 0.3 s before
// the redraw, 1.1 s in all.
constexpr double kRestoredLinkSeconds = 0.2;
constexpr double kRestoredRedrawSeconds = 0.3;
}  // namespace

// Running product of seven repeating intervals, computed once. Entry 0 is already 16/15, entry 1
// is 16/15 * 9/8 = 1.2, and the seven steps multiply to about 2, so entries 6, 13 and 20 come to
// about 2, 4 and 8.
const std::array<float, 21>& GameGrid::PITCH_FACTOR() {
  static const std::array<float, 21> table = [] {
    const std::array<float, 7> steps{16.0F / 15.0F, 9.0F / 8.0F,  10.0F / 9.0F, 9.0F / 8.0F,
                                     16.0F / 15.0F, 10.0F / 9.0F, 9.0F / 8.0F};
    std::array<float, 21> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
      factors[i] = steps[i % steps.size()];
      if (i > 0) {
        factors[i] *= factors[i - 1];
      }
    }
    return factors;
  }();
  return table;
}

// Returns the first reason found, checking words in level order. Cells that no word covers are
// accepted; they stay without a letter, which is why later code tests Letter() before using it.
std::string GameGrid::WhyUnplayable(const LevelData& levelData) {
  const int n = levelData.gridDimen;
  if (n <= 0 || levelData.words.empty()) {
    return "the level has no board or no words";
  }
  std::vector<bool> taken(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), false);
  std::set<std::string_view> texts;
  for (const LevelWord& word : levelData.words) {
    // Letters are counted in UTF-16 units because the text is UTF-8, where one letter may take
    // several bytes and size() would not match the cells.
    if (word.letters.empty() || lang::Utf::ToUtf16(word.word).size() != word.letters.size()) {
      return "the word '" + word.word + "' has " + std::to_string(word.letters.size()) + " cells";
    }
    // Saved words are matched to level words by text alone, so two equal texts could not be told
    // apart on restore.
    if (!texts.insert(word.word).second) {
      return "the word '" + word.word + "' stands twice";
    }
    for (const Letter& letter : word.letters) {
      const LetterPosition& p = letter.position;
      // Must come before the index is computed: with n = 3 the position (0, 3) would give index 3,
      // which is the cell (1, 0).
      if (p.x < 0 || p.y < 0 || p.x >= n || p.y >= n) {
        return "the word '" + word.word + "' has a cell outside the board";
      }
      const std::size_t index = static_cast<std::size_t>(p.x) * static_cast<std::size_t>(n) + p.y;
      if (taken[index]) {
        return "two letters share the cell [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
      }
      taken[index] = true;
    }
  }
  return {};
}

bool GameGrid::Validate(const LevelData& levelData) const {
  const std::string why = WhyUnplayable(levelData);
  if (!why.empty()) {
    Debugging::Console::LogError("GameGrid refused the level " + levelData.ToString() + ": " + why +
                                 "; compose the level again or drop the saved record");
    return false;
  }
  return true;
}

bool GameGrid::PopulateGrid(const LevelData& levelData, bool interactableCells,
                            std::shared_ptr<PlayedLevelAnalyst> analyst) {
  // Runs before anything is touched, so a refused level leaves the words and the analyst of the
  // current board in place too.
  if (!Validate(levelData)) {
    return false;
  }
  if (!cellsList_.empty()) {
    DestroyExistingCells(true);
  }
  // Everything kept per level is reset together; IsSolved compares the sizes of _foundWords and
  // _words, so neither may survive from the previous board.
  _words.clear();
  _foundWords.clear();
  _foundLevelWords.clear();
  _wrongWords.clear();
  accidentallyAppearedWords_.clear();
  _levelDataWords.clear();
  wordToHint_.reset();
  _inputInProcess = false;
  _packWord = levelData.packWord.value_or("");
  _playedLevelAnalyst = std::move(analyst);
  for (const LevelWord& word : levelData.words) {
    _words.push_back(word.word);
    _levelDataWords.push_back(word);
  }
  const int n = levelData.gridDimen;
  SetupGridLayout(n);
  gridDimen_ = n;
  // gridDimen_ and the list change together: CellAt checks only against gridDimen_ and then
  // indexes n * n slots.
  cellsList_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), {});
  // Rows are the outer loop, so cells are created in the order of their index x * n + y, matching
  // the n columns given to the layout. With n = 4 the cell (2, 1) is number 9.
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      GameCellBase* cell =
          GameCellBase::Build(cellTemplate, gameObject(), gameObject(), interactableCells, this);
      // A cell that could not be built still takes its slot, so the indexes after it hold and
      // CellAt answers nullptr for it.
      cellsList_[static_cast<std::size_t>(x * n + y)] = cell;
      if (cell != nullptr) {
        cell->RunAppearanceAnimation(false);
      }
    }
  }
  for (const LevelWord& word : levelData.words) {
    for (const Letter& letter : word.letters) {
      if (GameCellBase* cell = CellAt(letter.position.x, letter.position.y)) {
        cell->SetLetter(Letter(letter._char, LetterPosition(letter.position.x, letter.position.y)));
      }
    }
  }
  return true;
}

void GameGrid::DestroyExistingCells(bool immediate) {
  for (const auto& handle : cellsList_) {
    if (GameCellBase* cell = handle.Get()) {
      cell->Destroy(immediate);
    }
  }
  cellsList_.clear();
  // With a size of 0 CellAt refuses every position, so the emptied list is never indexed.
  gridDimen_ = 0;
  // The selection would point at cells that are going.
  _selectedCells.clear();
}

// Shares the space left after padding and gaps among n cells, then caps width and height
// separately. With the default caps, a 330 by 330 area, no padding and spacing 5, n = 3 gives
// 106.7 each way, cut to 100 by 106, while n = 5 gives 62 by 62.
void GameGrid::SetupGridLayout(int n) {
  auto* layout = GetComponent<engine::GridLayoutGroup>();
  if (layout == nullptr || n <= 0) {
    return;
  }
  const engine::Vector2 size = engine::RectTransform::Of(gameObject()).Size();
  const engine::RectOffset& padding = layout->Padding();
  const engine::Vector2 spacing = layout->Spacing();
  const float gaps = static_cast<float>(n - 1);
  const float width = (size.x - padding.Horizontal() - spacing.x * gaps) / static_cast<float>(n);
  const float height = (size.y - padding.top - padding.bottom - spacing.y * gaps) / static_cast<float>(n);
  layout->SetCellSize({std::min(width, static_cast<float>(maxCellWidth)),
                       std::min(height, static_cast<float>(maxCellHeight))});
  layout->SetConstraint(engine::GridConstraint::FixedColumnCount);
  layout->SetConstraintCount(n);
}

void GameGrid::FollowSafeArea() {
  const engine::Rect area = engine::DeviceScreen::SafeArea();
  const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                               static_cast<float>(engine::Screen::Height())};
  if (area == lastSafeArea_ && screen == lastScreenSize_) {
    return;
  }
  // A zero remembered size means no earlier call, so the first one only records the values and
  // leaves the layout alone.
  const bool first = lastScreenSize_ == engine::Vector2{};
  lastSafeArea_ = area;
  lastScreenSize_ = screen;
  if (first) {
    return;
  }
  // The second pass comes after the canvas has laid out the new size.
  auto layOut = [this] { SetupGridLayout(gridDimen_ > 0 ? gridDimen_ : 3); };
  layOut();
  // The lambda reads gridDimen_ when it runs, so a board rebuilt during the delay is laid out by
  // its own size; without a board 3 columns are used.
  Invoke("SetupGridLayout", 0.1, layOut);
}

GameCellBase* GameGrid::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= gridDimen_ || y >= gridDimen_) {
    return nullptr;
  }
  return cellsList_[static_cast<std::size_t>(x * gridDimen_ + y)].Get();
}

std::vector<LetterPosition> GameGrid::GetHintedPositions() const {
  std::vector<LetterPosition> positions;
  for (const auto& handle : cellsList_) {
    const GameCellBase* cell = handle.Get();
    if (cell != nullptr && cell->IsHinted() && cell->Letter()) {
      positions.push_back(cell->Letter()->position);
    }
  }
  return positions;
}

// x is the row and grows downwards, so TOP is x - 1. Neighbours beyond the edge get no entry in
// the map.
GameCellBase::NeighbourMap GameGrid::NeighbourMapOf(const LetterPosition& p) const {
  GameCellBase::NeighbourMap map;
  const std::array<std::pair<GameCellBase::Connection, std::pair<int, int>>, 4> around{
      {{GameCellBase::TOP, {p.x - 1, p.y}},
       {GameCellBase::BOTTOM, {p.x + 1, p.y}},
       {GameCellBase::LEFT, {p.x, p.y - 1}},
       {GameCellBase::RIGHT, {p.x, p.y + 1}}}};
  for (const auto& [direction, at] : around) {
    if (const GameCellBase* neighbour = CellAt(at.first, at.second)) {
      map[direction] = neighbour->ActiveConnections();
    }
  }
  return map;
}

// Links two cells that must be direct neighbours in a row or column. They are ordered so that
// first is the left or upper one: for a at (2, 1) and b at (1, 1) the rows differ, the pair is
// swapped, and (1, 1) gets BOTTOM while (2, 1) gets TOP.
void GameGrid::ShowCellsConnection(GameCellBase* a, GameCellBase* b) {
  if (a == nullptr || b == nullptr || !a->Letter() || !b->Letter()) {
    return;
  }
  const LetterPosition pa = a->Letter()->position;
  const LetterPosition pb = b->Letter()->position;
  GameCellBase* first = a;
  GameCellBase* second = b;
  GameCellBase::Connection firstBit = GameCellBase::RIGHT;
  GameCellBase::Connection secondBit = GameCellBase::LEFT;
  if (pa.x == pb.x) {
    if (pb.y < pa.y) {
      std::swap(first, second);
    }
  } else {
    firstBit = GameCellBase::BOTTOM;
    secondBit = GameCellBase::TOP;
    if (pb.x < pa.x) {
      std::swap(first, second);
    }
  }
  GameCellBase::NeighbourMap firstMap = NeighbourMapOf(first->Letter()->position);
  GameCellBase::NeighbourMap secondMap = NeighbourMapOf(second->Letter()->position);
  // Both maps were read before either cell received its new bit, so the coming link is added by
  // hand; otherwise each cell would be told that its neighbour has no link back.
  firstMap[firstBit] |= secondBit;
  secondMap[secondBit] |= firstBit;
  first->SetConnectionActive(firstBit, true, &firstMap);
  second->SetConnectionActive(secondBit, true, &secondMap);
}

void GameGrid::ConnectCells() {
  for (std::size_t i = 1; i < _selectedCells.size(); ++i) {
    ShowCellsConnection(_selectedCells[i - 1], _selectedCells[i]);
  }
  // The second pass is needed because a neighbour may gain links after a cell was handled: for A,
  // B, C the cell A was given B's links before B was joined to C.
  for (GameCellBase* cell : _selectedCells) {
    if (cell->Letter()) {
      const GameCellBase::NeighbourMap map = NeighbourMapOf(cell->Letter()->position);
      cell->SetConnectionActive(cell->ActiveConnections(), true, &map);
    }
  }
}

// Works on the current selection, so it has to run before _selectedCells is cleared.
void GameGrid::DisconnectCells() {
  for (GameCellBase* cell : _selectedCells) {
    cell->SetConnectionActive(GameCellBase::ALL, false, nullptr);
  }
}

void GameGrid::RefreshAllConnectionsView() {
  for (const auto& handle : cellsList_) {
    GameCellBase* cell = handle.Get();
    if (cell != nullptr && cell->Letter()) {
      const GameCellBase::NeighbourMap map = NeighbourMapOf(cell->Letter()->position);
      // Passes the bits already active, so no link is added; only the neighbours' state is handed
      // over afresh.
      cell->SetConnectionActive(cell->ActiveConnections(), true, &map);
    }
  }
}

void GameGrid::SelectCellForTutorial(const LetterPosition& position,
                                     const std::optional<LetterPosition>& prevPosition) {
  GameCellBase* cell = CellAt(position.x, position.y);
  if (cell == nullptr) {
    return;
  }
  cell->UpdateStateToFound(true);
  if (prevPosition) {
    // A previous position outside the board yields nullptr, which ShowCellsConnection ignores.
    ShowCellsConnection(CellAt(prevPosition->x, prevPosition->y), cell);
  }
  RefreshAllConnectionsView();
}

void GameGrid::StepColor() {
  if (WordColorFactory* factory = WordColorFactory::Instance()) {
    factory->SetColorIndex(factory->ColorIndex() + 1);
  }
}

// Puts words back without raising WordFoundEvent, so nothing is submitted again. The texts should
// be distinct, since IsSolved compares only counts.
void GameGrid::RestoreFoundWords(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    auto word = std::find_if(_levelDataWords.begin(), _levelDataWords.end(),
                             [&](const LevelWord& w) { return w.word == text; });
    if (word != _levelDataWords.end()) {
      _foundWords.push_back(word->word);
      _foundLevelWords.push_back(*word);
      for (const Letter& letter : word->letters) {
        if (GameCellBase* cell = CellAt(letter.position.x, letter.position.y)) {
          cell->UpdateStateToFound(true);
        }
      }
      StartCoroutine(ShowRestoredWord(word->letters));
    }
    // Steps for each saved text, even one the level does not contain, so three texts always move
    // the index by three.
    StepColor();
  }
}

// Takes the letters by value because _levelDataWords can be cleared while this waits, and looks
// the cells up by position after each wait instead of holding pointers.
engine::Routine GameGrid::ShowRestoredWord(std::vector<Letter> letters) {
  for (std::size_t i = 1; i < letters.size(); ++i) {
    co_await engine::WaitForSeconds(kRestoredLinkSeconds);
    ShowCellsConnection(CellAt(letters[i - 1].position.x, letters[i - 1].position.y),
                        CellAt(letters[i].position.x, letters[i].position.y));
  }
  co_await engine::WaitForSeconds(kRestoredRedrawSeconds);
  // Links drawn later, by this word or by others restored at the same time, change what earlier
  // cells should know of their neighbours.
  RefreshAllConnectionsView();
}

void GameGrid::RestoreHints(const std::vector<LetterPosition>& positions) {
  for (const LetterPosition& p : positions) {
    if (GameCellBase* cell = CellAt(p.x, p.y)) {
      cell->Hint(true);
    }
  }
}

// Fills the set directly, without the extra word or coin events, so restoring does not announce
// the words again; repeated texts collapse into one.
void GameGrid::RestoreAccidentallyAppearedWords(const std::vector<std::string>& texts) {
  accidentallyAppearedWords_.insert(texts.begin(), texts.end());
}
