// The plant home screen of the main menu: the selected plant's video, its interaction panel from start to
// level-up, the bag, daily-booster and offer widgets with their timers, the collection button, the
// battle-pass widgets and the bee race's entry. It drives the interaction flow and keeps no saved state.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "plant/CustomVideoPlayer.h"
#include "plant/PlantCardOfferView.h"
#include "plant/PlantInteractRewardView.h"
#include "plant/PlantInteractStartView.h"
#include "plant/PlantInteractWaitingView.h"
#include "plant/PlantInteractWaitingWidgetView.h"
#include "plant/PlantProgressSliderView.h"
#include "plant/PlantSingleClickTutorial.h"
#include "plant/PlantUpgradeView.h"
#include "shell/CanvasGroupFade.h"
#include "shell/SoundData.h"
#include "shell/TimerText.h"

namespace plant {

class PlantView : public engine::Component {
 public:
  static constexpr std::string_view kAssetsNotLoadedMessage =
      "PlantsDataManager: plant video clip assets not loaded";
  static constexpr std::string_view kScreenshotPlacement = "plant_view";
  static constexpr std::string_view kFrameTimeName = "init_plant_view";

  // The screen's objects, made by its layout.
  struct Parts {
    CanvasGroupFade* canvasGroupFade = nullptr;
    CustomVideoPlayer* customVideoPlayer = nullptr;
    engine::Text* gameText = nullptr;
    PlantInteractStartView* plantInteractStartView = nullptr;
    PlantInteractWaitingView* plantInteractWaitingView = nullptr;
    PlantInteractWaitingView* plantInteractWaitingModifyView = nullptr;
    PlantInteractWaitingWidgetView* plantInteractWaitingWidgetView = nullptr;
    PlantInteractRewardView* plantInteractRewardView = nullptr;
    PlantInteractRewardView* plantInteractRewardModifyView = nullptr;
    PlantProgressSliderView* plantProgressSliderView = nullptr;
    PlantUpgradeView* plantUpgradeView = nullptr;
    engine::RectTransform* plantInteractStartRect = nullptr;
    engine::RectTransform* plantInteractWaitingRect = nullptr;
    engine::RectTransform* plantInteractRewardRect = nullptr;
    engine::RectTransform* plantProgressSliderRect = nullptr;
    engine::RectTransform* plantUpgradeRect = nullptr;
    engine::GameObject* loadingView = nullptr;
    engine::GameObject* connectionRequiredView = nullptr;
    engine::GameObject* leftContent = nullptr;
    engine::Image* collectionButton = nullptr;
    engine::GameObject* collectionLockedImage = nullptr;
    engine::GameObject* dailyBoosterActiveContent = nullptr;
    engine::GameObject* dailyBoosterInactiveContent = nullptr;
    engine::Image* dailyBoosterImage = nullptr;
    TimerText* dailyBoosterTimerText = nullptr;
    engine::Text* dailyBoosterCurrencyText = nullptr;
    engine::Image* plantBagImage = nullptr;
    TimerText* plantBagTimerText = nullptr;
    engine::Text* plantBagPriceText = nullptr;
    engine::GameObject* plantCardOfferRect = nullptr;
    PlantCardOfferView* plantCardOfferView = nullptr;
    PlantSingleClickTutorial* interactStartTutorial = nullptr;
    PlantSingleClickTutorial* interactWaitingTutorial = nullptr;
    PlantSingleClickTutorial* bagTutorial = nullptr;
    engine::GameObject* beeRaceContent = nullptr;
  };

  // The screen built under `parent` (covering it); `gameText` is the menu's title, which the screen also
  // sets.
  static PlantView& Build(engine::GameObject& parent, engine::Text* gameText);
  // The screen built last, or nullptr; valid until the end of this frame.
  static PlantView* Instance();

  void SetUp(const Parts& parts);

  // The main menu's entry points.
  void Init();
  void ShowTutorialsIfNeeded(bool& needToShow);
  bool IsChangePlantPopupAfterPurchaseNeedToShow() const { return !_changePopupQueue.empty(); }
  void ShowChangePlantPopupAfterPurchaseIfNeed();
  bool ShowPlantOfferPopupAutoIfNeed();

  // Control handlers.
  void SettingsClick();
  void ShopClick();
  void PlayClick();
  void CalendarClick();
  void BagClick();
  void OfferClick();
  void CollectionClick();
  void DailyBoosterClick();
  void CloseClick();
  void HideInternal();

  // The interaction flow, as the panel's buttons and the tutorials run it.
  void StartInteract();
  void CollapseWaiting();
  void ExpandWaiting();
  void SkipWaiting();
  void TakeReward();
  void UpgradePlant();

  bool IsInitialized() const { return _isInitialized; }
  const std::string& PlantId() const { return _plantId; }
  const std::deque<std::string>& ChangePopupQueue() const { return _changePopupQueue; }
  const Parts& Objects() const { return parts_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static void Publish(PlantView& view);
  void FullRebuild();
  void StartVideo();
  void OnAllAssetsLoaded(bool success);
  void RefreshLayout();
  void ReanchorRect(engine::RectTransform* rect);
  void RefreshCollectionButton();
  void RefreshBagWidget(const std::string& bagId);
  void RefreshDailyBoosterWidget();
  void RefreshBooster();
  void RefreshOfferCard(const std::string& offerId);
  void RefreshBattlePassWidgets();
  void CreateBattlePassWidgets();
  void Subscribe();
  void Unsubscribe();
  void OnInteractCompleted();
  void OnSliderFinished();
  void AnimateRewardResources(const std::string& plantId);
  void ShowTutorialIfNeed(PlantSingleClickTutorial& tutorial, std::function<void()> onShowed, bool& shown);
  void PulseWaitingButton();
  void OnStartTutorialTapped();
  void RebuildChangePopupQueue();
  void OnPlantOfferPurchased(const std::string& offerId);
  void WatchLastShownPopup();
  PlantInteractWaitingView& WaitingViewFor(int level) const;
  PlantInteractRewardView& RewardViewFor(int level) const;
  engine::Vector2 WorldPosition(const engine::RectTransform& rect) const;

  Parts parts_;
  SoundData _clickSoundData{"click"};
  engine::Color _collectionButtonColor{0.44F, 0.81F, 0.59F, 1};
  engine::Color _collectionButtonLockedColor{0.55F, 0.55F, 0.62F, 1};
  engine::Vector2 _interactWaitingAnimationButtonScale{1.08F, 1.08F};
  engine::Color _interactWaitingAnimationButtonColor{1, 0.92F, 0.55F, 1};
  float _interactWaitingAnimationDuration = 0.5F;
  int _interactWaitingAnimationLoops = -1;
  std::string _plantId;
  bool _isInitialized = false;
  std::deque<std::string> _changePopupQueue;
  std::vector<engine::Handle<engine::GameObject>> _battlePassWidgetViews;
  // Each listener lives in its own subscription, so Init can drop and add them all without doubling any.
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription assetsLoadedListening_;
  engine::Subscription preparedListening_;
  engine::Subscription watchedPopupListening_;
  engine::Subscription offerPurchasedListening_;
  engine::Subscription changePopupHidedListening_;
  std::uint64_t battlePassGeneration_ = 0;
};

}  // namespace plant
