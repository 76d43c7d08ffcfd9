// The sample screen after the game screen's mock-up: header with a back button, title and coin counter,
// word chips laid out in rows, a 5 × 5 board of letter tiles in a grid, the dragged word and hint buttons
// with badges. Tiles add their letter to the word, hints count down until disabled, and the coin button
// adds coins.
#include "engine/InterfaceSample.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/SceneManager.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

namespace pal = palette;

// "1 240": groups of three digits.
std::string Grouped(int value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A space goes in where the digits left are a multiple of three: "1240" gets one at i = 1 with
    // three left. The i > 0 test keeps "240" from starting with a space.
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      grouped += ' ';
    }
    grouped += digits[i];
  }
  return grouped;
}

// The screen's behaviour: what its buttons change.
class SampleScreen final : public Component {
 public:
  // These handles are filled by AddHeader and AddFooter while the screen is built; the methods
  // below check each for null before using it.
  Handle<Text> word;
  Handle<Text> coins;
  std::array<Handle<Text>, 2> badges;
  std::array<Handle<Button>, 2> hints;

  void AddLetter(const std::string& letter) {
    if (Text* shown = word.Get()) {
      std::string text = shown->GetText();
      // size() counts bytes and a Cyrillic letter takes two, so the word holds six letters. From
      // "МОР" (6 bytes) three more tiles reach 12, and the next tile starts a new word with its
      // own letter.
      shown->SetText(text.size() >= 12 ? letter : text + letter);
    }
  }
  void ClearWord() {
    if (Text* shown = word.Get()) {
      shown->SetText("");
    }
  }
  // `which` is 0 or 1 and indexes the counts, badges and buttons alike. The first hint starts at
  // 3, so its third use shows "0" and disables the button.
  void UseHint(std::size_t which) {
    if (hintsLeft_[which] > 0) {
      --hintsLeft_[which];
    }
    if (Text* badge = badges[which].Get()) {
      badge->SetText(std::to_string(hintsLeft_[which]));
    }
    if (Button* button = hints[which].Get(); button != nullptr && hintsLeft_[which] == 0) {
      button->SetInteractable(false);
    }
  }
  void AddCoins() {
    coinCount_ += 25;
    if (Text* shown = coins.Get()) {
      shown->SetText(Grouped(coinCount_));
    }
  }

 private:
  // The starting texts are written separately, "3" and "2" in AddFooter and Grouped(1240) in
  // AddHeader, so a change here has to be made there too, or the first press makes the number
  // jump.
  std::array<int, 2> hintsLeft_{3, 2};
  int coinCount_ = 1240;
};

// A chip of the small words list: a pill as wide as its word.
void AddChip(GameObject& row, const std::string& word, Color color, Color textColor) {
  Image& chip = Widgets::CreatePanel(row, "Chip " + word, color, "pill");
  // The chip is only for show, so it does not catch presses.
  chip.SetRaycastTarget(false);
  // The chip gets its width from this group: the word's width plus 56 on each side, 112 in all.
  // Wrapping is off below so that the word stays on one line and reports its full width.
  auto& padding = chip.gameObject().AddComponent<HorizontalLayoutGroup>();
  padding.SetPadding({56, 56, 0, 0});
  padding.SetChildAlignment(TextAnchor::MiddleCenter);
  Widgets::CreateText(chip.gameObject(), "Word", word, {.fontSize = 38, .color = textColor, .wrap = false});
}

// A strip hung from the parent's top edge, with its own top edge `top` units below; its layout
// group sets the chips side by side.
GameObject& AddChipRow(GameObject& parent, const char* name, float top) {
  RectTransform& row = Widgets::CreateElement(parent, name);
  row.SetAnchors({0, 1}, {1, 1});
  row.SetPivot({0.5F, 1});
  row.SetAnchoredPosition({0, -top});
  // The anchors span the parent's width, so -140 means that width less 140, 70 free on each side.
  // Vertically the anchors coincide, so 68 is the height itself. Rows at 260 and 346 therefore
  // leave 18 between them, the same as between chips.
  row.SetSizeDelta({-140, 68});
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.SetSpacing(18);
  return row.gameObject();
}

// `right` and `down` ask for a link bar towards the neighbour that continues the word; the last
// cell of a word has neither.
struct Cell {
  const char* letter;
  int word;  // -1 free, 0..2 found words, 3 the word being dragged
  bool right = false;
  bool down = false;
};

// The mock-up's board: three found words, the dragged "МОР", and free letters.
constexpr std::array<std::array<Cell, 5>, 5> kBoard{{
    {{{"С", 0, true}, {"О", 0, true}, {"Б", 0, true}, {"А", 0, true}, {"К", 0, false, true}}},
    {{{"Л", 1, true}, {"И", 1, true}, {"С", 1, true}, {"А", 1}, {"А", 0}}},
    {{{"М", 3, true}, {"О", 3, true}, {"Р", 3}, {"Е", -1}, {"Д", -1}}},
    {{{"К", 2, true}, {"Н", 2, true}, {"И", 2, true}, {"Г", 2, false, true}, {"О", -1}}},
    {{{"К", -1}, {"О", -1}, {"Т", -1}, {"А", 2}, {"М", -1}}},
}};

// Builds one button per cell, row by row: the grid gets no positions, so the order of creation
// decides where a letter lands.
void AddBoard(GameObject& canvas, SampleScreen& screen) {
  Image& board = Widgets::CreatePanel(canvas, "Board", pal::kBoard);
  board.rectTransform().Place({0.5F, 1}, {0, -532}, {984, 984});
  auto& grid = board.gameObject().AddComponent<GridLayoutGroup>();
  grid.SetPadding({28, 28, 28, 28});
  // Five cells of 176, four gaps of 12 and padding of 28 on both sides make 984, the board's
  // width; changing one of them means changing the others.
  grid.SetCellSize({176, 182});
  grid.SetSpacing({12, 6});
  grid.SetConstraint(GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(5);
  const std::array<Color, 3> found{pal::kYellow, pal::kGreen, pal::kBlue};
  for (const auto& row : kBoard) {
    for (const Cell& cell : row) {
      // -1 and 3 are handled before the lookup, because `found` has entries for 0 to 2 only.
      const Color tile = cell.word < 0 ? pal::kTile : cell.word == 3 ? pal::kSelectedTile : found[cell.word];
      const Color letter = cell.word < 0    ? pal::kLetter
                           : cell.word == 3 ? pal::kSelectedLetter
                                            : pal::kLetterOnColor;
      Button& button = Widgets::CreateButton(
          board.gameObject(), std::string("Tile ") + cell.letter, cell.letter,
          {.sprite = "tile", .color = tile, .label = {.fontSize = 92, .color = letter}});
      // Links to the next cell of the same word, in the gap between the tiles.
      const Color link = cell.word == 3 ? Color{1, 1, 1, 0.55F} : tile;
      // The bar starts at the tile's right edge and is 14 wide, so it crosses the gap of 12 and
      // reaches 2 into the next tile.
      if (cell.right) {
        Image& bar = Widgets::CreatePanel(button.gameObject(), "Right link", link);
        bar.SetRaycastTarget(false);
        bar.SetSprite("");
        bar.rectTransform().Place({1, 0.5F}, {0, 3}, {14, 70});
        bar.rectTransform().SetPivot({0, 0.5F});
      }
      // The bar starts 8 above the tile's bottom edge and is 16 high, so it ends 8 below it,
      // across the gap of 6.
      if (cell.down) {
        Image& bar = Widgets::CreatePanel(button.gameObject(), "Down link", link);
        bar.SetRaycastTarget(false);
        bar.SetSprite("");
        bar.rectTransform().Place({0.5F, 0}, {0, 8}, {70, 16});
        bar.rectTransform().SetPivot({0.5F, 1});
      }
      // The handler runs long after this loop, so it holds its own copy of the letter; `screen`
      // refers to the component on the canvas, not to a local.
      const std::string letterText = cell.letter;
      button.OnClick().Subscribe(screen, [&screen, letterText] { screen.AddLetter(letterText); });
    }
  }
}

void AddHeader(GameObject& canvas, SampleScreen& screen) {
  Text& caption =
      Widgets::CreateText(canvas, "Caption", "Interface sample · tap the tiles and the buttons",
                          {.fontSize = 28,
                           .color = {pal::kTextLight.r, pal::kTextLight.g, pal::kTextLight.b, 0.7F},
                           .bold = false});
  caption.rectTransform().Place({0.5F, 1}, {0, -18}, {1000, 40});

  Button& back = Widgets::CreateButton(canvas, "Back", "", {.sprite = "panel", .color = pal::kHeaderChip});
  back.rectTransform().Place({0, 1}, {40, -70}, {120, 120});
  // The arrow lies over the button, so it lets presses through to it.
  Widgets::CreateImage(back.gameObject(), "Arrow", "back").SetRaycastTarget(false);
  // Clears the current word; it does not leave the scene.
  back.OnClick().Subscribe(screen, [&screen] { screen.ClearWord(); });

  Text& title = Widgets::CreateText(canvas, "Title", "Уровень 12", {.fontSize = 60});
  title.rectTransform().Place({0, 1}, {200, -70}, {540, 120});

  Image& counter = Widgets::CreatePanel(canvas, "Coins", pal::kCounter, "pill");
  counter.rectTransform().Place({1, 1}, {-40, -80}, {300, 100});
  Image& coin = Widgets::CreateImage(counter.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0, 0.5F}, {12, 0}, {80, 80});
  coin.rectTransform().SetPivot({0, 0.5F});
  Text& amount = Widgets::CreateText(counter.gameObject(), "Amount", Grouped(1240),
                                     {.fontSize = 54, .alignment = TextAnchor::MiddleRight, .wrap = false});
  // The coin covers 12 to 92 from the left edge, so the inset of 100 keeps the amount clear of it.
  amount.rectTransform().Stretch(100, 0, 32, 0);
  screen.coins = &amount;
}

// These chips are fixed texts, not read from kBoard: their order and colours repeat words 0, 1 and
// 2 of the board and have to be kept in step by hand.
void AddWords(GameObject& canvas) {
  GameObject& found = AddChipRow(canvas, "Found words", 260);
  AddChip(found, "СОБАКА", pal::kYellow, pal::kLetterOnColor);
  AddChip(found, "ЛИСА", pal::kGreen, pal::kLetterOnColor);
  AddChip(found, "КНИГА", pal::kBlue, pal::kLetterOnColor);
  GameObject& hidden = AddChipRow(canvas, "Hidden words", 346);
  AddChip(hidden, "М · · ·", pal::kChip, pal::kTextLight);
  AddChip(hidden, "· · ·", pal::kChip, pal::kTextLight);
  AddChip(hidden, "· · ·", pal::kChip, pal::kTextLight);
}

// Fills the remaining handles of the screen: the word, the badges and the hint buttons. The word
// starts as "МОР", the cells marked 3 in kBoard.
void AddFooter(GameObject& canvas, SampleScreen& screen) {
  Image& pill = Widgets::CreatePanel(canvas, "Current word", pal::kWhite, "pill");
  pill.rectTransform().Place({0.5F, 1}, {0, -1560}, {320, 96});
  Text& word =
      Widgets::CreateText(pill.gameObject(), "Word", "МОР", {.fontSize = 56, .color = pal::kSelectedLetter});
  word.rectTransform().Stretch();
  screen.word = &word;

  const std::array<const char*, 3> labels{"Буква", "Слово", "+25 <sprite name=coin>"};
  const std::array<Color, 3> colors{pal::kBlue, pal::kGreen, pal::kOrange};
  const std::array<const char*, 2> counts{"3", "2"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    Button& button = Widgets::CreateButton(canvas, std::string("Hint ") + std::to_string(i), labels[i],
                                           {.color = colors[i]});
    // The left edges fall at 90, 410 and 730, leaving 60 between buttons 260 wide.
    button.rectTransform().Place({0, 1}, {90 + 320 * static_cast<float>(i), -1710}, {260, 158});
    // The first two buttons are hints, matching the two entries of `counts`, `badges` and `hints`;
    // the third has none and adds coins.
    if (i < 2) {
      Text& badge = Widgets::CreateBadge(button.gameObject(), "Badge", counts[i]);
      // CreateBadge returns the text inside the badge, so its parent is the element to place. The
      // parent must have a RectTransform, since the result is used without a check.
      RectTransform& badgeRect = *badge.gameObject().Parent()->GetComponent<RectTransform>();
      badgeRect.Place({1, 1}, {20, 20}, {84, 84});
      badgeRect.SetPivot({0.5F, 0.5F});
      screen.badges[i] = &badge;
      screen.hints[i] = &button;
      // `i` is captured by value, as the loop goes on changing it.
      button.OnClick().Subscribe(screen, [&screen, i] { screen.UseHint(i); });
    } else {
      button.OnClick().Subscribe(screen, [&screen] { screen.AddCoins(); });
    }
  }
}

}  // namespace

void InterfaceSample::Register() {
  SceneManager::Register(kSceneName, [](Scene&) {
    Canvas& canvas = Widgets::CreateCanvas("Canvas");
    GameObject& root = canvas.gameObject();
    // Added before the parts, since AddHeader, AddBoard and AddFooter bind their buttons to it and
    // fill its handles.
    SampleScreen& screen = root.AddComponent<SampleScreen>();
    Widgets::CreateBackground(root);
    AddHeader(root, screen);
    AddWords(root);
    AddBoard(root, screen);
    AddFooter(root, screen);
  });
}

}  // namespace engine
