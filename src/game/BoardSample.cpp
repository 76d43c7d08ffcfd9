// The board scene: a level cut by the generator and filled from the word store, laid out after the look's
// mock-up, with grid, words list, messages, coin counter and flying coins wired as the game screen does.
#include "game/BoardSample.h"

#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "GameLogic/Generator.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/CurrentWordGridMessage.h"
#include "game/GameCell.h"
#include "game/GameGrid.h"
#include "game/GameGridExtentions.h"
#include "game/GridMessage.h"
#include "game/SmallWordsList.h"
#include "game/WordColorFactory.h"
#include "lang/Random.h"
#include "lang/StringHash.h"
#include "lang/Utf.h"
#include "shell/Coins.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimatedObject.h"
#include "shell/ResourceAnimator.h"

namespace {

namespace pal = engine::palette;

// Builds a playable board scene whose level follows from one string, the pack id kept in the
// process state. The scene builder creates the header and the board and stores their widgets in
// the screen component's handles. The component's coroutine then loads the words if needed,
// composes the level, fills the grid and the words list, and subscribes to the grid's events.
// Register has to run before the scene is loaded by name, as it supplies both the builder and the
// cell, word and coin templates.
constexpr int kMinRow = 3;
constexpr int kMaxRow = 6;
// FillBoard can come back without a board. Each further try goes on with the same random sequence,
// so it does not just repeat the last one.
constexpr int kGeneratorAttempts = 50;

// Holds the id that seeds the level and serves as the title; "sample" stands until SetPackId
// replaces it.
struct SampleState {
  std::string packId = "sample";
};

// Loads the words, then shows the level and wires the board's events.
class BoardSampleScreen final : public engine::Component {
 public:
  // AddHeader and AddBoard fill these handles while the scene is built, before Open reads them.
  engine::Handle<GameGrid> grid;
  engine::Handle<SmallWordsList> list;
  engine::Handle<engine::Text> status;

 protected:
  void Start() override { StartCoroutine(Open()); }

 private:
  engine::Routine Open() {
    // Words of the shortest row length stand for the whole store here: if there are some, loading
    // is skipped. The other lengths are checked row by row in ComposeSampleLevel.
    if (WordsDataManager::Instance().ContainsWordsForAmount(kMinRow) == false) {
      co_await parser_.LoadWords();
    }
    const std::string packId = engine::Process::Current().State<SampleState>().packId;
    // Composed only after the wait above, because the words are drawn from the loaded store.
    const LevelData level = BoardSample::ComposeSampleLevel(packId, BoardSample::kBoardDimen);
    // The handles are tested first, so PopulateGrid runs only when both widgets exist. If it
    // refuses the level, the coroutine ends with no event subscribed and the list unfilled.
    if (!grid || !list || !grid->PopulateGrid(level, true)) {
      if (status) {
        status->SetText("No level for " + packId);
      }
      co_return;
    }
    grid->SetDictionary([](std::string_view word) { return WordsDataManager::Instance().Contains(word); });
    grid->WordFoundEvent().Subscribe(*this, [this](const std::vector<GameCellBase*>& cells) {
      list->Unravel(GameGridExtentions::ToText(cells), true);
      // The status text is the header's title, so the message takes the place of the pack id.
      if (grid->IsSolved() && status) {
        status->SetText("Solved!");
      }
    });
    grid->OnExtraCoinsReceiveEvent().Subscribe(*this, [](const std::vector<engine::Vector2>& positions) {
      // The quantity is 1 per event, however many positions the event carries.
      ResourceAnimator::ChangeQuantityAnimatedQuery(ResourceItem::Coin, 1, positions, "game_grid", 0.1F);
    });
    // Uses the same level object as the grid, so the list and the board agree on the words.
    list->FillSmallWordsList(level, nullptr, AutoHintSettings::Shipped(), 1);
  }

  WordsParser parser_;
};

void AddHeader(engine::GameObject& screen, BoardSampleScreen& behaviour) {
  engine::Image& back = engine::Widgets::CreatePanel(screen, "Back", pal::kHeaderChip);
  back.rectTransform().Place({0, 1}, {40, -70}, {120, 120});
  engine::Widgets::CreateImage(back.gameObject(), "Arrow", "back").SetRaycastTarget(false);
  engine::Text& title =
      engine::Widgets::CreateText(screen, "Title", engine::Process::Current().State<SampleState>().packId,
                                  {.fontSize = 56, .wrap = false});
  title.rectTransform().Place({0, 1}, {200, -70}, {500, 120});
  behaviour.status = &title;

  engine::Image& pill = engine::Widgets::CreatePanel(screen, "Coins", pal::kCounter, "pill");
  pill.rectTransform().Place({1, 1}, {-40, -80}, {300, 100});
  engine::Image& coin = engine::Widgets::CreateImage(pill.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0, 0.5F}, {12, 0}, {80, 80});
  coin.rectTransform().SetPivot({0, 0.5F});
  engine::Text& amount = engine::Widgets::CreateText(
      pill.gameObject(), "Amount", "",
      {.fontSize = 54, .alignment = engine::TextAnchor::MiddleRight, .wrap = false});
  // The coin's pivot is at its left edge, so it spans 12 to 92 of the pill; the inset of 100 keeps
  // the amount clear of it.
  amount.rectTransform().Stretch(100, 0, 32, 0);
  engine::GameObject& counterObject = engine::GameObject::Create("Counter", &pill.gameObject());
  counterObject.AddComponent<Coins>().Setup(&amount, &coin.rectTransform(), false);
}

void AddBoard(engine::GameObject& screen, BoardSampleScreen& behaviour) {
  engine::RectTransform& words = engine::Widgets::CreateElement(screen, "Small words");
  words.Place({0.5F, 1}, {0, -250}, {960, 240});
  words.SetPivot({0.5F, 1});
  behaviour.list = &words.gameObject().AddComponent<SmallWordsList>();

  engine::Image& board = engine::Widgets::CreatePanel(screen, "Board", pal::kBoard);
  board.SetRaycastTarget(false);
  // The sizes here fit a board of 5 cells a side: 984 less two paddings of 28 and four gaps of 12
  // leaves 880, which is 5 cells of 176. Change one of them, or kBoardDimen, and the others have
  // to follow.
  board.rectTransform().Place({0.5F, 1}, {0, -532}, {984, 984});
  auto& layout = board.gameObject().AddComponent<engine::GridLayoutGroup>();
  layout.SetPadding(28);
  layout.SetSpacing({12, 12});
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto& grid = board.gameObject().AddComponent<GameGrid>();
  grid.maxCellWidth = 176;
  grid.maxCellHeight = 176;
  behaviour.grid = &grid;

  CurrentWordGridMessage& label = CurrentWordGridMessage::Create(screen);
  engine::RectTransform::Of(label.gameObject()).Place({0.5F, 1}, {0, -1580}, {420, 96});
  GridMessage& message = GridMessage::Create(screen);
  engine::RectTransform::Of(message.gameObject()).Place({0.5F, 1}, {0, -1720}, {860, 90});
}

}  // namespace

// Call it before the scene is built: the title reads the id during the build and Open reads it
// once later, so a change after that does not reach a board already shown.
void BoardSample::SetPackId(std::string packId) {
  engine::Process::Current().State<SampleState>().packId = std::move(packId);
}

// One random sequence, seeded by the id, serves both the cutting of the board and the choice of
// words. The same id therefore gives the same level only while the store's lists and the order and
// number of draws stay the same; an extra draw anywhere shifts what follows.
LevelData BoardSample::ComposeSampleLevel(std::string_view packId, int boardDimen) {
  lang::Random random(lang::StringHash::Of(packId));
  const WordsDataManager& store = WordsDataManager::Instance();
  for (int attempt = 0; attempt < kGeneratorAttempts; ++attempt) {
    std::optional<std::vector<Row>> rows = Generator::FillBoard(kMinRow, kMaxRow, boardDimen, 0, random);
    if (!rows) {
      continue;
    }
    std::vector<LevelWord> words;
    for (const Row& row : *rows) {
      // A missing length ends the whole composition instead of using another attempt. The caller
      // gets the same empty level as when the attempts run out, but only this case is logged.
      if (!store.ContainsWordsForAmount(row.Length())) {
        engine::Log::Error("the word store has no words of " + std::to_string(row.Length()) +
                           " letters; load the word lists first");
        return LevelData(boardDimen, {}, std::nullopt);
      }
      const std::vector<std::string>& candidates = store.GetWordsByLength(row.Length());
      std::vector<LetterPosition> cells;
      for (const Point* point : row.Points) {
        cells.emplace_back(point->IndexX, point->IndexY);
      }
      // The list's size bounds the draw, so the index stays inside it: 40 candidates give 0 to 39.
      words.emplace_back(
          candidates[static_cast<std::size_t>(random.Next(static_cast<int32_t>(candidates.size())))], cells);
    }
    return LevelData(boardDimen, std::move(words), std::nullopt);
  }
  return LevelData(boardDimen, {}, std::nullopt);
}

void BoardSample::Register() {
  GameCell::RegisterTemplate();
  SmallGridWord::RegisterTemplate();
  ResourceAnimatedObject::RegisterTemplate();
  // The builder runs when the scene is loaded, not here, and captures nothing, so it can serve
  // repeated loads.
  engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    engine::GameObject& root = canvas.gameObject();
    root.AddComponent<WordColorFactory>();
    // Created before the screen, because later siblings are drawn over earlier ones.
    engine::Widgets::CreateBackground(root);
    engine::RectTransform& screen = engine::Widgets::CreateElement(root, "Board screen");
    screen.Stretch();
    screen.gameObject().AddComponent<engine::View>("Screens", kSceneName, engine::VisibilityState::Visible);
    // The component must exist before AddHeader and AddBoard, which write their widgets into its
    // handles.
    auto& behaviour = screen.gameObject().AddComponent<BoardSampleScreen>();
    AddHeader(screen.gameObject(), behaviour);
    AddBoard(screen.gameObject(), behaviour);
    ResourceAnimator::Create(engine::Widgets::CreateCanvas("Flights", 10));
  });
}
