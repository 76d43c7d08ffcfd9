// The bag popup, its template, and buying and opening the bag.
#include "plant/PlantBagPopup.h"

#include <vector>

#include "Analytics/AnalyticsEvents.h"
#include "Analytics/FpsAnalytic.h"
#include "Analytics/PlantAnalyticsReader.h"
#include "core/ScreenshotManager.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "plant/PlantBagInfoPopup.h"
#include "plant/PlantBagRewardPopup.h"
#include "plant/PlantCardView.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantExtensions.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Extentions/ResourceItemExtensions.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// Shows the bag on sale with its price and plants, and sells it. Register stores the template,
// Show fills the kept popup through Init, and Update runs the timer while it is visible. OpenBag
// reads the current bag again, refuses before any payment when the draw cannot go ahead, and
// otherwise pays, draws, sends the analytics, passes the results to the reward popup and hides
// this one. Whether all the bag's plants are unlocked decides price and picture in Init and the
// way of drawing in OpenBag.
constexpr const char* kParentName = "PlantBagPopup";

// A shiny bag draws only owned plants; once each is full at the top level its draws would pay nothing.
bool IsEveryPlantFull(PlantsDataManager& data, const PlantBagConfig& bag) {
  // The first plant with room for experience settles the answer; a bag without plant ids counts as
  // full.
  for (const std::string& plantId : bag.PlantIds()) {
    if (!data.IsPlantHasMaxExperience(plantId)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Builds the template once under kName. The builder captures nothing and fills the popup's
// handles, which Init and Update rely on; names, price and cards come later, as they depend on the
// current bag.
void PlantBagPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1500, {}, {});
    auto& popup = root.AddComponent<PlantBagPopup>();
    engine::GameObject& body = panel.panel;
    popup._bagTitleNameText = panel.title;
    panel.message.gameObject().SetActive(false);
    PopupLayout::AddCloseButton(body).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    engine::Button& info =
        engine::Widgets::CreateButton(body, "Info", "?", {.sprite = "circle", .color = pal::kChip});
    info.rectTransform().Place({0, 1}, {90, -100}, {90, 90});
    info.OnClick().Subscribe(popup, [&popup] { popup.OpenCollectionInfoPopup(); });

    popup._bagImage = engine::Widgets::CreateImage(body, "Bag", "");
    popup._bagImage->rectTransform().Place({0.5F, 1}, {0, -240}, {320, 320});
    popup._bagImage->SetPreserveAspect(true);
    engine::Image& timer = engine::Widgets::CreatePanel(body, "Timer", pal::kCounter, "pill");
    timer.rectTransform().Place({0.5F, 1}, {0, -580}, {300, 64});
    engine::Text& timerText = engine::Widgets::CreateText(timer.gameObject(), "Text", "", {.fontSize = 34});
    timerText.rectTransform().Stretch();
    popup._plantTimerView = timer.gameObject().AddComponent<TimerText>();
    popup._plantTimerView->SetTimerLabel(&timerText);

    popup._bagCollectionNameText = engine::Widgets::CreateText(body, "Collection", "", {.fontSize = 44});
    popup._bagCollectionNameText->rectTransform().Place({0.5F, 1}, {0, -660}, {800, 80});
    engine::RectTransform& grid = engine::Widgets::CreateElement(body, "Plants");
    // Full-size cards at half scale, so a card draws as it does everywhere else.
    grid.Place({0.5F, 1}, {0, -760}, {1700, 824});
    // Cells and spacing below are in unscaled units: five columns take 5 * 300 + 4 * 24 = 1596 of
    // the 1700 width, and two rows take 2 * 400 + 24 = 824, the full height. Halved, the grid
    // covers 850 by 412.
    grid.SetLocalScale(0.5F);
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({300, 400});
    layout.SetSpacing({24, 24});
    layout.SetConstraint(engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(5);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    popup._collectionContentTransform = grid.gameObject();

    engine::Button& open =
        PopupLayout::AddButton(body, "Open", "Plants/plant_bag_popup_open", 0, pal::kGreen);
    open.OnClick().Subscribe(popup, [&popup] { popup.OpenBag(); });
    popup._openBagButton = open;
    popup._bagPriceText = engine::Widgets::CreateText(body, "Price", "", {.fontSize = 44});
    popup._bagPriceText->rectTransform().Place({0.5F, 0}, {0, 250}, {400, 80});
  });
}

void PlantBagPopup::Show() {
  if (PlantBagPopup* popup = ShowKept<PlantBagPopup>()) {
    popup->Init();
  }
}

void PlantBagPopup::Hide() {
  if (PlantBagPopup* popup = Instance()) {
    popup->HideInternal();
  }
}

PlantBagPopup* PlantBagPopup::Instance() {
  return KeptInstance<PlantBagPopup>();
}

// Runs at each showing, so everything that depends on the bag, the player's oxygen or the unlocked
// plants is read anew. It also has to undo what the last showing left behind: the old cards and
// any old subscription.
void PlantBagPopup::Init() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  _plantBagId = data.GetCurrentPlantBagId();
  const PlantBagConfig& bag = config.GetPlantBagConfig(_plantBagId);
  std::vector<std::string> plantIds = config.GetAllPlantIdsFromBagShuffled(_plantBagId);
  PlantExtensions::TryReplaceDefaultPlantIdInArray(plantIds, 0);
  _bagTitleNameText->SetText(engine::Localization::Translate(bag.LocalizationPopupKey()));
  _bagCollectionNameText->SetText(engine::Localization::Translate(bag.LocalizationCollectionKey()));
  // With all the bag's plants unlocked, the shiny price and picture replace the ordinary ones;
  // OpenBag makes the same test.
  const bool shiny = data.IsPlantBagPlantsUnlockedAll(_plantBagId);
  const int price = shiny ? bag.ShinyPrice() : bag.Price();
  const engine::Sprite* picture = shiny ? bag.ShinySprite() : bag.Sprite();
  _bagPriceText->SetText(lang::Format(
      "{0} {1}", Extentions::ResourceItemExtensions::GetResourceFontSpriteAssetName(ResourceItem::Oxygen),
      price));
  _bagImage->SetSprite(picture != nullptr ? picture->Name() : "");
  // The price compared is the one shown, so a shiny bag is checked against its shiny price.
  _openBagButton->SetInteractable(data.IsOxygenEnough(price));
  // The timer stays hidden until the tutorial bag has been bought, which also keeps Update from
  // refreshing it.
  _plantTimerView->gameObject().SetActive(data.IsTutorialPlantBagBought());
  for (engine::GameObject* child : _collectionContentTransform->Children()) {
    engine::Destroy(*child);
  }
  for (const std::string& plantId : plantIds) {
    PlantCardView& card = PlantCardView::Create(*_collectionContentTransform);
    card.Init(plantId, kParentName, true, false);
  }
  // Unsubscribing first keeps one listener however often the popup is shown again.
  data.OnPlantBagChanged().Unsubscribe(*this);
  // A changed bag only hides the timer; the picture, price and cards stay as they are until the
  // next Init.
  data.OnPlantBagChanged().Subscribe(
      *this, [this](const std::string&) { _plantTimerView->gameObject().SetActive(false); });
  if (ScreenshotManager* screenshots = ScreenshotManager::Instance()) {
    screenshots->TryCreateScreenshot(6, 8, "plant_bag_popup", true, 1.0F, {});
  }
}

void PlantBagPopup::Update() {
  if (_plantTimerView->gameObject().ActiveInHierarchy()) {
    _plantTimerView->UpdateTimer(
        static_cast<std::int32_t>(PlantsDataManager::Instance().GetSecondsLeftBeforePlantBagChanges()));
  }
}

void PlantBagPopup::OpenBag() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const std::string bagId = data.GetCurrentPlantBagId();
  const PlantBagConfig& bag = config.GetPlantBagConfig(bagId);
  const bool shiny = data.IsPlantBagPlantsUnlockedAll(bagId);
  // Read before payment and drawing, because it speaks of the next draw; only the ordinary bag
  // uses it.
  const std::string predicted = data.GetPredictPlantIdByPlantBagRandomSeed();
  std::vector<PlantRewardArgs> results;
  bool changePopup = false;
  if (shiny) {
    if (IsEveryPlantFull(data, bag)) {
      MessageDialog::Show(engine::Localization::Translate(bag.LocalizationPopupKey()),
                          engine::Localization::Translate("Plants/plant_bag_popup_all_full_message"));
      return;
    }
    // Taken before the payment, so the event describes the bag as it was when charged, though it
    // is sent only after the draw.
    const PlantBagAnalytics charged = PlantAnalyticsReader::Current().Bag(bagId);
    data.ProcessPaymentForOpenPlantBag(bagId);
    results = data.ProcessSeveralRandomPlantRewardsByOpenedPlantBag(bagId, config.GetPlantsMaxNumberInBag());
    AnalyticsEvents::SendPlantBagBuyAnalytics(charged);
  } else {
    // An empty prediction means the next draw yields no plant: it is refused like missing clips, unpaid.
    if (predicted.empty() || !data.IsPlantVideoClipAssetsLoaded(predicted, data.GetPlant(predicted).Level)) {
      // The test for an empty id runs first, so GetPlant is not asked for one. Returning here
      // leaves this popup open.
      NoConnectionPopup::Show(PlantChangePopup::kClipsNotLoaded);
      return;
    }
    const PlantBagAnalytics charged = PlantAnalyticsReader::Current().Bag(bagId);
    data.ProcessPaymentForOpenPlantBag(bagId);
    results = {data.ProcessRandomPlantRewardsByOpenedPlantBag(bagId)};
    // An ordinary bag gives one result, and its IsUnlocked flag is what the reward popup is told;
    // a shiny bag leaves the flag false.
    changePopup = results.front().IsUnlocked;
    AnalyticsEvents::SendPlantBagBuyAnalytics(charged);
  }
  if (FpsAnalytic* fps = FpsAnalytic::Instance()) {
    fps->StartFrameTimeCoroutine("init_plant_bag_popup");
  }
  PlantBagRewardPopup::Show(bagId, results, changePopup);
  HideInternal();
}

void PlantBagPopup::OpenCollectionInfoPopup() {
  PlantBagInfoPopup::Show();
}

// Hiding also ends the subscription made in Init, so a hidden popup does not react to a bag
// change.
void PlantBagPopup::HideInternal() {
  BasePopup::HideInternal();
  PlantsDataManager::Instance().OnPlantBagChanged().Unsubscribe(*this);
}

}  // namespace plant
