// The game screen's layout and wiring; the placement follows the look's mock-up.
#include "game/GameScreen.h"

#include "FileParser/WordsDataManager.h"
#include "engine/AspectRatioFitter.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Localization.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/BonusCooldown.h"
#include "game/BonusesController.h"
#include "game/CurrentWordGridMessage.h"
#include "game/DailyGameTimer.h"
#include "game/FlowerController.h"
#include "game/GameCell.h"
#include "game/GameDialog.h"
#include "game/GameGrid.h"
#include "game/GridMessage.h"
#include "game/SmallGridWord.h"
#include "game/SmallWordsList.h"
#include "game/TutorialOverlays.h"
#include "game/WordColorFactory.h"
#include "shell/Coins.h"
#include "shell/PlatformMarkers.h"
#include "shell/ResourceAnimatedObject.h"
#include "shell/ResourceItem.h"
#include "shell/ResourceItemView.h"

namespace {

namespace pal = engine::palette;

// Puts the game screen together from widgets and wires it to one GameDialog. Build creates the
// dialog first, then the header, words list, board, messages, hint buttons, labels, clock and
// tutorial overlays, and hands the parts to the dialog through its setters. The order of creation
// matters: later siblings lie over earlier ones, and a hint button's ResourceItemView is set up
// before the dialog's click handler. RegisterTemplates has to run before anything is made from the
// templates, and PlaceInHintRow works on a screen that is already built.
void AddHeader(engine::GameObject& screen, GameDialog& dialog) {
  engine::Image& back = engine::Widgets::CreatePanel(screen, "Pause", pal::kHeaderChip);
  back.rectTransform().Place({0, 1}, {40, -70}, {120, 120});
  engine::Widgets::CreateImage(back.gameObject(), "Arrow", "back").SetRaycastTarget(false);
  back.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(dialog,
                                                                       [&dialog] { dialog.OnMenuClicked(); });

  engine::Image& pill = Coins::CreatePill(screen);
  pill.rectTransform().Place({1, 1}, {-40, -80}, {300, 100});
}

// The daily level's clock in the header's middle, where the level number of a regular level sits: four digits
// around a colon, hidden until a daily level shows.
void AddDailyClock(engine::GameObject& screen, GameDialog& dialog) {
  engine::Image& chip = engine::Widgets::CreatePanel(screen, "Daily clock", pal::kHeaderChip, "pill");
  chip.rectTransform().Place({0.5F, 1}, {0, -80}, {300, 100});
  // The clock is only for show, so it must not catch presses.
  chip.SetRaycastTarget(false);
  // Makes one fixed box per character, so the digits don't shift as their values change.
  const auto digit = [&chip](const std::string& name, const std::string& text, float x) {
    engine::Text& label =
        engine::Widgets::CreateText(chip.gameObject(), name, text, {.fontSize = 60, .wrap = false});
    label.rectTransform().Place({0.5F, 0.5F}, {x, 0}, {50, 90});
    return &label;
  };
  engine::Text* number1 = digit("Number 1", "0", -96);
  engine::Text* number2 = digit("Number 2", "0", -46);
  // The returned label is dropped, since the colon keeps its text and the timer needs only the
  // four digits.
  digit("Colon", ":", 0);
  engine::Text* number3 = digit("Number 3", "0", 46);
  engine::Text* number4 = digit("Number 4", "0", 96);
  auto& timer = chip.gameObject().AddComponent<DailyGameTimer>();
  // The labels go in reading order, left to right; swapping two would mix up the time shown.
  timer.Setup({number1, number2, number3, number4});
  dialog.SetDailyGameTimer(&timer);
  chip.gameObject().SetActive(false);
}

// The bands from the bottom edge of the screen (each placed by its bottom), as the mock-up lays them out: the
// hint buttons, the traced word above them, then the board filling the rest up to the words list.
constexpr float kTracedWordBottom = GameScreen::kHintButtonsBottom + GameScreen::kHintButtonHeight + 40;
constexpr float kTracedWordHeight = 96;
// The traced word starts at 60 + 150 + 40 = 250 and is 96 high, so the board starts at 250 + 96 +
// 30 = 376.
constexpr float kBoardBottom = kTracedWordBottom + kTracedWordHeight + 30;
// Measured from the top edge: the words list starts at 250 and is 240 high, so it ends at 490 and
// 42 units stay free above the board. Moving the list means changing this too.
constexpr float kBoardTop = 532;
constexpr float kBoardMargin = 48;

// One hint button under the board: its name in the interface language, the owned count in a badge or the
// coin price when none is owned (a press then buys one first, or opens the shop), and its cooldown overlay.
BonusesController::HintButton AddHintButton(engine::GameObject& screen, const std::string& name,
                                            std::string_view term, ResourceItem item, engine::Color color,
                                            float x) {
  engine::Button& button = engine::Widgets::CreateButton(screen, name, engine::Localization::Translate(term),
                                                         {.color = color, .label = {.fontSize = 44}});
  engine::RectTransform::Of(button.gameObject())
      .Place({0.5F, 0}, {x, GameScreen::kHintButtonsBottom},
             {GameScreen::kHintButtonWidth, GameScreen::kHintButtonHeight});
  // Where the bonus tutorial's hand points.
  engine::Widgets::CreateElement(button.gameObject(), "Pivot marker")
      .gameObject()
      .AddComponent<PivotMarker>();
  auto& group = button.gameObject().AddComponent<engine::CanvasGroup>();
  // Created before the badge and the price, so both stay visible over the shade during a cooldown.
  engine::Image& shade = engine::Widgets::CreatePanel(button.gameObject(), "Cooldown", pal::kHeaderChip);
  shade.rectTransform().Stretch();
  engine::Text& seconds = engine::Widgets::CreateText(shade.gameObject(), "Seconds", "", {.fontSize = 48});
  seconds.rectTransform().Stretch();
  auto& cooldown = shade.gameObject().AddComponent<BonusCooldown>();
  cooldown.Setup(&seconds, &shade);
  // Hidden until a cooldown runs, otherwise the shade would cover the button's name from the
  // start.
  shade.gameObject().SetActive(false);

  engine::Image& badge = engine::Widgets::CreatePanel(button.gameObject(), "Quantity", pal::kBadge, "circle");
  badge.rectTransform().Place({1, 1}, {30, 30}, {84, 84});
  // The badge overlaps the button, so it lets presses through to what lies beneath; the price pill
  // and its coin do the same.
  badge.SetRaycastTarget(false);
  engine::Text& quantity = engine::Widgets::CreateText(badge.gameObject(), "Amount", "", {.fontSize = 40});
  quantity.rectTransform().Stretch();
  // Takes the same corner as the badge; ResourceItemView gets both containers because only one of
  // them suits the owned count at a time.
  engine::Image& price = engine::Widgets::CreatePanel(button.gameObject(), "Price", pal::kCounter, "pill");
  price.rectTransform().Place({1, 1}, {40, 26}, {160, 64});
  price.SetRaycastTarget(false);
  engine::Image& coin = engine::Widgets::CreateImage(price.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0, 0.5F}, {32, 0}, {48, 48});
  coin.SetRaycastTarget(false);
  engine::Text& amount = engine::Widgets::CreateText(price.gameObject(), "Amount", "", {.fontSize = 36});
  amount.rectTransform().Stretch(56, 0, 8, 0);
  // Set up before the screen's own click handler, so that a press with none owned buys one and uses it.
  button.gameObject().AddComponent<ResourceItemView>().Setup(item, true,
                                                             {.button = &button,
                                                              .priceContainer = &price.gameObject(),
                                                              .quantityContainer = &badge.gameObject(),
                                                              .priceText = &amount,
                                                              .quantityText = &quantity});
  // Hands out pointers to components that live in the screen's tree, so they are valid only as
  // long as the button is.
  return {&button, &group, &cooldown};
}

}  // namespace

void GameScreen::RegisterTemplates() {
  FlowerController::RegisterTemplates();
  GameCell::RegisterTemplate();
  SmallGridWord::RegisterTemplate();
  ResourceAnimatedObject::RegisterTemplate();
}

GameDialog& GameScreen::Build(engine::GameObject& root) {
  // Added only when there is none yet, so building again under another root shares the existing
  // factory. It comes before the grid and the words list are created.
  if (WordColorFactory::Instance() == nullptr) {
    root.AddComponent<WordColorFactory>();
  }
  engine::RectTransform& screen = engine::Widgets::CreateElement(root, "Game");
  screen.Stretch();
  screen.gameObject().AddComponent<engine::View>("Screens", std::string(GameDialog::kName),
                                                 engine::VisibilityState::Visible);
  GameDialog& dialog = screen.gameObject().AddComponent<GameDialog>();
  dialog.SetCategory("Screens");
  AddHeader(screen.gameObject(), dialog);

  engine::RectTransform& words = engine::Widgets::CreateElement(screen.gameObject(), "Small words");
  words.Place({0.5F, 1}, {0, -250}, {960, 240});
  // With the pivot on its top edge the list keeps its top at 250 and grows or shrinks downwards if
  // its height changes.
  words.SetPivot({0.5F, 1});
  SmallWordsList& list = words.gameObject().AddComponent<SmallWordsList>();

  // The board is the largest square between the words list and the traced word, whatever the window's shape.
  engine::RectTransform& area = engine::Widgets::CreateElement(screen.gameObject(), "Board area");
  area.Stretch(kBoardMargin, kBoardBottom, kBoardMargin, kBoardTop);
  engine::Image& board = engine::Widgets::CreatePanel(area.gameObject(), "Board", pal::kBoard);
  board.SetRaycastTarget(false);
  auto& square = board.gameObject().AddComponent<engine::AspectRatioFitter>();
  square.SetMode(engine::AspectMode::FitInParent);
  auto& layout = board.gameObject().AddComponent<engine::GridLayoutGroup>();
  layout.SetPadding(28);
  layout.SetSpacing({12, 12});
  // Cells that don't fill the square, as on a small or oblong level, sit in its middle.
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto& grid = board.gameObject().AddComponent<GameGrid>();
  // With the padding of 28 and the spacing of 12, five cells of this size need 5 * 176 + 4 * 12 +
  // 2 * 28 = 984 units.
  grid.maxCellWidth = 176;
  grid.maxCellHeight = 176;
  // CheckWord asks this only after the level's own words and the extra words already found;
  // without it no extra word would be accepted. The instance is fetched on each call and not kept.
  grid.SetDictionary([](std::string_view word) { return WordsDataManager::Instance().Contains(word); });

  // The answer to a release and the word being traced share the line above the hint buttons.
  GridMessage& message = GridMessage::Create(screen.gameObject());
  engine::RectTransform::Of(message.gameObject())
      .Place({0.5F, 0}, {0, kTracedWordBottom}, {860, kTracedWordHeight});
  // Shares its place with the message above: on a release CheckWord may show the message, and
  // Release then hides this label.
  CurrentWordGridMessage& label = CurrentWordGridMessage::Create(screen.gameObject());
  engine::RectTransform::Of(label.gameObject())
      .Place({0.5F, 0}, {0, kTracedWordBottom}, {420, kTracedWordHeight});

  // Slots 0, 1 and 2 lie at -340, 0 and 340 from the centre; with buttons 300 wide that leaves
  // gaps of 40. The two hints take slots 0 and 1, and slot 2 stays free for PlaceInHintRow.
  BonusesController::HintButton letter =
      AddHintButton(screen.gameObject(), "Letter hint", "Letter hint", ResourceItem::Letter, pal::kBlue,
                    GameScreen::HintSlotX(0));
  BonusesController::HintButton word =
      AddHintButton(screen.gameObject(), "Word hint", "Word hint", ResourceItem::Word, pal::kGreen,
                    GameScreen::HintSlotX(1));
  // Has to follow AddHintButton, whose item view must see the click first.
  letter.button->OnClick().Subscribe(dialog, [&dialog] { dialog.OnLetterBonusClicked(); });
  word.button->OnClick().Subscribe(dialog, [&dialog] { dialog.OnWordBonusClicked(); });
  auto& bonuses = screen.gameObject().AddComponent<BonusesController>();
  bonuses.Setup(letter, word);
  // Called once the grid, the list and the bonuses exist, as the dialog is given pointers to all
  // three.
  dialog.Setup(&grid, &list, &bonuses);
  // The tags come from BonusTutorial's own constants, so the button and the tutorial can't drift
  // apart on a name.
  letter.button->gameObject().SetTag(std::string(BonusTutorial::kLetterTag));
  word.button->gameObject().SetTag(std::string(BonusTutorial::kWordTag));
  engine::Text& number =
      engine::Widgets::CreateText(screen.gameObject(), "Level number", "", {.fontSize = 56, .wrap = false});
  number.rectTransform().Place({0.5F, 1}, {0, -70}, {500, 120});
  // Both number labels and the daily clock share the middle of the header and would overlap, so
  // only one of them should show at a time.
  engine::Text& numberShort = engine::Widgets::CreateText(screen.gameObject(), "Level number short", "",
                                                          {.fontSize = 56, .wrap = false});
  numberShort.rectTransform().Place({0.5F, 1}, {0, -70}, {300, 120});
  dialog.SetLevelLabels(&number, &numberShort);
  AddDailyClock(screen.gameObject(), dialog);
  // The group sits on the screen's own element, so its alpha fades everything below it together.
  dialog.SetAlphaAnimationCanvasGroup(&screen.gameObject().AddComponent<engine::CanvasGroup>());
  // Last, so the overlays lie over everything else of the screen.
  dialog.SetTutorials(TutorialOverlays::Build(screen.gameObject(), &grid));
  return dialog;
}

// Works for items added after Build, which would otherwise be the last child and cover the
// tutorials.
void GameScreen::PlaceInHintRow(engine::RectTransform& item, int slot) {
  item.Place({0.5F, 0}, {HintSlotX(slot), kHintButtonsBottom}, {kHintButtonWidth, kHintButtonHeight});
  engine::GameObject* screen = item.gameObject().Parent();
  if (const FirstTutorial* overlays =
          screen != nullptr ? screen->GetComponentInChildren<FirstTutorial>(true) : nullptr) {
    // Taking the overlays' index pushes them one up: with the overlays at 9 and the item last, the
    // item becomes 9 and the overlays 10, still on top. Without a parent or overlays the item
    // keeps its place in the order.
    item.SetSiblingIndex(overlays->gameObject().SiblingIndex());
  }
}
