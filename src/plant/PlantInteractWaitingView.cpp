// The waiting stage: reward preview, countdown, skip prices and the rewarded-video skip.
#include "plant/PlantInteractWaitingView.h"

#include "Ads/AdsManager.h"
#include "engine/Localization.h"
#include "plant/PlantSingleClickTutorial.h"
#include "plant/PlantsDataManager.h"
#include "shell/PopupSounds.h"

namespace plant {
namespace {

// Runs the waiting stage: Init fills it for one plant, InitTimerUI moves the countdown on each
// call, and InitCompleteUI writes the skip price. Times and prices are read from the plant
// managers on every call, so the view stores no plant id. SetUp has to come first, because the
// other methods use the parts it stores, several of them without a null check. A repeating call,
// started in OnEnable and cancelled in OnDisable, swaps the video button's time and status texts.
constexpr std::string_view kRefreshCall = "RefreshRewardedVideoStatus";

// An empty handle is skipped, so optional parts can be left null in Parts.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

}  // namespace

void PlantInteractWaitingView::SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts) {
  SetUpFade(fade, content);
  _closeButton = parts.closeButton;
  _plantTimerView = parts.plantTimerView;
  _interactTypeText = parts.interactTypeText;
  _resourcesRewardContent = parts.resourcesRewardContent;
  _resourcesImage = parts.resourcesImage;
  _oxygensRewardText = parts.oxygensRewardText;
  _resourcesRewardText = parts.resourcesRewardText;
  _completeInteractText = parts.completeInteractText;
  _completeInteractButton = parts.completeInteractButton;
  _completeInteractAnimationButton = parts.completeInteractAnimationButton;
  _useRewardedVideo = parts.useRewardedVideo;
  for (engine::GameObject* object : parts.disabledForRewardedVideoContent) {
    _disabledForRewardedVideoContent.emplace_back(object);
  }
  _rewardedVideoContent = parts.rewardedVideoContent;
  _rewardedVideoButton = parts.rewardedVideoButton;
  _rewardedCompleteInteractText = parts.rewardedCompleteInteractText;
  _rewardedVideoTimeText = parts.rewardedVideoTimeText;
  _rewardedVideoStatusText = parts.rewardedVideoStatusText;
  fadeListening_ = fade.OnCompleted().Subscribe([this](bool fadedIn) {
    // Alpha goes back to 1 after a fade in either direction; SetShown receives the direction.
    _canvasGroupFade->SetAlpha(1);
    SetShown(fadedIn);
  });
  if (_rewardedVideoButton) {
    videoListening_ =
        _rewardedVideoButton->OnRewardedVideoCompleted().Subscribe([this] { RewardedVideoCompleted(); });
  }
}

void PlantInteractWaitingView::SetTutorial(PlantSingleClickTutorial* tutorial) {
  _plantSingleClickTutorial = tutorial;
}

// The plant's interaction kind selects the config and with it the title. The countdown is not
// touched here, so the caller has to follow with InitTimerUI.
void PlantInteractWaitingView::Init(const std::string& plantId, bool active, bool closeButton, bool fade) {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const Plant& plant = data.GetPlant(plantId);
  const PlantInteractConfig& interactConfig = config.GetPlantInteractConfig(plant.InteractType);
  Show(_closeButton, closeButton);
  ShowFadeFromHidden(active, fade);
  _interactTypeText->SetText(engine::Localization::Translate(interactConfig.LocalizationKey()));
  ShowInteractReward(plantId, _rewardParameters,
                     {_oxygensRewardText.Get(), _resourcesRewardContent.Get(), _resourcesImage.Get(),
                      _resourcesRewardText.Get()});
  InitCompleteUI(data.GetPriceForSkipWaitingBeforeCompletePlantInteract(plantId));
  // Until the tutorial interaction is bought the skip is free, so InitRewardedVideo is not run and
  // the video parts keep their state.
  if (data.IsTutorialPlantInteractBought() && _useRewardedVideo) {
    InitRewardedVideo();
  }
}

void PlantInteractWaitingView::InitTimerUI(const std::string& plantId) {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const std::int64_t secondsLeft = data.GetSecondsLeftBeforePlantCompleteInteract(plantId);
  _plantTimerView->SetTimerText(static_cast<int>(secondsLeft));
  const float total =
      static_cast<float>(PlantsConfigManager::Instance()->GetPlantConfig(plantId).InteractMinutes() * 60);
  // A configured length of zero minutes would divide by zero; the fill then stays as it was.
  if (total > 0) {
    // The fill grows with the time passed: for 10 minutes (600 s) with 150 s left it is (600 -
    // 150) / 600 = 0.75.
    _plantTimerView->SetTimerImageFillAmount((total - static_cast<float>(secondsLeft)) / total);
  }
  // Refreshes the price once per minute of countdown, in the second after a full minute is passed:
  // 119 and 59 s left match, 120 and 60 do not. Further calls within that second repeat the
  // refresh.
  if (secondsLeft % 60 == 59) {
    InitCompleteUI(data.GetPriceForSkipWaitingBeforeCompletePlantInteract(plantId));
  }
}

// Writes just one of the two price texts and leaves the other as it was. The rewarded text is used
// only while a video is on offer, the same condition that makes InitRewardedVideo show the video
// content.
void PlantInteractWaitingView::InitCompleteUI(int price) {
  const PlantsDataManager& data = PlantsDataManager::Instance();
  if (!data.IsTutorialPlantInteractBought()) {
    _completeInteractText->SetText(engine::Localization::Format(kFreeButtonTerm, " <sprite name=coin> "));
  } else if (_useRewardedVideo && RewardedVideoAvailable()) {
    _rewardedCompleteInteractText->SetText(
        engine::Localization::Format(kButtonTerm, " <sprite name=coin> ", price));
  } else {
    _completeInteractText->SetText(
        engine::Localization::Format(kButtonTerm, "   <sprite name=coin>   ", price));
  }
}

bool PlantInteractWaitingView::RewardedVideoAvailable() const {
  // Without a tutorial set the answer is false and the data manager is not asked.
  return _plantSingleClickTutorial && _plantSingleClickTutorial->WasShown() &&
         PlantsDataManager::Instance().IsPlantInteractSkipRewardedVideoCanShow();
}

void PlantInteractWaitingView::InitRewardedVideo() {
  // Worked out once, so the video content and the objects it replaces get opposite states from the
  // same answer.
  const bool offered = RewardedVideoAvailable();
  Show(_rewardedVideoContent, offered);
  for (const auto& object : _disabledForRewardedVideoContent) {
    Show(object, !offered);
  }
  if (_rewardedVideoTimeText) {
    // The config holds seconds and the text takes minutes: 1800 s is shown as 30.
    _rewardedVideoTimeText->SetText(engine::Localization::Format(
        _rewardedVideoLocalizationTerm,
        PlantsConfigManager::Instance()->GetSecondsSkipPlantInteractForRewardedVideo() / 60));
  }
}

void PlantInteractWaitingView::OnEnable() {
  if (_useRewardedVideo) {
    // Registered under kRefreshCall, the name OnDisable cancels by. The flag is read at this
    // moment, so a value stored later counts from the next enable.
    InvokeRepeating(std::string(kRefreshCall), 0, kRewardedVideoRefreshSeconds,
                    [this] { RefreshRewardedVideoStatus(); });
  }
}

void PlantInteractWaitingView::OnDisable() {
  CancelInvoke(kRefreshCall);
}

void PlantInteractWaitingView::RefreshRewardedVideoStatus() {
  if (!AdsManager::Initialized() || !_rewardedVideoButton || !_rewardedVideoTimeText ||
      !_rewardedVideoStatusText) {
    return;
  }
  const bool ready = _rewardedVideoButton->IsReady();
  // The time text's own active state records the last result: active means ready. The texts are
  // switched only when readiness changes, not on every half-second call.
  if (_rewardedVideoTimeText->gameObject().ActiveSelf() == ready) {
    return;
  }
  _rewardedVideoTimeText->gameObject().SetActive(ready);
  _rewardedVideoStatusText->gameObject().SetActive(!ready);
}

// Grants the skip to the plant selected now, not to the id last given to Init. The time, the video
// count and the mark are written before the two redraws, so that the offer and the price are
// worked out from the new state.
void PlantInteractWaitingView::RewardedVideoCompleted() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const std::string plantId = data.GetPlantSelectData().Id;
  data.SetPlantSkipTimeBeforeInteract(
      plantId, PlantsConfigManager::Instance()->GetSecondsSkipPlantInteractForRewardedVideo());
  data.AddPlantInteractSkipRewardedVideo();
  data.SetPlantInteractIsSkippedByRewardedVideo(true);
  InitRewardedVideo();
  InitCompleteUI(data.GetPriceForSkipWaitingBeforeCompletePlantInteract(plantId));
}

void PlantInteractWaitingView::SetPlantTimerViewActive(bool active) {
  _plantTimerView->gameObject().SetActive(active);
}

void PlantInteractWaitingView::SetCompleteButtonActive(bool active) {
  Show(_completeInteractButton, active);
}

void PlantInteractWaitingView::CompleteClick() {
  onCompleteButtonClicked_.InvokeLoggingErrors();
  PopupSounds::Play(_clickSoundData);
  _canvasGroupFade->Clear();
}

// Unlike CompleteClick, this does not clear the fade.
void PlantInteractWaitingView::CloseClick() {
  onCloseButtonClicked_.InvokeLoggingErrors();
  PopupSounds::Play(_clickSoundData);
}

}  // namespace plant
