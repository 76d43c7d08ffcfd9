// The panel's waiting stage: the interaction's kind, its countdown, the reward to come, the skip button with
// its coin price (free the first time) and the rewarded-video skip.
#pragma once

#include <string>
#include <vector>

#include "Ads/RewardedVideoButton.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "plant/PlantFadeView.h"
#include "plant/PlantRewardParameters.h"
#include "plant/PlantSingleClickTutorial.h"
#include "plant/PlantTimerView.h"
#include "shell/SoundData.h"

namespace plant {

// Holds the parts of the waiting stage and the calls its owner drives it with. The owner runs
// SetUp first, SetTutorial if the video skip is wanted, Init for a plant and then InitTimerUI as
// time passes. Clicks travel the other way, through the two events. The accessors that return
// references dereference their handles unchecked, so they need a SetUp that filled those parts.
class PlantInteractWaitingView : public PlantFadeView {
 public:
  static constexpr std::string_view kFreeButtonTerm = "Plants/plant_complete_interact_free_button";
  // Formatted with the coin sprite first and the price second; the free term gets the sprite
  // alone.
  static constexpr std::string_view kButtonTerm = "Plants/plant_complete_interact_button";
  // Starting value of _rewardedVideoLocalizationTerm, formatted with the minutes one video takes
  // off the wait.
  static constexpr std::string_view kRewardedVideoTerm = "Plants/plant_complete_interact_rewarded_video_time";
  static constexpr std::string_view kRewardedVideoStatusTerm =
      "Plants/plant_complete_interact_rewarded_video_wait";
  // Seconds between two looks at the video button, so a change in readiness shows within about
  // half a second.
  static constexpr double kRewardedVideoRefreshSeconds = 0.5;

  // Objects built elsewhere, which SetUp stores in handles. The close button, the complete button,
  // the video content, the video button and its time and status texts are checked before use and
  // may be null. The timer view, the kind text and the complete text are used unchecked.
  struct Parts {
    engine::GameObject* closeButton = nullptr;
    PlantTimerView* plantTimerView = nullptr;
    engine::Text* interactTypeText = nullptr;
    engine::GameObject* resourcesRewardContent = nullptr;
    engine::Image* resourcesImage = nullptr;
    engine::Text* oxygensRewardText = nullptr;
    engine::Text* resourcesRewardText = nullptr;
    engine::Text* completeInteractText = nullptr;
    engine::GameObject* completeInteractButton = nullptr;
    engine::Button* completeInteractAnimationButton = nullptr;
    // When true, rewardedCompleteInteractText is needed as well, because the price is written
    // there while a video is on offer.
    bool useRewardedVideo = false;
    // Hidden while the video is offered and shown again when it is not.
    std::vector<engine::GameObject*> disabledForRewardedVideoContent;
    engine::GameObject* rewardedVideoContent = nullptr;
    RewardedVideoButton* rewardedVideoButton = nullptr;
    engine::Text* rewardedCompleteInteractText = nullptr;
    engine::Text* rewardedVideoTimeText = nullptr;
    engine::Text* rewardedVideoStatusText = nullptr;
  };
  void SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts);
  // The tutorial whose showing opens the rewarded-video skip.
  void SetTutorial(PlantSingleClickTutorial* tutorial);

  void Init(const std::string& plantId, bool active, bool closeButton, bool fade);
  // Needs a call at least every second: the price is renewed only in one particular second of each
  // minute.
  void InitTimerUI(const std::string& plantId);
  // The price is ignored until the tutorial interaction is bought.
  void InitCompleteUI(int price);
  // SetUp subscribes this to the video button's completion. Each call grants a whole skip and
  // counts one more video.
  void RewardedVideoCompleted();
  void SetPlantTimerViewActive(bool active);
  void SetCompleteButtonActive(bool active);

  void CompleteClick();
  void CloseClick();
  engine::Event<>& OnCompleteButtonClicked() { return onCompleteButtonClicked_; }
  engine::Event<>& OnCloseButtonClicked() { return onCloseButtonClicked_; }

  // Null if the part was not given, unlike the references below.
  engine::Button* CompleteInteractAnimationButton() const { return _completeInteractAnimationButton.Get(); }
  const engine::Text& CompleteInteractText() const { return *_completeInteractText; }
  const engine::Text& RewardedCompleteInteractText() const { return *_rewardedCompleteInteractText; }
  engine::Text& OxygensRewardText() const { return *_oxygensRewardText; }
  engine::Text& ResourcesRewardText() const { return *_resourcesRewardText; }
  const PlantTimerView& TimerView() const { return *_plantTimerView; }
  // Reads the object's active flag, so it reflects the last switch and not a fresh check of
  // availability.
  bool IsRewardedVideoOffered() const { return _rewardedVideoContent && _rewardedVideoContent->ActiveSelf(); }
  bool IsCloseButtonShown() const { return _closeButton && _closeButton->ActiveSelf(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The rewarded-video skip is on offer: its tutorial was shown and a video may still shorten this one.
  bool RewardedVideoAvailable() const;
  void InitRewardedVideo();
  void RefreshRewardedVideoStatus();

  engine::Handle<engine::GameObject> _closeButton;
  SoundData _clickSoundData{"click"};
  engine::Handle<PlantTimerView> _plantTimerView;
  engine::Handle<engine::Text> _interactTypeText;
  engine::Handle<engine::GameObject> _resourcesRewardContent;
  engine::Handle<engine::Image> _resourcesImage;
  engine::Handle<engine::Text> _oxygensRewardText;
  engine::Handle<engine::Text> _resourcesRewardText;
  std::vector<RewardParameter> _rewardParameters = DefaultRewardParameters();
  engine::Handle<engine::Text> _completeInteractText;
  engine::Handle<engine::GameObject> _completeInteractButton;
  engine::Handle<engine::Button> _completeInteractAnimationButton;
  bool _useRewardedVideo = false;
  std::vector<engine::Handle<engine::GameObject>> _disabledForRewardedVideoContent;
  engine::Handle<engine::GameObject> _rewardedVideoContent;
  engine::Handle<RewardedVideoButton> _rewardedVideoButton;
  engine::Handle<engine::Text> _rewardedCompleteInteractText;
  engine::Handle<engine::Text> _rewardedVideoTimeText;
  engine::Handle<engine::Text> _rewardedVideoStatusText;
  std::string _rewardedVideoLocalizationTerm = std::string(kRewardedVideoTerm);
  // Empty until SetTutorial; while it is empty, no video skip is offered.
  engine::Handle<PlantSingleClickTutorial> _plantSingleClickTutorial;
  engine::Event<> onCompleteButtonClicked_;
  engine::Event<> onCloseButtonClicked_;
  // The callbacks behind these two subscriptions capture `this`, so they are held here to tie them
  // to the view's lifetime.
  engine::Subscription fadeListening_;
  engine::Subscription videoListening_;
};

}  // namespace plant
