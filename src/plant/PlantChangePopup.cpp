// The change popup, its template and the change itself.
#include "plant/PlantChangePopup.h"

#include "Analytics/AnalyticsEvents.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "plant/PlantCollectionPopup.h"
#include "plant/PlantHelpRewardPopup.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Extentions/ResourceItemExtensions.h"
#include "shell/TouchBlocker.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// Builds and fills a popup that shows one plant's details and can make that plant the selected
// one. Register stores a builder that creates the widgets and wires the buttons to the click
// methods. Show obtains the popup and passes the plant's id to Init, which combines the plant's
// state from PlantsDataManager with its settings from PlantsConfigManager. The click methods act
// on the id Init stored, so Init has to run before them. A completed change and the close button
// both hide the popup first and raise OnPopupHided last; a refused change does neither.
constexpr const char* kParentName = "PlantChangePopup";

// Kept in the process state and not in the popup, so listeners can subscribe while no popup
// exists.
struct ChangeStatics {
  engine::Event<> onPopupHided;
};

// Makes an empty text placed from the parent's centre, 760 wide and twice the font size high: size
// 44 gives 760 × 88. Callers that put something beside it narrow it afterwards.
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vector2 position, float size) {
  engine::Text& text = engine::Widgets::CreateText(parent, name, "", {.fontSize = size});
  text.rectTransform().Place({0.5F, 0.5F}, position, {760, size * 2});
  return text;
}

// The oxygen and item a plant brings per interaction, with the help button beside them.
struct RewardRow {
  engine::RectTransform& area;
  engine::Text& oxygen;
  // The container that is switched on and off as a whole; `resource` is the text inside it.
  engine::GameObject& resources;
  engine::Text& resource;
  engine::Button& help;
};

// Used for both the live popup and the tutorial's copy, so the two share one layout. With
// positions taken as centres, the oxygen text spans -380 to -60, the item -40 to 280 and the help
// button 310 to 390, all within the row's half width of 410. The caller wires the help button.
RewardRow BuildRewardRow(engine::GameObject& parent) {
  engine::RectTransform& area = engine::Widgets::CreateElement(parent, "Reward");
  area.Place({0.5F, 0.5F}, {50, -330}, {820, 110});
  engine::Text& oxygen = Label(area.gameObject(), "OxygenReward", {-220, 0}, 44);
  // Label's width of 760 would run across the item text to the right; the height stays at 2 × 44.
  oxygen.rectTransform().SetSizeDelta({320, 88});
  engine::RectTransform& resources = engine::Widgets::CreateElement(area.gameObject(), "ResourcesReward");
  resources.Place({0.5F, 0.5F}, {120, 0}, {320, 88});
  engine::Text& resource = engine::Widgets::CreateText(resources.gameObject(), "Text", "", {.fontSize = 44});
  resource.rectTransform().Stretch();
  engine::Button& help = engine::Widgets::CreateButton(area.gameObject(), "RewardHelp", "?",
                                                       {.sprite = "circle", .color = pal::kChip});
  help.rectTransform().Place({0.5F, 0.5F}, {350, 0}, {80, 80});
  return {area, oxygen, resources.gameObject(), resource, help};
}

// The tutorial's copy of the reward row, showing what the live popup shows.
engine::GameObject& CopyRewardRow(engine::GameObject& parent) {
  const RewardRow copy = BuildRewardRow(parent);
  // With no live popup the copy keeps its empty texts.
  if (const PlantChangePopup* live = PlantChangePopup::Instance()) {
    copy.oxygen.SetText(live->OxygensRewardText().GetText());
    copy.resource.SetText(live->ResourcesRewardText().GetText());
    // A plant without an item reward must show none in the copy either.
    copy.resources.SetActive(live->ResourcesRewardContent().ActiveSelf());
  }
  return copy.area.gameObject();
}

// Puts the item's font sprite name before the amount: a name X with amount 5 gives "X +5".
std::string RewardText(ResourceItem item, int amount) {
  return lang::Format("{0} +{1}", Extentions::ResourceItemExtensions::GetResourceFontSpriteAssetName(item),
                      amount);
}

}  // namespace

void PlantChangePopup::Register() {
  // A repeated call leaves the template registered first in place.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    // Title and message are left empty here, because the title depends on the plant and is set in
    // Init.
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1400, {}, {});
    auto& popup = root.AddComponent<PlantChangePopup>();
    engine::GameObject& body = panel.panel;
    popup._titleText = panel.title;
    // The lambda's `popup` refers to the component on `root`, not to a local object, so it stays
    // valid after the builder returns.
    PopupLayout::AddCloseButton(body).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });

    engine::Image& unlocked = engine::Widgets::CreatePanel(body, "Unlocked", pal::kGreen, "pill");
    unlocked.rectTransform().Place({0.5F, 1}, {0, -210}, {520, 80});
    engine::Text& unlockedText = engine::Widgets::CreateText(
        unlocked.gameObject(), "Text", engine::Localization::Translate("Plants/plant_change_popup_unlocked"),
        {.fontSize = 40});
    unlockedText.rectTransform().Stretch();
    popup._unlockedContent = unlocked.gameObject();

    // A faint enlarged copy of the plant behind its card.
    engine::RectTransform& frame = engine::Widgets::CreateElement(body, "PlantFrame");
    frame.Place({0.5F, 0.5F}, {0, 180}, {560, 560});
    // The picture sits in a frame of its own so that Init can shift, pivot and scale it per plant
    // while the frame keeps its place in the panel.
    engine::RectTransform& background = engine::Widgets::CreateElement(frame.gameObject(), "PlantBackground");
    background.SetSizeDelta({560, 560});
    popup._plantBackgroundImage = background.gameObject().AddComponent<engine::RawImage>();
    popup._plantBackgroundImage->SetColor(pal::Rgb(0xFFFFFF, 0.25F));
    popup._backgroundVideoPlayer = background.gameObject().AddComponent<engine::VideoPlayer>();
    popup._backgroundVideoPlayer->SetLooping(true);
    popup._plantBackgroundImage->SetPlayer(popup._backgroundVideoPlayer.Get());
    engine::RectTransform& card = engine::Widgets::CreateElement(body, "PlantCard");
    card.Place({0.5F, 0.5F}, {0, 180}, {420, 420});
    // No handle is kept to this picture: Init changes only the clip of its player, not its
    // placement.
    auto& cardPicture = card.gameObject().AddComponent<engine::RawImage>();
    popup._cardVideoPlayer = card.gameObject().AddComponent<engine::VideoPlayer>();
    popup._cardVideoPlayer->SetLooping(true);
    cardPicture.SetPlayer(popup._cardVideoPlayer.Get());

    // The chip colour holds only until Init applies the colour of the plant's rarity.
    engine::Image& rarity = engine::Widgets::CreatePanel(body, "Rarity", pal::kChip, "pill");
    rarity.rectTransform().Place({0.5F, 0.5F}, {0, -140}, {360, 70});
    popup._rarityImage = rarity;
    popup._rarityText = engine::Widgets::CreateText(rarity.gameObject(), "Text", "", {.fontSize = 36});
    popup._rarityText->rectTransform().Stretch();

    popup._levelText = Label(body, "Level", {-330, -230}, 44);
    // The labels at ±330 are cut to 80 wide, so they begin 290 from the centre and clear the 520
    // wide bar, which ends at 260. At Label's own width they would lie over it.
    popup._levelText->rectTransform().SetSizeDelta({80, 88});
    popup._levelNextText = Label(body, "LevelNext", {330, -230}, 44);
    popup._levelNextText->rectTransform().SetSizeDelta({80, 88});
    popup._progressSlider = engine::Widgets::CreateProgressBar(body, "Progress");
    popup._progressSlider->rectTransform().Place({0.5F, 0.5F}, {0, -230}, {520, 40});

    const RewardRow reward = BuildRewardRow(body);
    popup._oxygensRewardText = reward.oxygen;
    popup._resourcesRewardContent = reward.resources;
    popup._resourcesRewardText = reward.resource;
    reward.help.OnClick().Subscribe(popup, [&popup] { popup.RewardClick(); });

    // This container and SelectedContent fill the same body; Init shows exactly one of them.
    engine::RectTransform& change = engine::Widgets::CreateElement(body, "ChangeContent");
    change.Stretch();
    popup._changeContent = change.gameObject();
    engine::Button& changeButton = PopupLayout::AddButton(change.gameObject(), "Change",
                                                          "Plants/plant_change_popup_change", 0, pal::kGreen);
    changeButton.OnClick().Subscribe(popup, [&popup] { popup.ChangeClick(); });
    popup._changeButton = changeButton;
    engine::RectTransform& selected = engine::Widgets::CreateElement(body, "SelectedContent");
    selected.Stretch();
    popup._selectedContent = selected.gameObject();
    engine::Text& selectedText = engine::Widgets::CreateText(
        selected.gameObject(), "Text", engine::Localization::Translate("Plants/plant_change_popup_selected"),
        {.fontSize = 48, .color = pal::kGreen});
    selectedText.rectTransform().Place({0.5F, 0}, {0, 150}, {600, 100});

    // Only points at the reward: a tap anywhere dismisses it.
    popup._plantRewardTutorial =
        PlantSingleClickTutorial::Create(root, {.name = "PlantChangeRewardTutorial",
                                                .settingsKey = "PlantChangeRewardTutorialShown",
                                                .messageTerm = "Plants/plant_tutorial_change_reward",
                                                .references = {{&reward.area, CopyRewardRow}},
                                                .messageY = 200});
  });
}

// Does nothing when no popup could be obtained. Otherwise Init runs on each call, so a kept popup
// is refilled for the new plant.
void PlantChangePopup::Show(const std::string& plantId, bool showUnlocked) {
  if (PlantChangePopup* popup = ShowKept<PlantChangePopup>()) {
    popup->Init(plantId, showUnlocked);
  }
}

PlantChangePopup* PlantChangePopup::Instance() {
  return KeptInstance<PlantChangePopup>();
}

engine::Event<>& PlantChangePopup::OnPopupHided() {
  return engine::Process::Current().State<ChangeStatics>().onPopupHided;
}

void PlantChangePopup::Init(const std::string& plantId, bool showUnlocked) {
  // Stored for the click methods, which receive no id of their own.
  _plantId = plantId;
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const Plant& plant = data.GetPlant(plantId);
  const PlantConfig& plantConfig = config.GetPlantConfig(plantId);
  const PlantRarityConfig& rarity = config.GetPlantRarityConfig(plantConfig.RarityType());
  const PlantLevelConfig& level = config.GetPlantLevelConfig(plantId, plant.Level);
  // The placement is looked up by plant, level and this popup's name, so the row in the
  // configuration must carry exactly that name.
  const PlantVideoScaleConfig& placement = config.GetPlantVideoScaleConfig(plantId, plant.Level, kParentName);
  const auto clip = data.GetPlantVideoClipAsset(plantId, plant.Level, PlantGraphicType::Idle);

  _titleText->SetText(engine::Localization::Translate(plantConfig.LocalizationKey()));
  // Switching off first turns a true `showUnlocked` into a real change from off to on, even if an
  // earlier showing left the banner on.
  _unlockedContent->SetActive(false);
  _unlockedContent->SetActive(showUnlocked);
  // Background and card have separate players, so both are given the clip and started.
  for (engine::VideoPlayer* player : {_backgroundVideoPlayer.Get(), _cardVideoPlayer.Get()}) {
    player->SetClip(clip);
    player->Play();
  }
  // Only the enlarged background takes the configured placement; the card's picture keeps the
  // position from the template.
  engine::RectTransform& picture = _plantBackgroundImage->rectTransform();
  picture.SetAnchoredPosition({placement.Position.x, placement.Position.y});
  picture.SetPivot({placement.Pivot.x, placement.Pivot.y});
  picture.SetLocalScale({placement.Scale.x, placement.Scale.y});
  _rarityImage->SetColor(rarity.RewardCardColor());
  _rarityText->SetText(engine::Localization::Translate(rarity.LocalizationKey()));
  _levelText->SetText(std::to_string(plant.Level));
  // The casts keep the fraction: 30 of 120 experience gives 0.25, where integer division would
  // give 0. A requirement of 0 or less shows a full bar and avoids dividing by zero.
  _progressSlider->SetValue(level.RequiredExperience() > 0
                                ? static_cast<float>(plant.Experience) /
                                      static_cast<float>(level.RequiredExperience())
                                : 1);
  _levelNextText->SetText(std::to_string(plant.Level + 1));
  _oxygensRewardText->SetText(RewardText(ResourceItem::Oxygen, level.OxygenReward()));
  const ResourceItem item = plantConfig.InteractResourceItemRewardType();
  // Set on every showing, since a kept popup may still have the state of the previous plant. When
  // the item is None the old text stays but is hidden with its container.
  _resourcesRewardContent->SetActive(item != ResourceItem::None);
  if (item != ResourceItem::None) {
    _resourcesRewardText->SetText(RewardText(item, level.ResourceItemReward()));
  }
  // For the plant already selected, the change button gives way to the "selected" text.
  const bool isSelected = data.GetPlantSelectData().Id == plantId;
  _changeContent->SetActive(!isSelected);
  _selectedContent->SetActive(isSelected);
  ReportPopupOpened("init_plant_change_popup", "plant_change_popup", 1.0F);
  // Comes after the reward texts and the item container are set, because CopyRewardRow reads them
  // from the live popup.
  if (_plantRewardTutorial->ShowIfNeed({})) {
    TouchBlocker::RequestDisable(_plantRewardTutorial->ShowDelay());
  }
  AnalyticsEvents::SendPlantChangeOpenAnalytics(plantId);
}

void PlantChangePopup::ChangeClick() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const Plant& target = data.GetPlant(_plantId);
  // Checks the same level and Idle clip that Init requests. The return comes before any change, so
  // after a refusal the popup stays open and the selection is as it was.
  if (!data.IsPlantVideoClipAssetLoaded(_plantId, target.Level, PlantGraphicType::Idle)) {
    NoConnectionPopup::Show(kClipsNotLoaded);
    return;
  }
  const PlantSelectData& selected = data.GetPlantSelectData();
  // Has to precede CreatePlantSelectData, which sets up the selection anew for the target plant;
  // the pending reward belongs to the plant selected until now.
  if (selected.HasReward) {
    // Copied because `selected` may refer to data the manager changes while it pays the reward.
    // The reward follows the level of the current plant, not of the target.
    const std::string current = selected.Id;
    data.ProcessPlayerRewardByLevel(current, data.GetPlant(current).Level);
  }
  AnalyticsEvents::SendPlantChangeCloseAnalytics(_plantId, false);
  AnalyticsEvents::SendPlantChangeAnalytics(_plantId);
  data.CreatePlantSelectData(_plantId);
  HideInternal();
  // The popup may have been opened without the collection, in which case this does nothing.
  // Otherwise the collection raises its own hidden event here, before this popup raises its event.
  PlantCollectionPopup::Hide();
  OnPopupHided().Invoke();
}

// Opens the help without hiding this popup.
void PlantChangePopup::RewardClick() {
  PlantHelpRewardPopup::Show(_plantId);
}

// Leaves the selection and any pending reward alone. Listeners get the same event as after a
// change; only the analytics flag, true here and false in ChangeClick, tells the two apart.
void PlantChangePopup::CloseClick() {
  HideInternal();
  AnalyticsEvents::SendPlantChangeCloseAnalytics(_plantId, true);
  OnPopupHided().Invoke();
}

}  // namespace plant
