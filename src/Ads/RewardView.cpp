// The offer's arming, its turns, its countdown and the coins it promises, pays or cancels.
#include "Ads/RewardView.h"

#include <algorithm>
#include <cmath>

#include "core/RCManager.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "shell/DataManager.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/ResourceAnimator.h"

namespace {

// Offers coins for watching a video, in repeated turns. ShowDelayed arms a repeating Show, a turn
// appears only if a video is ready, and Update counts it down and hides it at zero. A click and
// the video's outcome run the callbacks that ShowDelayed stored: in the coin variant the click
// records a pending delivery, completion pays and clears it, and interruption only clears it.
// Times come from the realtime clock, and kShowCall names the repeating call so that it can be
// cancelled.
constexpr const char* kShowCall = "Show";
constexpr float kFlightDelay = 0.1F;
constexpr float kSpawnOffset = 2.5F;

}  // namespace

RewardView& RewardView::Build(engine::GameObject& parent) {
  // The screen places the offer; its parts keep to their corners at any size the screen gives it.
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "RewardView");
  auto& view = root.gameObject().AddComponent<RewardView>();
  engine::Image& panel = engine::Widgets::CreatePanel(root.gameObject(), "Content", engine::palette::kOrange);
  panel.rectTransform().Stretch();
  view.group_ = panel.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Image& coin = engine::Widgets::CreateImage(panel.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0, 1}, {14, -10}, {56, 56});
  engine::Text& coins = engine::Widgets::CreateText(
      panel.gameObject(), "Coins", "", {.fontSize = 44, .color = engine::palette::kLetterOnColor});
  coins.rectTransform().Place({0, 1}, {74, -10}, {110, 56});
  view.coinsText_ = coins;
  engine::Text& timer = engine::Widgets::CreateText(
      panel.gameObject(), "Timer", "", {.fontSize = 32, .color = engine::palette::kLetterOnColor});
  timer.rectTransform().Place({1, 1}, {-10, -10}, {100, 56});
  view._remainingTimeText = timer;
  engine::Button& button = engine::Widgets::CreateButton(
      panel.gameObject(), "Watch", "",
      {.color = engine::palette::kWhite, .label = {.fontSize = 36, .color = engine::palette::kLetter}});
  button.rectTransform().Place({0.5F, 0}, {0, 10}, {-20, 66});
  // The anchors are stretched after Place, so the width of -20 is relative to the panel: a panel
  // 300 wide gives a button of 280.
  button.rectTransform().SetAnchors({0, 0}, {1, 0});
  RewardedVideoButton& video = RewardedVideoButton::AddTo(button, kPlacement);
  view._rewardedVideoButton = video;
  button.OnClick().Subscribe(view, [&view] {
    // The order matters: OnClick records the promised coins as pending before the press can start
    // a video whose end clears that record.
    view.OnClick();
    view.VideoButton().OnRewardedVideoWatchPressed();
  });
  video.OnRewardedVideoCompleted().Subscribe(view, [&view] { view.OnRewardedVideoCompletedHandler(); });
  video.OnRewardedVideoInterrupted().Subscribe(view, [&view] { view.OnRewardedVideoInterruptedHandler(); });
  view.Play(kIdleInvisible);
  return view;
}

// Sets the coin text and passes coin callbacks to the general overload. The callbacks copy the
// amount and the placement but hold this view by pointer, so they need the view to be alive.
void RewardView::ShowDelayed(float delay, float duration, float minIntervalFromClick, int coinsNumber) {
  if (engine::Text* coins = coinsText_.Get()) {
    coins->SetText("+" + std::to_string(coinsNumber));
  }
  const std::string placement(kPlacement);
  ShowDelayed(
      delay, duration, minIntervalFromClick,
      [this, coinsNumber, placement] {
        DataManager::SetItemPendingDelivery(ResourceItem::Coin, coinsNumber, placement);
        Hide();
      },
      [this, coinsNumber, placement] {
        // The coins start from the centre of the offer, read when the video completes.
        ResourceAnimator::ChangeQuantityAnimated(
            ResourceItem::Coin, coinsNumber,
            Extentions::RectTransformExtensions::WorldCenter(engine::RectTransform::Of(gameObject())),
            placement, kFlightDelay, kSpawnOffset);
        DataManager::ResetItemPendingDelivery(ResourceItem::Coin);
      },
      [] { DataManager::ResetItemPendingDelivery(ResourceItem::Coin); });
}

void RewardView::ShowDelayed(float delay, float duration, float minIntervalFromClick,
                             std::function<void()> onClick,
                             std::function<void()> onRewardedVideoCompletedHandler,
                             std::function<void()> onRewardedVideoInterruptedHandler) {
  _onClick = std::move(onClick);
  _onRewardedVideoCompletedHandler = std::move(onRewardedVideoCompletedHandler);
  _onRewardedVideoInterruptedHandler = std::move(onRewardedVideoInterruptedHandler);
  _duration = duration;
  Play(kIdleInvisible);
  // Cancelling the earlier arming keeps a second call from leaving two repeating turns.
  CancelInvoke(kShowCall);
  const float now = engine::Time::RealtimeSinceStartup();
  // The later of the two waits wins. A click at 100 with an interval of 60 leaves 30 at time 130,
  // so a delay of 10 becomes 30. Before any click the lowest float makes that term hugely
  // negative, and the delay applies.
  const float first = std::max(delay, _lastClickedTime + minIntervalFromClick - now);
  InvokeRepeating(kShowCall, first,
                  static_cast<double>(RCManager::GetInt(RCManager::REWARD_BUTTON_INTERVAL, 0)),
                  [this] { Show(); });
}

// Without a ready video this turn is skipped and the view stays unchanged; the next repeat tries
// again.
void RewardView::Show() {
  if (!_rewardedVideoButton || !_rewardedVideoButton->IsReady()) {
    return;
  }
  _startTime = static_cast<int>(std::trunc(engine::Time::RealtimeSinceStartup()));
  Play(kShowState);
  _showed = true;
}

void RewardView::Hide() {
  Play(kHideState);
  _showed = false;
}

// Stops the coming turns. The hide state is played only if the offer is showing, so calling this
// on a hidden offer changes nothing visible.
void RewardView::ResetAndHide() {
  CancelInvoke(kShowCall);
  if (_showed) {
    Hide();
  }
}

// A click without a ready video is ignored, so no coins become pending for it. The time stored
// here holds back the first turn of the next ShowDelayed.
void RewardView::OnClick() {
  if (!_rewardedVideoButton || !_rewardedVideoButton->IsReady()) {
    return;
  }
  _lastClickedTime = engine::Time::RealtimeSinceStartup();
  if (_onClick) {
    _onClick();
  }
}

void RewardView::OnRewardedVideoCompletedHandler() {
  if (_onRewardedVideoCompletedHandler) {
    _onRewardedVideoCompletedHandler();
  }
}

void RewardView::OnRewardedVideoInterruptedHandler() {
  if (_onRewardedVideoInterruptedHandler) {
    _onRewardedVideoInterruptedHandler();
  }
}

// Works on whole seconds and returns early while the number is unchanged. Shown at 12.9 for 20
// seconds, the offer has a start of 12, so the count reaches 0 just after 31.
void RewardView::Update() {
  const int secs = std::max(0, static_cast<int>(std::trunc(_duration + static_cast<float>(_startTime) -
                                                           engine::Time::RealtimeSinceStartup())));
  if (secs == _setTime) {
    return;
  }
  // After a click the offer is already hidden while the count goes on, and the _showed test keeps
  // the hide state from being played again.
  if (secs == 0 && _showed) {
    Hide();
  }
  _setTime = secs;
  if (engine::Text* text = _remainingTimeText.Get()) {
    // Minutes and seconds are passed separately: 75 gives 1 and 15.
    text->SetText(lang::Format(engine::Localization::Translate("Simple timer"), secs / 60, secs % 60));
  }
}

// Disabling ends the repeating turns, so ShowDelayed has to be called again before the offer can
// return.
void RewardView::OnDisable() {
  CancelInvoke(kShowCall);
  _showed = false;
}

// The offer only fades out: its video button must stay enabled to hear how the video it started ends.
void RewardView::Play(std::string_view state) {
  state_ = std::string(state);
  if (engine::CanvasGroup* group = group_.Get()) {
    // The idle and hide states look the same, at alpha 0 and without input, so a hidden offer
    // cannot be clicked; only state_ tells them apart.
    const bool shown = state == kShowState;
    group->SetAlpha(shown ? 1.0F : 0.0F);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
}
