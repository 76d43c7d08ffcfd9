// The game screen's periodic coins-for-a-video offer: armed when a level opens, it slides in every few
// minutes while a video is available, counts down, and wraps one video button whose outcome pays or cancels
// the promised coins.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "Ads/RewardedVideoButton.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class RewardView final : public engine::Component {
 public:
  static constexpr std::string_view kPlacement = "game_coins_offer";
  static constexpr std::string_view kIdleInvisible = "Idle Invisible";
  static constexpr std::string_view kShowState = "Show";
  static constexpr std::string_view kHideState = "Hide";

  // The offer's look under `parent`: a panel with the coins, the countdown and its video button, whose click
  // reaches OnClick before the button's watch press.
  static RewardView& Build(engine::GameObject& parent);

  void ShowDelayed(float delay, float duration, float minIntervalFromClick, int coinsNumber);
  void ShowDelayed(float delay, float duration, float minIntervalFromClick, std::function<void()> onClick,
                   std::function<void()> onRewardedVideoCompletedHandler,
                   std::function<void()> onRewardedVideoInterruptedHandler);
  void ResetAndHide();
  void Show();
  void Hide();
  void OnClick();
  void OnRewardedVideoCompletedHandler();
  void OnRewardedVideoInterruptedHandler();

  bool Showed() const { return _showed; }
  // The animation state last played.
  const std::string& AnimationState() const { return state_; }
  RewardedVideoButton& VideoButton() { return *_rewardedVideoButton; }

 protected:
  // The countdown, rewritten once per whole second; the offer hides when it reaches 0.
  void Update() override;
  void OnDisable() override;

 private:
  void Play(std::string_view state);

  engine::Handle<RewardedVideoButton> _rewardedVideoButton;
  engine::Handle<engine::Text> _remainingTimeText;
  engine::Handle<engine::Text> coinsText_;
  engine::Handle<engine::CanvasGroup> group_;
  float _duration = 0;
  std::function<void()> _onClick;
  std::function<void()> _onRewardedVideoCompletedHandler;
  std::function<void()> _onRewardedVideoInterruptedHandler;
  bool _showed = false;
  int _startTime = -1;
  int _setTime = -1;
  float _lastClickedTime = std::numeric_limits<float>::lowest();
  std::string state_;
};
