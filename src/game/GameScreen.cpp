// The game screen's layout and wiring; the placement follows the look's mock-up.
#include "game/GameScreen.h"

#include "FileParser/WordsDataManager.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/BonusCooldown.h"
#include "game/BonusesController.h"
#include "game/CurrentWordGridMessage.h"
#include "game/GameCell.h"
#include "game/GameDialog.h"
#include "game/GameGrid.h"
#include "game/GridMessage.h"
#include "game/SmallGridWord.h"
#include "game/SmallWordsList.h"
#include "game/WordColorFactory.h"
#include "shell/Coins.h"
#include "shell/ResourceAnimatedObject.h"

namespace {

namespace pal = engine::palette;

void AddHeader(engine::GameObject& screen, GameDialog& dialog) {
  engine::Image& back = engine::Widgets::CreatePanel(screen, "Pause", pal::kHeaderChip);
  back.rectTransform().Place({0, 1}, {40, -70}, {120, 120});
  engine::Widgets::CreateImage(back.gameObject(), "Arrow", "back").SetRaycastTarget(false);
  back.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(dialog,
                                                                       [&dialog] { dialog.OnMenuClicked(); });

  engine::Image& pill = Coins::CreatePill(screen);
  pill.rectTransform().Place({1, 1}, {-40, -80}, {300, 100});
}

// One hint button under the board with its cooldown overlay.
BonusesController::HintButton AddHintButton(engine::GameObject& screen, const std::string& name,
                                            const std::string& label, float x) {
  engine::Button& button = engine::Widgets::CreateButton(screen, name, label);
  engine::RectTransform::Of(button.gameObject()).Place({0.5F, 0}, {x, 260}, {300, 140});
  auto& group = button.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Image& shade = engine::Widgets::CreatePanel(button.gameObject(), "Cooldown", pal::kHeaderChip);
  shade.rectTransform().Stretch();
  engine::Text& seconds = engine::Widgets::CreateText(shade.gameObject(), "Seconds", "", {.fontSize = 48});
  seconds.rectTransform().Stretch();
  auto& cooldown = shade.gameObject().AddComponent<BonusCooldown>();
  cooldown.Setup(&seconds, &shade);
  shade.gameObject().SetActive(false);
  return {&button, &group, &cooldown};
}

}  // namespace

void GameScreen::RegisterTemplates() {
  GameCell::RegisterTemplate();
  SmallGridWord::RegisterTemplate();
  ResourceAnimatedObject::RegisterTemplate();
}

GameDialog& GameScreen::Build(engine::GameObject& root) {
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
  words.SetPivot({0.5F, 1});
  SmallWordsList& list = words.gameObject().AddComponent<SmallWordsList>();

  engine::Image& board = engine::Widgets::CreatePanel(screen.gameObject(), "Board", pal::kBoard);
  board.SetRaycastTarget(false);
  board.rectTransform().Place({0.5F, 1}, {0, -532}, {984, 984});
  auto& layout = board.gameObject().AddComponent<engine::GridLayoutGroup>();
  layout.SetPadding(28);
  layout.SetSpacing({12, 12});
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto& grid = board.gameObject().AddComponent<GameGrid>();
  grid.maxCellWidth = 176;
  grid.maxCellHeight = 176;
  grid.SetDictionary([](std::string_view word) { return WordsDataManager::Instance().Contains(word); });

  CurrentWordGridMessage& label = CurrentWordGridMessage::Create(screen.gameObject());
  engine::RectTransform::Of(label.gameObject()).Place({0.5F, 1}, {0, -1580}, {420, 96});
  GridMessage& message = GridMessage::Create(screen.gameObject());
  engine::RectTransform::Of(message.gameObject()).Place({0.5F, 1}, {0, -1720}, {860, 90});

  BonusesController::HintButton letter = AddHintButton(screen.gameObject(), "Letter hint", "A+", -170);
  BonusesController::HintButton word = AddHintButton(screen.gameObject(), "Word hint", "ABC", 170);
  letter.button->OnClick().Subscribe(dialog, [&dialog] { dialog.OnLetterBonusClicked(); });
  word.button->OnClick().Subscribe(dialog, [&dialog] { dialog.OnWordBonusClicked(); });
  auto& bonuses = screen.gameObject().AddComponent<BonusesController>();
  bonuses.Setup(letter, word);
  dialog.Setup(&grid, &list, &bonuses);
  engine::Text& number =
      engine::Widgets::CreateText(screen.gameObject(), "Level number", "", {.fontSize = 56, .wrap = false});
  number.rectTransform().Place({0.5F, 1}, {0, -70}, {500, 120});
  engine::Text& numberShort = engine::Widgets::CreateText(screen.gameObject(), "Level number short", "",
                                                          {.fontSize = 56, .wrap = false});
  numberShort.rectTransform().Place({0.5F, 1}, {0, -70}, {300, 120});
  dialog.SetLevelLabels(&number, &numberShort);
  dialog.SetAlphaAnimationCanvasGroup(&screen.gameObject().AddComponent<engine::CanvasGroup>());
  return dialog;
}
