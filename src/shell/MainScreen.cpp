// The main menu's layout and wiring.
#include "shell/MainScreen.h"

#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "shell/Coins.h"
#include "shell/FirefliesSphere.h"
#include "shell/MainDialog.h"
#include "shell/MainHeader.h"
#include "shell/MainMenuFeatures.h"
#include "shell/MainScreenTutorial.h"
#include "shell/ModeButtonsPanel.h"
#include "shell/PlayLevelNumberText.h"
#include "shell/pack/PackTilesList.h"
#include "shell/pack/PacksDataManager.h"

namespace {

namespace pal = engine::palette;

// A dimmed, desaturated face tells a locked mode from an open one.
constexpr engine::Color kLockedTint{0.55F, 0.55F, 0.62F, 1};
constexpr float kModeButtonSize = 170;
// Steps of 200 with faces of 170 leave gaps of 30; five faces span 4 * 200 + 170 = 970, which fits
// the row's width of 1000. A larger step or a sixth button needs a new layout.
constexpr float kModeButtonStep = 200;

// Builds the top band and hands the title back through `title`, because the dialog receives all
// its views together in Setup. The title's text starts empty.
void AddHeader(engine::GameObject& screen, MainDialog& dialog, engine::Text*& title) {
  engine::RectTransform& header = engine::Widgets::CreateElement(screen, "Header");
  header.Place({0.5F, 1}, {0, -20}, {1080, 140});
  MainHeader& mainHeader = header.gameObject().AddComponent<MainHeader>();

  engine::Image& settings = engine::Widgets::CreatePanel(header.gameObject(), "Settings", pal::kHeaderChip);
  settings.rectTransform().Place({0, 0.5F}, {40, 0}, {120, 120});
  engine::Image& gear = engine::Widgets::CreateImage(settings.gameObject(), "Gear", "menu_gear");
  // The gear takes no part in hit testing, so a press on it lands on the panel that carries the
  // button.
  gear.SetRaycastTarget(false);
  settings.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(
      dialog, [&dialog] { dialog.OpenSettings(); });

  // Below the header's chips, where a long edition title has the whole width.
  title = &engine::Widgets::CreateText(header.gameObject(), "Title", "", {.fontSize = 80, .wrap = false});
  title->rectTransform().Place({0.5F, 0}, {0, -120}, {1000, 110});

  // The whole coin pill acts as the shop's entry: it gets the button, and the daily bundle's view
  // is then built onto the same object.
  engine::Image& pill = Coins::CreatePill(header.gameObject());
  pill.rectTransform().Place({1, 0.5F}, {-40, 0}, {300, 100});
  pill.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(
      mainHeader, [&mainHeader] { mainHeader.OpenShop(); });
  MainMenuFeatures::Current().BuildDailyBundleView(pill.gameObject());
}

// The gift and the piggy bank flank the play button.
void AddFeatureButtons(engine::GameObject& screen) {
  // Both slots are created and placed whatever features are present; the feature behind each one
  // fills its slot or switches it off.
  engine::RectTransform& gift = engine::Widgets::CreateElement(screen, "Gift button");
  gift.Place({0, 0}, {40, 155}, {160, 160});
  MainMenuFeatures::Current().BuildGiftButton(gift.gameObject());
  engine::RectTransform& piggy = engine::Widgets::CreateElement(screen, "Piggy bank button");
  piggy.Place({1, 0}, {-40, 155}, {160, 160});
  MainMenuFeatures::Current().BuildPiggyBankButton(piggy.gameObject());
}

// Returns only the counter's text, still empty, for the dialog to fill; the chip and the book stay
// fixed decoration.
engine::Text& AddWordsCollected(engine::GameObject& screen) {
  engine::Image& chip = engine::Widgets::CreatePanel(screen, "Words collected", pal::kChip, "pill");
  chip.SetRaycastTarget(false);
  chip.rectTransform().Place({0.5F, 1}, {0, -300}, {280, 84});
  engine::Image& book = engine::Widgets::CreateImage(chip.gameObject(), "Book", "menu_words");
  book.rectTransform().Place({0, 0.5F}, {20, 0}, {64, 64});
  // With the pivot on its left edge, the book covers 20 to 84 from the chip's left side.
  book.rectTransform().SetPivot({0, 0.5F});
  engine::Text& count = engine::Widgets::CreateText(
      chip.gameObject(), "Count", "",
      {.fontSize = 46, .alignment = engine::TextAnchor::MiddleRight, .wrap = false});
  // The left inset of 96 keeps the number 12 units clear of the book's right edge at 84, however
  // wide the right-aligned number grows within the chip.
  count.rectTransform().Stretch(96, 0, 32, 0);
  return count;
}

// Builds one mode's face with its icon and lock, and returns them as a ModeButton along with the
// two face colours, locked first and open second. Neither the colour nor the lock's visibility is
// chosen here; that is left to the panel that receives the result.
ModeButton AddModeButton(engine::GameObject& row, const std::string& name, const std::string& icon, int index,
                         engine::Color color) {
  // The face is created white so that the colour applied later shows unaltered.
  engine::Image& face = engine::Widgets::CreatePanel(row, name, pal::kWhite, "button");
  // Index 2 is the middle of the row: 0 lands at -400, 2 at 0 and 4 at 400. The 2 assumes five
  // buttons and must change with their number.
  face.rectTransform().Place({0.5F, 0.5F}, {(static_cast<float>(index) - 2) * kModeButtonStep, 0},
                             {kModeButtonSize, kModeButtonSize});
  engine::Button& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  engine::Image& picture = engine::Widgets::CreateImage(face.gameObject(), "Icon", icon);
  picture.rectTransform().Place({0.5F, 0.5F}, {0, 6}, {110, 110});
  picture.SetRaycastTarget(false);
  engine::Image& lock = engine::Widgets::CreateImage(face.gameObject(), "Lock", "mode_lock");
  // The positive offsets push the lock 14 units past the face's top right corner, so it covers
  // less of the icon.
  lock.rectTransform().Place({1, 1}, {14, 14}, {64, 64});
  lock.SetRaycastTarget(false);
  // The locked colour is the open one multiplied channel by channel: a red of 0.8 becomes 0.44.
  // Blue is reduced less (0.62 against 0.55), which gives locked faces a cooler tone. Alpha is set
  // to 1 so that a locked face stays opaque.
  return ModeButton(&button, &lock.gameObject(),
                    {color.r * kLockedTint.r, color.g * kLockedTint.g, color.b * kLockedTint.b, 1}, color);
}

void AddModeButtons(engine::GameObject& screen) {
  engine::RectTransform& row = engine::Widgets::CreateElement(screen, "Mode buttons");
  row.Place({0.5F, 1}, {0, -400}, {1000, kModeButtonSize});
  // The index given to each button fixes its place from left to right, independently of the field
  // order in Buttons.
  ModeButtonsPanel::Buttons buttons{
      .beeRace = AddModeButton(row.gameObject(), "Bee race", "mode_bee", 0, pal::kOrange),
      .tournament = AddModeButton(row.gameObject(), "Tournament", "mode_trophy", 1, pal::kBlue),
      .calendar = AddModeButton(row.gameObject(), "Calendar", "mode_calendar", 2, pal::kRed),
      .plants = AddModeButton(row.gameObject(), "Plants", "mode_plant", 3, pal::kGreen),
      .profile = AddModeButton(row.gameObject(), "Profile", "mode_profile", 4, pal::kViolet)};
  row.gameObject().AddComponent<ModeButtonsPanel>().Setup(buttons);
  // Needs the finished faces, so it follows their creation; only the two event modes carry extra
  // content.
  MainMenuFeatures::Current().BuildEventButtons(buttons.beeRace.Button()->gameObject(),
                                                buttons.tournament.Button()->gameObject());
}

engine::Button& AddPlayButton(engine::GameObject& screen, MainDialog& dialog) {
  engine::Button& play =
      engine::Widgets::CreateButton(screen, "Play", "", {.color = pal::kGreen, .label = {.fontSize = 64}});
  engine::RectTransform::Of(play.gameObject()).Place({0.5F, 0}, {0, 150}, {640, 170});
  // The button is created with an empty label, and the number component goes on the label's own
  // object rather than on the button.
  if (engine::Text* label = play.gameObject().GetComponentInChildren<engine::Text>(true)) {
    label->gameObject().AddComponent<PlayLevelNumberText>();
  }
  play.OnClick().Subscribe(dialog, [&dialog] { dialog.PlayNextLevel(); });
  return play;
}

// The one-time hint on the first pack's tile, unless the first-level tutorial opens the game instead.
void ShowMainScreenTutorialIfNeeded(PackTilesList& packs, MainScreenTutorial& hint) {
  if (MainMenuFeatures::Current().NeedShowFirstTutorialOnFirstStart() ||
      !MainScreenTutorial::NeedShowOnFirstStart()) {
    return;
  }
  // With no packs there is no first id, so no tile matches and the hint is not shown; its flag
  // then stays unset and a later show of the menu tries again.
  const std::optional<std::string> first = PacksDataManager::GetPackId(0);
  for (PackTile* tile : packs.PackTiles()) {
    if (first && tile->PackId() == *first) {
      // No completion action is needed here: the tile's own play click does its work, and the hint
      // only has to close.
      hint.Show(*tile, nullptr);
      return;
    }
  }
}

}  // namespace

// Assembles the screen from the back to the front: the fireflies are the first child and the
// tutorial hint the last. The dialog component is added early because the settings and play
// buttons capture it, but it gets its views only in Setup, once they all exist.
MainDialog& MainScreen::Build(engine::GameObject& root) {
  engine::RectTransform& screen = engine::Widgets::CreateElement(root, std::string(MainDialog::kName));
  screen.Stretch();
  engine::View& view =
      screen.gameObject().AddComponent<engine::View>("Screens", std::string(MainDialog::kName));
  MainDialog& dialog = screen.gameObject().AddComponent<MainDialog>();
  dialog.SetCategory("Screens");

  FirefliesSphere& fireflies = FirefliesSphere::Build(screen.gameObject());
  engine::Text* title = nullptr;
  AddHeader(screen.gameObject(), dialog, title);
  engine::Text& wordsCollected = AddWordsCollected(screen.gameObject());
  AddModeButtons(screen.gameObject());

  // The pack list and the plant view share the space between the mode buttons and the daily card, which the
  // program places above the play button.
  engine::RectTransform& regular = engine::Widgets::CreateElement(screen.gameObject(), "Regular view");
  // The bottom inset keeps the daily card's band free; the top inset of 590 clears the mode row,
  // which starts 400 down and is 170 high, by 20 units. The plant view uses the same insets, so
  // swapping the two does not move anything else.
  regular.Stretch(0, MainScreen::kDailyCardTop, 0, 590);
  PackTilesList& packs = PackTilesList::Build(regular.gameObject());
  engine::RectTransform& plant = engine::Widgets::CreateElement(screen.gameObject(), "Plant view");
  plant.Stretch(0, MainScreen::kDailyCardTop, 0, 590);
  // The regular view is left active, so the pack list is what shows until the dialog decides
  // otherwise.
  plant.gameObject().SetActive(false);

  engine::Button& play = AddPlayButton(screen.gameObject(), dialog);
  AddFeatureButtons(screen.gameObject());
  // The one play button also serves as the plant view's next-level button, so whatever the dialog
  // does to plantNextLevelButton affects the regular menu too.
  dialog.Setup({.plantView = &plant.gameObject(),
                .regularView = &regular.gameObject(),
                .firefliesSphere = &fireflies,
                .plantNextLevelButton = &play,
                .titleText = title,
                .wordsCollectedText = &wordsCollected});
  // The list is refreshed whenever the menu is shown: its first build makes the tiles, later ones refresh
  // them.
  MainScreenTutorial& hint = MainScreenTutorial::Build(screen.gameObject());
  // The tiles must be updated before the hint is tried: on the first show they do not exist until
  // then, and the hint searches them for the first pack. Later shows run the same steps, and the
  // hint's stored flag stops it from returning.
  view.OnShowStarted().Subscribe(packs, [&packs, &hint] {
    packs.UpdatePackTiles();
    ShowMainScreenTutorialIfNeeded(packs, hint);
  });
  return dialog;
}
