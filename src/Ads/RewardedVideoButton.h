// The only way a screen starts a rewarded video: a button that shows whether a video is available for its
// placement, starts it through the ads manager and turns the manager's notifications into one outcome per
// video, completed or interrupted, to which the owning screen binds its reward.
#pragma once

#include <string>
#include <string_view>

#include "AdType/AdType.h"
#include "Analytics/AnalyticParameters.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

class RewardedVideoButton final : public engine::Component {
 public:
  static constexpr std::string_view DEFAULT_READY_KEY = "Rewarded video button watch";
  static constexpr std::string_view LOAD_KEY = "Rewarded video button load";
  // A close without a reward becomes an interruption this long after it, unless the reward comes first.
  static constexpr double kRewardGraceSeconds = 1;
  static constexpr double kRefreshSeconds = 0.5;

  // What the view's data sets.
  struct ViewData {
    std::string placement;
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    bool isCustomTextEnabled = false;
    std::string customLocalizationKey;
    bool isLocalRewardViewEnabled = false;
    engine::Image* greenImage = nullptr;
    engine::Image* grayImage = nullptr;
    bool autoCenterContent = false;
    engine::RectTransform* container = nullptr;
    engine::Image* videoIcon = nullptr;
    float contentInterval = 0;
  };

  // Takes the view's data and labels the button "not ready"; its owner binds the click to the watch press.
  void Setup(const ViewData& data);
  // A video button of `placement` on `button`, labelled through the button's text.
  static RewardedVideoButton& AddTo(engine::Button& button, std::string_view placement);

  bool IsReady();
  bool CanShowVideo();
  bool CanShowInterstitial() const { return false; }
  std::string GetPlacement(AdType adType) const;

  void OnRewardedVideoWatchPressed();
  void UpdateView();
  std::string GetButtonText(bool isReady);
  void CenterButtonContent();
  AnalyticParameters GetAnalyticsParameters();
  void OnRewardedVideoCompletedHandler();
  void OnRewardedVideoHiddenHandler();
  void OnRewardedVideoInterruptedHandler();

  engine::Event<>& OnRewardedVideoCompleted() { return onRewardedVideoCompleted_; }
  engine::Event<>& OnRewardedVideoInterrupted() { return onRewardedVideoInterrupted_; }

 protected:
  // The label follows the ads manager at once and twice a second while enabled.
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetLabel(const std::string& text);
  void Detach();
  void Log(std::string_view what);

  std::string _placement;
  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Text> _text;
  bool _isCustomTextEnabled = false;
  std::string _customLocalizationKey;
  bool _isLocalRewardViewEnabled = false;
  engine::Handle<engine::Image> _greenImage;
  engine::Handle<engine::Image> _grayImage;
  bool _autoCenterContent = false;
  engine::Handle<engine::RectTransform> _container;
  engine::Handle<engine::Image> _videoIcon;
  float _contentInterval = 0;
  engine::Event<> onRewardedVideoCompleted_;
  engine::Event<> onRewardedVideoInterrupted_;
};
