// The game screen as built for the program: its bands over every window shape and board side (the traced
// word between the board and the hint buttons), and the hint buttons' names, stock badge and purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutUtility.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "game/CurrentWordGridMessage.h"
#include "game/GameCellBase.h"
#include "game/GameDialog.h"
#include "game/GameGrid.h"
#include "game/GameScreen.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/ResourceItemView.h"
#include "shell/pack/PacksDataManager.h"
#include "support/TutorialsSeen.h"

namespace {

// A board of the side whose words are its rows.
LevelData RowsLevel(int side) {
  std::vector<LevelWord> words;
  for (int row = 0; row < side; ++row) {
    std::vector<LetterPosition> cells;
    for (int column = 0; column < side; ++column) {
      cells.push_back({row, column});
    }
    // Each row repeats one letter: side 3 gives "aaa", "bbb" and "ccc", and side 10 ends with ten
    // times "j". The words stay distinct for up to 26 rows.
    words.emplace_back(std::string(static_cast<std::size_t>(side), static_cast<char>('a' + row)), cells);
  }
  return LevelData(side, std::move(words), std::nullopt);
}

// Edges in world coordinates with y growing upwards, so a higher band has the larger bottom and
// top.
struct Box {
  float left, bottom, right, top;
};

Box BoxOf(engine::GameObject& object) {
  // Corner 0 is the lower left and corner 2 the upper right; together they give all four edges of
  // an unrotated rectangle.
  const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Builds the screen with the program's own GameScreen::Build rather than by hand, and reaches its
// parts by object name. Renaming an object there therefore breaks the lookups here.
class GameScreenLayoutTest : public ::testing::Test {
 protected:
  GameScreenLayoutTest() {
    engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
    engine::Settings::Use(store_);
    // Stored before the first show, so no tutorial starts over the board that the tests measure
    // and tap.
    testing_support::StoreTutorialsSeen(*store_);
    engine::ScriptedInput::SetMousePresent(true);
    GameScreen::RegisterTemplates();
    Build("ru");
  }
  ~GameScreenLayoutTest() override {
    engine::Settings::Use(nullptr);
    engine::Paths::SetDataDir({});
  }

  // Can be called again to change the language. It replaces canvas_ and dialog_, so references
  // obtained from Find before the call must not be used afterwards.
  void Build(const std::string& language) {
    if (canvas_ != nullptr) {
      // The old canvas is destroyed and given a frame to go before the new one is built.
      engine::Destroy(*canvas_);
      scenario_.Step(1);
    }
    engine::Localization::SetCurrentLanguageCode(language);
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
    canvas_ = &engine::Widgets::CreateCanvas("Canvas").gameObject();
    dialog_ = &GameScreen::Build(*canvas_);
  }
  void Show(int side) {
    // Replaces the regular source only. The side is captured by value because the source is called
    // from within the dialog, outside this function's scope.
    GameDialog::Sources().regular = [side](std::string_view) { return RowsLevel(side); };
    dialog_->ShowInternal(GameState::Regular, *PacksDataManager::GetPackId(0), true);
    scenario_.Step(2);
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
    scenario_.Step(30);
  }
  // The object at the path under the screen, active or not.
  engine::GameObject& Find(const std::string& path) const {
    // Descends one name per round. For "Letter hint/Price/Amount", 24 characters long, the names
    // start at 0, 12 and 18; the start then becomes 25 and ends the loop. A name without a match
    // leaves a null object, which ends it too.
    engine::GameObject* object = &dialog_->gameObject();
    for (std::size_t start = 0; object != nullptr && start <= path.size();) {
      // The last name has no slash after it, so the search result is cut down to the path's
      // length.
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      engine::GameObject* found = nullptr;
      for (engine::GameObject* child : object->Children()) {
        // If several children share the name, the last one is taken.
        found = child->Name() == name ? child : found;
      }
      object = found;
      start = end + 1;
    }
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  void Tap(const std::string& path) {
    // Aims at the middle of the object's current box, so the layout must have run before the tap.
    const Box box = BoxOf(Find(path));
    engine::ScriptedInput::Tap({(box.left + box.right) / 2, (box.bottom + box.top) / 2});
    scenario_.RunFor(0.5);
  }
  std::string TextOf(const std::string& path) const {
    // Inactive texts are included, so a hidden badge can be read too. The first text found is
    // used: for a hint button that is its name, not its badge.
    return Find(path).GetComponentInChildren<engine::Text>(true)->GetText();
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
  engine::GameObject* canvas_ = nullptr;
  GameDialog* dialog_ = nullptr;
};

TEST_F(GameScreenLayoutTest, TheTracedWordLiesBetweenTheBoardAndTheHintButtonsOnEveryWindowAndSide) {
  // Three shapes, from the narrow 9:20 (1080 x 2400) over 9:16 to the wide 3:4. The last two come
  // in two sizes each, so scaling is tested apart from shape.
  const std::vector<std::pair<int, int>> windows{
      {540, 960}, {1080, 2400}, {720, 1280}, {600, 800}, {1200, 1600}};
  for (auto [width, height] : windows) {
    engine::Screen::SetSize(width, height);
    for (int side : {3, 6, 10}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", side " + std::to_string(side));
      Show(side);
      const Box traced = BoxOf(Find(std::string(CurrentWordGridMessage::Name)));
      const Box board = BoxOf(dialog_->GetGameGrid()->gameObject());
      const Box words = BoxOf(Find("Small words"));
      for (const char* hint : {"Letter hint", "Word hint"}) {
        const Box button = BoxOf(Find(hint));
        EXPECT_GE(button.bottom, 0) << hint;
        // Strictly greater, so the traced word may not even touch the buttons. The board and the
        // words list may share an edge.
        EXPECT_GT(traced.bottom, button.top) << hint;
      }
      EXPECT_LT(traced.top, board.bottom) << "the traced word is under the board";
      EXPECT_LE(board.top, words.bottom) << "the board is under the words list";
      EXPECT_GT(board.right - board.left, 300);
      const GameGrid& grid = *dialog_->GetGameGrid();
      // Steps straight from the first to the last index, so only the four corner cells are
      // measured: 0 and 9 for side 10. The side must be at least 2, or the step would be zero.
      for (int x = 0; x < side; x += side - 1) {
        for (int y = 0; y < side; y += side - 1) {
          const Box cell = BoxOf(grid.CellAt(x, y)->gameObject());
          // Half a unit of tolerance absorbs rounding in the cell positions.
          EXPECT_GE(cell.left, board.left - 0.5F);
          EXPECT_LE(cell.right, board.right + 0.5F);
          EXPECT_GE(cell.bottom, board.bottom - 0.5F);
          EXPECT_LE(cell.top, board.top + 0.5F);
          const auto* letter = grid.CellAt(x, y)->gameObject().GetComponentInChildren<engine::Text>();
          ASSERT_NE(letter, nullptr);
          EXPECT_LE(letter->FontSize(), cell.top - cell.bottom) << "the letter's em square fits its tile";
          EXPECT_LE(letter->PreferredWidth(), cell.right - cell.left);
        }
      }
    }
  }
}

TEST_F(GameScreenLayoutTest, HintButtonsAreNamedInTheInterfaceLanguageAndShowTheirStock) {
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    SCOPED_TRACE(language);
    // The whole screen is rebuilt for each language, so the texts compared are those made with
    // that language set.
    Build(language);
    EXPECT_EQ(TextOf("Letter hint"), engine::Localization::Translate("Letter hint"));
    EXPECT_EQ(TextOf("Word hint"), engine::Localization::Translate("Word hint"));
    EXPECT_NE(TextOf("Letter hint"), "Letter hint") << "a translation, not the term";
  }
  Show(4);
  DataManager::SetLetterBonusAmount(3);
  // The badge follows the stock on a later frame, so one must pass before it is read. Owned hints
  // show the quantity and none owned shows the price, never both.
  scenario_.Step(1);
  EXPECT_TRUE(Find("Letter hint/Quantity").ActiveSelf());
  EXPECT_FALSE(Find("Letter hint/Price").ActiveSelf());
  EXPECT_EQ(TextOf("Letter hint/Quantity"), "3");
  DataManager::SetLetterBonusAmount(0);
  scenario_.Step(1);
  EXPECT_FALSE(Find("Letter hint/Quantity").ActiveSelf());
  EXPECT_TRUE(Find("Letter hint/Price").ActiveSelf());
  EXPECT_EQ(TextOf("Letter hint/Price/Amount"),
            std::to_string(ResourceItemView::Price(ResourceItem::Letter)));
}

TEST_F(GameScreenLayoutTest, APressWithNoneOwnedBuysOneForCoinsAndUsesItOrOpensTheShop) {
  Show(4);
  DataManager::SetLetterBonusAmount(0);
  const int price = ResourceItemView::Price(ResourceItem::Letter);
  ASSERT_GT(price, 0);
  // Exactly the price, the smallest sum that buys. Ending with no coins, no stock and an opened
  // cell shows that the hint was both bought and used.
  DataManager::SetCoins(price);
  Tap("Letter hint");
  EXPECT_EQ(DataManager::Coins(), 0);
  EXPECT_EQ(DataManager::LetterBonusAmount(), 0) << "the bought hint was used at once";
  EXPECT_TRUE(dialog_->GetGameGrid()->CellAt(0, 0)->IsHinted());

  DataManager::SetWordBonusAmount(0);
  // One coin short of the price, the largest sum that must be refused: the coins stay and the shop
  // opens instead.
  DataManager::SetCoins(ResourceItemView::Price(ResourceItem::Word) - 1);
  const int coins = DataManager::Coins();
  Tap("Word hint");
  EXPECT_EQ(DataManager::Coins(), coins);
  ASSERT_NE(engine::PopupManager::LastShownPopup(), nullptr);
  EXPECT_EQ(engine::PopupManager::LastShownPopup()->PopupName(), ShopDialog::kName);
}

}  // namespace
