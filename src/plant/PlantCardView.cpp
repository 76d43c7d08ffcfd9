// The plant card, its layout and its drawing from the plant state and tables.
#include "plant/PlantCardView.h"

#include <cstdint>

#include "core/Console.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/Widgets.h"
#include "plant/PlantRewardParameters.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// Draws one plant as a card that changes with whether the plant is unlocked, selected and in a
// running interaction. Create builds the layers for all these states at once, and Init switches
// them on or off from the plant data and the config tables. Update then starts a clip that arrived
// late and moves the countdown while it is visible. Init also subscribes to the data manager's
// completion event, which swaps the timer for the reward without a full redraw; OnDisable drops
// that subscription and the next Init renews it.
constexpr engine::Color kUnlockedTint{1, 1, 1, 1};
constexpr engine::Color kLockedTint{0.5F, 0.5F, 0.5F, 1};
// Background of a locked card without the coloured lock.
constexpr engine::Color kLockedPanel = pal::Rgb(0x3A3550);
// The rarity gems of the layout, one per rarity, Common first.
constexpr engine::Color kRarityGems[] = {pal::Rgb(0x9FD36B), pal::Rgb(0x6CC6A3), pal::Rgb(0x7FA8F5),
                                         pal::Rgb(0xB58BE8), pal::Rgb(0xF6C945)};
// Paired by index with kRarityGems, so both lists must keep the same order and length.
constexpr PlantRarityType kRarities[] = {PlantRarityType::Common, PlantRarityType::Uncommon,
                                         PlantRarityType::Rare, PlantRarityType::Epic,
                                         PlantRarityType::Legendary};

// The ring behind a reward item's icon.
engine::Color RewardBackground(ResourceItem item) {
  // None also ends in the default colour, but Init hides the ring for it.
  switch (item) {
    case ResourceItem::Coin:
    case ResourceItem::Star:
      return pal::kYellow;
    case ResourceItem::Oxygen:
    case ResourceItem::Rocket:
      return pal::kBlue;
    default:
      return pal::kViolet;
  }
}

engine::Image& Panel(engine::GameObject& parent, const char* name, engine::Color color) {
  engine::Image& panel = engine::Widgets::CreatePanel(parent, name, color);
  panel.rectTransform().Stretch();
  return panel;
}

}  // namespace

// Later children lie over earlier ones, so the order of creation is the order of the layers, from
// the selection stroke up to the button that takes the taps.
PlantCardView& PlantCardView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantCardView");
  root.SetSizeDelta({300, 400});
  engine::GameObject& card = root.gameObject();
  auto& view = card.AddComponent<PlantCardView>();
  // The selection stroke lies under the card's panels and shows as a rim around them.
  engine::Image& stroke = engine::Widgets::CreatePanel(card, "SelectStroke", pal::kGreen, "tile");
  // Negative insets push the stroke 8 units past each side, 316 × 416 behind a card of 300 × 400.
  stroke.rectTransform().Stretch(-8, -8, -8, -8);
  view._selectStrokeImage = stroke;
  // The three panels cover the same area. An unlocked plant shows the first, a plain lock the
  // second, and a coloured lock the third over the first.
  view._backgroundImage = Panel(card, "Background", pal::Rgb(0x4A4378));
  view._backgroundLockedImage = Panel(card, "BackgroundLocked", kLockedPanel);
  view._backgroundLockedColorImage = Panel(card, "BackgroundLockedColor", pal::kWhite);

  engine::RectTransform& picture = engine::Widgets::CreateElement(card, "Plant");
  picture.SetSizeDelta({260, 260});
  view._plantImage = picture.gameObject().AddComponent<engine::RawImage>();
  // Taps are left to the transparent button that covers the card.
  view._plantImage->SetRaycastTarget(false);
  view._plantVideoPlayer = picture.gameObject().AddComponent<engine::VideoPlayer>();
  view._plantVideoPlayer->SetLooping(true);
  view._plantImage->SetPlayer(view._plantVideoPlayer.Get());
  engine::Image& silhouette = engine::Widgets::CreateImage(card, "PlantLocked", "");
  silhouette.rectTransform().Place({0.5F, 0.5F}, {0, 30}, {220, 220});
  view._plantLockedImage = silhouette;
  // Tint of the silhouette under a plain lock; a coloured lock takes its tint from the rarity
  // config.
  view._defaultPlantLockedColor = pal::Rgb(0x24203A);

  engine::RectTransform& name = engine::Widgets::CreateElement(card, "NameContent");
  name.Place({0.5F, 0}, {0, 50}, {290, 80});
  view._nameContent = name.gameObject();
  view._nameText = engine::Widgets::CreateText(name.gameObject(), "Name", "", {.fontSize = 34});
  view._nameText->rectTransform().Stretch();

  // Shares the bottom of the card with the name; Init shows the level for an unlocked plant and
  // the name for a locked one.
  engine::Image& level = engine::Widgets::CreatePanel(card, "LevelContent", pal::kCounter, "pill");
  level.rectTransform().Place({0.5F, 0}, {0, 45}, {120, 64});
  view._levelContent = level.gameObject();
  view._levelText = engine::Widgets::CreateText(level.gameObject(), "Level", "", {.fontSize = 40});
  view._levelText->rectTransform().Stretch();

  // Stacks a coloured and a grey gem for each rarity in the same corner, ten images in all, of
  // which Init leaves at most one active.
  for (std::size_t i = 0; i < std::size(kRarities); ++i) {
    engine::Image& gem = engine::Widgets::CreateImage(card, "Rarity", "circle");
    gem.rectTransform().Place({0, 1}, {36, -36}, {44, 44});
    gem.SetColor(kRarityGems[i]);
    engine::Image& lockedGem = engine::Widgets::CreateImage(card, "RarityLocked", "circle");
    lockedGem.rectTransform().Place({0, 1}, {36, -36}, {44, 44});
    lockedGem.SetColor(kLockedTint);
    view._rarityParameters.push_back({kRarities[i], gem, lockedGem});
  }
  // Copies the default reward sprites and adds the ring colour that goes with each item.
  for (const RewardParameter& reward : DefaultRewardParameters()) {
    view._rewardParameters.push_back({reward.Item, reward.RewardSprite, RewardBackground(reward.Item)});
  }

  engine::Image& reward = engine::Widgets::CreatePanel(card, "RewardContent", pal::kCounter, "circle");
  reward.rectTransform().Place({1, 1}, {-42, -42}, {64, 64});
  view._rewardContent = reward.gameObject();
  view._rewardTypeInnerBackgroundImage = engine::Widgets::CreateImage(reward.gameObject(), "Inner", "circle");
  // In the 64 unit circle this leaves an inner disc of 52, and the inset of 12 below leaves an
  // icon of 40.
  view._rewardTypeInnerBackgroundImage->rectTransform().Stretch(6, 6, 6, 6);
  view._rewardTypeImage = engine::Widgets::CreateImage(reward.gameObject(), "Item", "");
  view._rewardTypeImage->rectTransform().Stretch(12, 12, 12, 12);

  engine::Image& bar = engine::Widgets::CreatePanel(card, "TimerBarContent", pal::kCounter, "pill");
  // Under the countdown, clear of the plant.
  bar.rectTransform().Place({0.5F, 1}, {0, -104}, {220, 20});
  view._timerBarContent = bar.gameObject();
  view._timerBarImage = engine::Widgets::CreateImage(bar.gameObject(), "Fill", "pill");
  view._timerBarImage->rectTransform().Stretch();
  view._timerBarImage->SetColor(pal::kGreen);
  // A filled image is cut off at its fill amount instead of being resized, which is how Update
  // makes the bar grow.
  view._timerBarImage->SetType(engine::ImageType::Filled);
  view._timerBarImage->SetFillMethod(engine::FillMethod::Horizontal);
  engine::RectTransform& timer = engine::Widgets::CreateElement(card, "TimerContent");
  timer.Place({0.5F, 1}, {0, -40}, {200, 60});
  view._timerContent = timer.gameObject();
  view._timerText = engine::Widgets::CreateText(timer.gameObject(), "Timer", "", {.fontSize = 36});
  view._timerText->rectTransform().Stretch();

  engine::Image& mark = engine::Widgets::CreateImage(card, "SelectMark", "check");
  mark.rectTransform().Place({1, 0}, {-40, 40}, {56, 56});
  view._selectMarkImage = mark;

  // Created last so that it lies over the other layers, and fully transparent so that they stay
  // visible.
  engine::Button& select =
      engine::Widgets::CreateButton(card, "Select", "", {.sprite = "tile", .color = {0, 0, 0, 0}});
  select.rectTransform().Stretch();
  select.OnClick().Subscribe(view, [&view] { view.CardClick(); });
  view._selectButton = select;
  return view;
}

// Redraws the card from the current state and may be called again at any time, as each layer is
// set either way. With coloredLock a locked plant is drawn in the colours of its rarity instead of
// the dark ones.
void PlantCardView::Init(const std::string& plantId, const std::string& parentPopupName, bool coloredLock,
                         bool interactable) {
  _plantId = plantId;
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const Plant& plant = data.GetPlant(plantId);
  const PlantConfig& plantConfig = config.GetPlantConfig(plantId);
  const PlantRarityConfig& rarity = config.GetPlantRarityConfig(plantConfig.RarityType());
  const PlantSelectData& selected = data.GetPlantSelectData();
  const bool unlocked = plant.IsUnlocked;
  const bool isSelected = selected.Id == plantId;
  // Only the selected plant can have a running interaction, so both conditions are needed.
  const bool running = isSelected && selected.InteractStarted;

  _levelContent->SetActive(unlocked);
  _levelText->SetText(std::to_string(plant.Level));
  // A locked plant cannot be clicked even when the caller asks for an interactable card.
  _selectButton->SetInteractable(interactable && unlocked);
  _plantImage->SetColor(unlocked ? kUnlockedTint : kLockedTint);

  _backgroundImage->gameObject().SetActive(unlocked || coloredLock);
  _plantImage->gameObject().SetActive(unlocked);
  if (unlocked) {
    // The placement depends on the level and on the popup's name, so the same plant can be framed
    // differently from one popup to another.
    const PlantVideoScaleConfig& placement =
        config.GetPlantVideoScaleConfig(plantId, plant.Level, parentPopupName);
    engine::RectTransform& rect = _plantImage->rectTransform();
    rect.SetAnchoredPosition({placement.Position.x, placement.Position.y});
    rect.SetPivot({placement.Pivot.x, placement.Pivot.y});
    rect.SetLocalScale({placement.Scale.x, placement.Scale.y});
    _plantVideoPlayer->SetTargetTexture(plantConfig.CardRenderTexture());
    // The clip may still be loading and come back null; Update asks for it again.
    _plantVideoPlayer->SetClip(data.GetPlantVideoClipAsset(plantId, plant.Level, PlantGraphicType::Idle));
    _plantVideoPlayer->Play();
  }

  _nameContent->SetActive(!unlocked);
  _nameText->SetText(engine::Localization::Translate(plantConfig.LocalizationKey()));

  _backgroundLockedImage->gameObject().SetActive(!unlocked && !coloredLock);
  _backgroundLockedColorImage->gameObject().SetActive(!unlocked && coloredLock);
  _plantLockedImage->gameObject().SetActive(!unlocked);
  if (!unlocked) {
    _backgroundLockedColorImage->SetColor(rarity.MainColor());
    // Without a locked sprite the name is emptied, so a silhouette from an earlier plant does not
    // stay.
    _plantLockedImage->SetSprite(plantConfig.CardLockedSprite() ? plantConfig.CardLockedSprite()->Name()
                                                                : "");
    _plantLockedImage->SetColor(coloredLock ? rarity.BagCardLockedColor() : _defaultPlantLockedColor);
  }

  // Only reported: the loop below then has nothing to do and the rest of the card is still drawn.
  if (_rarityParameters.empty()) {
    Debugging::Console::LogError("Plant rarity parameters is null or empty!");
  }
  for (const RarityParameters& parameters : _rarityParameters) {
    // Only the gems of the plant's own rarity can show: the coloured one when the plant is
    // unlocked or has a coloured lock, the grey one under a plain lock.
    const bool own = parameters.RarityType == plantConfig.RarityType();
    parameters.RarityImage->gameObject().SetActive(own && (unlocked || coloredLock));
    parameters.RarityLockedImage->gameObject().SetActive(own && !coloredLock && !unlocked);
  }

  // A plant that pays no item shows no item ring.
  const ResourceItem reward = plantConfig.InteractResourceItemRewardType();
  // Hidden during an interaction, while the timer and its bar are shown instead.
  _rewardContent->SetActive(unlocked && !running && reward != ResourceItem::None);
  ShowReward(reward);

  _selectStrokeImage->gameObject().SetActive(isSelected);
  _selectMarkImage->gameObject().SetActive(isSelected);
  _timerContent->SetActive(running);
  _timerBarContent->SetActive(running);
  // Removed first, so that a redraw does not leave the card subscribed twice.
  data.OnPlantInteractCompleted().Unsubscribe(*this);
  data.OnPlantInteractCompleted().Subscribe(*this, [this] { OnPlantInteractCompleted(); });
}

// The last entry for the item wins. Without a match the icon and ring keep their previous look,
// which does not show for None because Init hides the whole content.
void PlantCardView::ShowReward(ResourceItem item) {
  if (_rewardParameters.empty()) {
    Debugging::Console::LogError("Plant reward parameters is null or empty!");
    return;
  }
  const RewardParameters* match = nullptr;
  for (const RewardParameters& parameters : _rewardParameters) {
    if (parameters.Item == item) {
      match = &parameters;
    }
  }
  if (match != nullptr) {
    _rewardTypeImage->SetSprite(match->RewardSprite);
    _rewardTypeInnerBackgroundImage->SetColor(match->BackgroundColor);
  }
}

// Passes the stored id on, so a listener can serve many cards with one handler.
void PlantCardView::CardClick() {
  onCardClicked_.Invoke(_plantId);
}

void PlantCardView::Update() {
  // Until Init has stored an id there is no plant to ask about.
  if (_plantId.empty()) {
    return;
  }
  PlantsDataManager& data = PlantsDataManager::Instance();
  // A clip still loading when the card was drawn starts once it is there.
  if (_plantImage->gameObject().ActiveSelf() && _plantVideoPlayer->Clip() == nullptr) {
    const int level = data.GetPlant(_plantId).Level;
    // While the clip is still null nothing changes, and the next update tries again.
    if (auto clip = data.GetPlantVideoClipAsset(_plantId, level, PlantGraphicType::Idle)) {
      _plantVideoPlayer->SetClip(std::move(clip));
      _plantVideoPlayer->Play();
    }
  }
  // The label is active only during an interaction, so other cards stop here.
  if (!_timerText->gameObject().ActiveInHierarchy()) {
    return;
  }
  const std::int64_t left = data.GetSecondsLeftBeforePlantCompleteInteract(_plantId);
  // Counts the minute in progress as a whole one: 125 seconds left give 125 / 60 + 1 = 3, and the
  // last 59 seconds show 1 rather than 0.
  _timerText->SetText(engine::Localization::Format("Plants/plant_time", left / 60 + 1));
  // The bar shows the share already passed: of 10 minutes, or 600 seconds, with 150 left it is 450
  // / 600 = 0.75. A length of zero gives an empty bar instead of a division by zero.
  const double total = static_cast<double>(data.GetPlantSelectData().InteractMinutes) * 60;
  _timerBarImage->SetFillAmount(total > 0 ? static_cast<float>((total - static_cast<double>(left)) / total)
                                          : 0);
}

void PlantCardView::OnPlantInteractCompleted() {
  _rewardContent->SetActive(
      PlantsConfigManager::Instance()->GetPlantConfig(_plantId).InteractResourceItemRewardType() !=
      ResourceItem::None);
  // Hiding the timer content also ends the countdown, because Update returns once the label is
  // inactive.
  _timerContent->SetActive(false);
  _timerBarContent->SetActive(false);
}

void PlantCardView::OnDisable() {
  // The data manager is shared by the cards, so a card that is switched off must not go on
  // receiving its events.
  PlantsDataManager::Instance().OnPlantInteractCompleted().Unsubscribe(*this);
}

void PlantCardView::OnDestroy() {
  // The button may already be gone when the card is destroyed.
  if (engine::Button* select = _selectButton.Get()) {
    select->OnClick().Unsubscribe(*this);
  }
}

}  // namespace plant
