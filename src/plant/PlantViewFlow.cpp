// The plant screen's interaction flow, the crediting of a taken reward and its tutorials.
#include <functional>

#include "Analytics/AnalyticsEvents.h"
#include "engine/Button.h"
#include "plant/PlantRewardCrediting.h"
#include "plant/PlantView.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsVideoManager.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/ImageScaleColor.h"
#include "shell/PopupSounds.h"
#include "shell/TouchBlocker.h"

namespace plant {

// Moves the plant screen from stage to stage: start button, waiting, reward, then the experience
// slider or the upgrade button, and back to the start button. The methods update PlantsDataManager
// and show, hide or initialise the views in parts_, with the plant's level choosing which waiting
// and reward view is used. TakeReward picks what follows a reward, OnSliderFinished picks again
// once the slider is done, and UpgradePlant returns to the start button. The tutorials are offered
// between these steps through ShowTutorialIfNeed.
void PlantView::StartInteract() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  data.StartPlantInteract(_plantId);
  parts_.plantInteractStartView->SetShown(false);
  data.SetPlantInteractWaitingCollapsed(false);
  ReanchorRect(parts_.plantInteractWaitingRect);
  WaitingViewFor(data.GetPlant(_plantId).Level)
      .Init(_plantId, true, data.IsTutorialPlantInteractBought(), true);
  parts_.plantInteractWaitingWidgetView->gameObject().SetActive(false);
  PlantsVideoManager::Instance().ChangePlantVideoByInteractType(*parts_.customVideoPlayer);
}

// Hides both waiting views without asking which one is open, then puts the small widget in their
// place. Only the collapsed flag changes in the data, so the interaction itself goes on.
void PlantView::CollapseWaiting() {
  parts_.plantInteractWaitingView->SetShown(false);
  parts_.plantInteractWaitingModifyView->SetShown(false);
  PlantInteractWaitingWidgetView& widget = *parts_.plantInteractWaitingWidgetView;
  widget.gameObject().SetActive(true);
  widget.Init(PlantsDataManager::Instance().GetPlant(_plantId).InteractType);
  PlantsDataManager::Instance().SetPlantInteractWaitingCollapsed(true);
}

void PlantView::ExpandWaiting() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  parts_.plantInteractWaitingWidgetView->gameObject().SetActive(false);
  data.SetPlantInteractWaitingCollapsed(false);
  ReanchorRect(parts_.plantInteractWaitingRect);
  // The last argument is the one difference from the call in StartInteract: true there for a new
  // interaction, false here for reopening one already under way.
  WaitingViewFor(data.GetPlant(_plantId).Level)
      .Init(_plantId, true, data.IsTutorialPlantInteractBought(), false);
}

void PlantView::SkipWaiting() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const std::string plantId = data.GetPlantSelectData().Id;
  AnalyticsEvents::SendPlantCompleteInteractAnalytics();
  // Payment comes before any change to the timer, so a refused payment opens the shop and leaves
  // the remaining time as it was.
  if (!data.TryProcessPaymentForSkipWaitingToPlantInteract(plantId)) {
    ShopDialog::Show();
    return;
  }
  ReanchorRect(parts_.plantInteractRewardRect);
  // The skip is exactly the time still left: with 300 seconds to go, 300 are passed. The reward
  // view is not opened here but in OnInteractCompleted.
  data.SetPlantSkipTimeBeforeInteract(plantId, data.GetSecondsLeftBeforePlantCompleteInteract(plantId));
}

void PlantView::OnInteractCompleted() {
  parts_.plantInteractWaitingView->SetShown(false);
  parts_.plantInteractWaitingModifyView->SetShown(false);
  parts_.plantInteractWaitingWidgetView->gameObject().SetActive(false);
  RewardViewFor(PlantsDataManager::Instance().GetPlant(_plantId).Level).Init(_plantId, true, true);
  PlantsVideoManager::Instance().ChangePlantVideoByInteractType(*parts_.customVideoPlayer);
}

void PlantView::TakeReward() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const Plant& plant = data.GetPlant(_plantId);
  // The numbers are copied before the reward is credited below, so the later steps work from the
  // values held on entry.
  const int required = config.GetPlantLevelConfig(_plantId, plant.Level).RequiredExperience();
  const int experience = plant.Experience;
  const int experienceReward = config.GetPlantConfig(_plantId).InteractExperienceReward();
  const int level = plant.Level;
  const int levelMax = config.GetPlantLevelMax();
  data.SetSelectedPlantHasReward(false);
  AnimateRewardResources(_plantId);
  PlantsDataManager::ProcessOxygenBoolData();
  parts_.plantInteractRewardView->SetShown(false);
  parts_.plantInteractRewardModifyView->SetShown(false);
  // The plant's experience already includes this reward, so subtracting it gives the slider's
  // starting point. With 110 experience, a reward of 20 and 100 required, previous is 90 and the
  // slider runs from 90 to 110; with 130 it is 110, already enough, and the upgrade is offered at
  // once.
  const int previous = experience - experienceReward;
  const bool belowMax = level < levelMax;
  parts_.plantProgressSliderView->Init(belowMax && previous < required, true, previous, experience, required,
                                       level);
  parts_.plantUpgradeView->Init(belowMax && previous >= required, true);
  // The conditions given to the slider, the upgrade and the start button exclude one another and
  // cover every case, so exactly one of them holds. At the top level it is the start button's.
  parts_.plantInteractStartView->Init(plant.InteractType, !belowMax, true);
  if (DataManager::OxygensIsEnoughForPlantBagTutorial()) {
    bool shown = false;
    ShowTutorialIfNeed(*parts_.bagTutorial, {}, shown);
  }
  AnalyticsEvents::SendPlantCompleteInteractRewardAnalytics();
}

void PlantView::OnSliderFinished() {
  // One answer drives both buttons, so they can't both be offered: true opens the upgrade and
  // reports eligibility, false brings the start button back.
  const bool ready = PlantsDataManager::Instance().IsPlantHasMaxLevel(_plantId);
  parts_.plantProgressSliderView->SetShown(false);
  parts_.plantUpgradeView->Init(ready, true);
  parts_.plantInteractStartView->Init(PlantsDataManager::Instance().GetPlant(_plantId).InteractType, !ready,
                                      true);
  if (ready) {
    AnalyticsEvents::SendPlantLevelUpEligible();
  }
}

void PlantView::UpgradePlant() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const Plant& plant = data.GetPlant(_plantId);
  // The clip for the next level is checked before anything changes: a plant at level 2 needs the
  // Grow clip of level 3. Without it the player gets a message and the plant stays as it is.
  if (!data.IsPlantVideoClipAssetLoaded(_plantId, plant.Level + 1, PlantGraphicType::Grow)) {
    NoConnectionPopup::Show(kAssetsNotLoadedMessage);
    return;
  }
  data.TryProcessUpgradingPlant(_plantId);
  parts_.plantUpgradeView->SetShown(false);
  parts_.plantInteractStartView->Init(data.GetPlant(_plantId).InteractType, true, true);
  // Has to follow the upgrade call, because the video is chosen by the plant's level.
  PlantsVideoManager::Instance().ChangePlantVideoByLevel(*parts_.customVideoPlayer);
  AnalyticsEvents::SendPlantLevelUp();
  PopupSounds::Play(_clickSoundData);
}

void PlantView::AnimateRewardResources(const std::string& plantId) {
  const PlantInteractRewardView& reward =
      RewardViewFor(PlantsDataManager::Instance().GetPlant(plantId).Level);
  CreditInteractReward(plantId, reward.OxygenImageRect().Position(), reward.ResourcesImageRect().Position());
}

void PlantView::ShowTutorialIfNeed(PlantSingleClickTutorial& tutorial, std::function<void()> onShowed,
                                   bool& shown) {
  // Sets `shown` only to true and never clears it, so callers must start it at false.
  if (tutorial.ShowIfNeed(std::move(onShowed))) {
    TouchBlocker::RequestDisable(tutorial.ShowDelay());
    shown = true;
  }
}

// Offers the tutorials in a fixed order and stops at the first that shows; the later ones are not
// even asked.
void PlantView::ShowTutorialsIfNeeded(bool& needToShow) {
  needToShow = false;
  ShowTutorialIfNeed(*parts_.interactStartTutorial, {}, needToShow);
  if (!needToShow) {
    ShowTutorialIfNeed(
        *parts_.interactWaitingTutorial, [this] { PulseWaitingButton(); }, needToShow);
  }
  if (!needToShow && DataManager::OxygensIsEnoughForPlantBagTutorial()) {
    ShowTutorialIfNeed(*parts_.bagTutorial, {}, needToShow);
  }
}

void PlantView::OnStartTutorialTapped() {
  // The interaction must start first, since the waiting tutorial shows a copy of the waiting
  // stage.
  StartInteract();
  bool shown = false;
  ShowTutorialIfNeed(
      *parts_.interactWaitingTutorial, [this] { PulseWaitingButton(); }, shown);
}

void PlantView::PulseWaitingButton() {
  const std::vector<engine::GameObject*> copies = parts_.interactWaitingTutorial->TutorialObjects();
  if (copies.empty()) {
    return;
  }
  // The first copy is the one made by CopyWaiting, whose object carries the waiting view. The
  // pulse runs on that copy's button, not on the live one, and a missing link in the chain means
  // no pulse.
  auto* waiting = copies.front()->GetComponent<PlantInteractWaitingView>();
  engine::Button* button = waiting != nullptr ? waiting->CompleteInteractAnimationButton() : nullptr;
  auto* pulse = button != nullptr ? button->GetComponent<ImageScaleColor>() : nullptr;
  if (pulse != nullptr) {
    pulse->Init(_interactWaitingAnimationButtonScale, _interactWaitingAnimationButtonColor,
                _interactWaitingAnimationDuration, _interactWaitingAnimationLoops);
  }
}

}  // namespace plant
