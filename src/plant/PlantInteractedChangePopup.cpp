// The finish-and-change popup, its template and its two ways of switching.
#include "plant/PlantInteractedChangePopup.h"

#include "Analytics/AnalyticsEvents.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantCollectionPopup.h"
#include "plant/PlantExtensions.h"
#include "plant/PlantPopups.h"
#include "plant/PlantRewardCrediting.h"
#include "plant/PlantViewTemplates.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/Extentions/RectTransformExtensions.h"

namespace plant {
namespace {

// Builds and runs the popup for changing plant during an interaction. Register stores the
// template, Show opens the popup and Init sets two ids: _plantId is the plant to change to,
// _plantInteractedId the selected one whose interaction runs. Update feeds the countdown of the
// embedded waiting view. That view's events lead to CompleteClick, which pays, finishes and
// credits before a delayed ChangeClick, or to CloseClick. The change button goes straight to
// ChangeClick.
constexpr const char* kParentName = "PlantInteractedChangePopup";

engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vector2 position,
                    engine::Vector2 size, float fontSize) {
  engine::Text& text = engine::Widgets::CreateText(parent, name, "", {.fontSize = fontSize});
  text.rectTransform().Place({0.5F, 0.5F}, position, size);
  return text;
}

// An empty handle gives {0, 0}, so a reward can still be credited without a start point.
engine::Vector2 WorldCenterOf(const engine::Handle<engine::RectTransform>& place) {
  const engine::RectTransform* rect = place.Get();
  return rect != nullptr ? Extentions::RectTransformExtensions::WorldCenter(*rect) : engine::Vector2{0, 0};
}

}  // namespace

void PlantInteractedChangePopup::Register() {
  // A repeated call leaves the registered template in place.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 1400, "Plants/plant_interacted_change_popup_title", {});
    auto& popup = root.AddComponent<PlantInteractedChangePopup>();
    engine::GameObject& body = panel.panel;
    panel.message.gameObject().SetActive(false);
    // On one line in every language, clear of the cards below it.
    panel.title.SetFontSize(54);
    panel.title.rectTransform().SetSizeDelta({700, 100});
    engine::Button& close = PopupLayout::AddCloseButton(body);
    popup._closeButton = close;

    PlantCardView& current = PlantCardView::Create(body);
    // The two cards stand 400 apart and are 300 wide, which leaves a gap of 100 for the arrow, 70
    // wide.
    engine::RectTransform::Of(current.gameObject()).Place({0.5F, 1}, {-200, -225}, {300, 400});
    popup._plantCardCurrentView = current;
    PlantCardView& target = PlantCardView::Create(body);
    engine::RectTransform::Of(target.gameObject()).Place({0.5F, 1}, {200, -225}, {300, 400});
    popup._plantCardChangeView = target;
    engine::Image& arrow = engine::Widgets::CreateImage(body, "Arrow", "back");
    arrow.rectTransform().Place({0.5F, 1}, {0, -390}, {70, 70});
    // The "back" picture is turned half round to serve as the arrow from the current plant to the
    // new one.
    arrow.rectTransform().SetRotation(180);

    // The stage the plant screen shows, without its rewarded-video skip; the popup's cross is its close.
    engine::RectTransform& waitingRect = engine::Widgets::CreateElement(body, "Waiting");
    waitingRect.Place({0.5F, 0.5F}, {0, -105}, {648, 362});
    plant::PlantInteractWaitingView& waiting = BuildPlantInteractWaitingView(
        waitingRect.gameObject(), {.useRewardedVideo = false, .closeButton = &close});
    popup._plantInteractWaitingView = waiting;
    waiting.OnCompleteButtonClicked().Subscribe(popup, [&popup] { popup.CompleteClick(); });
    waiting.OnCloseButtonClicked().Subscribe(popup, [&popup] { popup.CloseClick(); });
    // These texts belong to the waiting view. The popup writes the rewards into them, and their
    // rectangles give the start points used when the reward is credited.
    popup._oxygenRewardText = waiting.OxygensRewardText();
    popup._oxygensAnimationStart = waiting.OxygensRewardText().rectTransform();
    popup._resourceRewardText = waiting.ResourcesRewardText();
    popup._resourcesAnimationStart = waiting.ResourcesRewardText().rectTransform();
    popup._attentionMessageText = Label(body, "Attention", {0, -368}, {840, 140}, 36);

    engine::Button& change = PopupLayout::AddButton(body, "Change", "Plants/plant_change_popup_change", 0);
    // Lower than the shared row, leaving three lines to the longer messages.
    change.rectTransform().SetAnchoredPosition({0, 70});
    change.OnClick().Subscribe(popup, [&popup] { popup.ChangeClick(); });
    popup._changeButton = change;
  });
}

void PlantInteractedChangePopup::Show(const std::string& plantId) {
  if (PlantInteractedChangePopup* popup = ShowKept<PlantInteractedChangePopup>()) {
    popup->Init(plantId);
  }
}

PlantInteractedChangePopup* PlantInteractedChangePopup::Instance() {
  return KeptInstance<PlantInteractedChangePopup>();
}

void PlantInteractedChangePopup::Init(const std::string& plantId) {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  _plantId = plantId;
  // Taken from the selection once, so the popup keeps working on this plant even after the
  // selection changes.
  _plantInteractedId = data.GetPlantSelectData().Id;
  const Plant& interacted = data.GetPlant(_plantInteractedId);
  const PlantLevelConfig& level = config.GetPlantLevelConfig(_plantInteractedId, interacted.Level);

  _plantCardCurrentView->Init(_plantInteractedId, kParentName, false, false);
  _plantCardChangeView->Init(_plantId, kParentName, false, false);
  plant::PlantInteractWaitingView& waiting = *_plantInteractWaitingView;
  // The third argument has to stay true: the view's close button is the popup's own cross, which
  // would otherwise be hidden.
  waiting.Init(_plantInteractedId, true, true, false);
  // The popup is kept between showings, so what OnPlantInteractCompleted hid and CompleteClick
  // blocked is switched back on here.
  waiting.SetPlantTimerViewActive(true);
  waiting.SetCompleteButtonActive(true);
  waiting.CompleteInteractAnimationButton()->SetInteractable(true);
  _changeButton->SetInteractable(true);
  _closeButton->SetInteractable(true);
  _attentionMessageText->SetText(
      engine::Localization::Format("Plants/plant_interacted_change_popup_attention_message",
                                   PlantExtensions::GetPlantInteractName(interacted.InteractType)));
  // Written after waiting.Init, which is handed the same text, so that the daily booster's bonus
  // is in the final number: a reward of 20 with a bonus of 5 reads "+25".
  _oxygenRewardText->SetText(lang::Format("+{0}", level.OxygenReward() + data.GetDailyBoosterBonusOxygens()));
  _resourceRewardText->SetText(lang::Format("+{0}", level.ResourceItemReward()));
  // Removing the old subscription first keeps a single one when Init runs again without a
  // HideInternal in between.
  data.OnPlantInteractCompleted().Unsubscribe(*this);
  data.OnPlantInteractCompleted().Subscribe(*this, [this] { OnPlantInteractCompleted(); });
  ReportPopupOpened("init_plant_interacted_change_popup", "plant_interacted_change_popup", 1.0F);
  AnalyticsEvents::SendPlantChangeOpenAnalytics(_plantId);
}

void PlantInteractedChangePopup::Update() {
  // The id is empty until the first Init, when there is no plant to ask the time for.
  if (!_plantInteractedId.empty() && _plantInteractWaitingView->IsShown()) {
    _plantInteractWaitingView->InitTimerUI(_plantInteractedId);
  }
}

// Once the interaction has ended there is nothing left to skip, so the timer and the skip button
// go. The change and close buttons stay usable.
void PlantInteractedChangePopup::OnPlantInteractCompleted() {
  _plantInteractWaitingView->SetPlantTimerViewActive(false);
  _plantInteractWaitingView->SetCompleteButtonActive(false);
}

// The order matters. The clip check comes before the payment, so nothing is paid for a switch to a
// plant whose idle clip is not loaded, and a failed payment returns before any time is skipped or
// reward credited.
void PlantInteractedChangePopup::CompleteClick() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  if (!data.IsPlantVideoClipAssetLoaded(_plantId, data.GetPlant(_plantId).Level, PlantGraphicType::Idle)) {
    NoConnectionPopup::Show(PlantChangePopup::kClipsNotLoaded);
    return;
  }
  if (!data.TryProcessPaymentForSkipWaitingToPlantInteract(_plantInteractedId)) {
    ShopDialog::Show();
    return;
  }
  // Skips exactly the seconds still left: with 150 s to go, 150 s are taken off.
  data.SetPlantSkipTimeBeforeInteract(_plantInteractedId,
                                      data.GetSecondsLeftBeforePlantCompleteInteract(_plantInteractedId));
  AnalyticsEvents::SendPlantChangeCloseAnalytics(_plantId, false);
  AnalyticsEvents::SendPlantChangeAnalytics(_plantId);

  // Every item is credited by the plant screen's rules, not only coins, so no shown reward is lost.
  CreditInteractReward(_plantInteractedId, WorldCenterOf(_oxygensAnimationStart),
                       WorldCenterOf(_resourcesAnimationStart));
  PlantsDataManager::ProcessOxygenBoolData();
  // All three buttons stay blocked until the next Init, so during the delay the player cannot pay
  // again, switch early or close the popup.
  _changeButton->SetInteractable(false);
  _closeButton->SetInteractable(false);
  _plantInteractWaitingView->CompleteInteractAnimationButton()->SetInteractable(false);
  Invoke("ChangeClick", kChangeDelaySeconds, [this] { ChangeClick(); });
}

// Reached from the change button and from the delayed call in CompleteClick. It pays and credits
// nothing itself; it selects the new plant, then closes this popup and the collection behind it.
void PlantInteractedChangePopup::ChangeClick() {
  PlantsDataManager::Instance().CreatePlantSelectData(_plantId);
  HideInternal();
  PlantCollectionPopup::Hide();
}

void PlantInteractedChangePopup::CloseClick() {
  HideInternal();
  // True marks a popup closed without a change; CompleteClick sends false.
  AnalyticsEvents::SendPlantChangeCloseAnalytics(_plantId, true);
}

void PlantInteractedChangePopup::HideInternal() {
  BasePopup::HideInternal();
  // The popup object is kept after hiding, so without this it would still react to a later
  // completion.
  PlantsDataManager::Instance().OnPlantInteractCompleted().Unsubscribe(*this);
}

}  // namespace plant
