// The video button's label, its press and its outcome handlers.
#include "Ads/RewardedVideoButton.h"

#include "Ads/AdsManager.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/Syncer.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"

using Analytics = AndroidIosFirebaseAnalyticsManager;

namespace {

// Names under which the repeating refresh and the delayed interruption are scheduled. CancelInvoke
// finds a call by this name, so scheduling and cancelling must use the same constant.
constexpr const char* kRefreshCall = "UpdateView";
constexpr const char* kInterruptedCall = "OnRewardedVideoInterruptedHandler";

// An empty handle is skipped, so a view without these images needs no check at the call.
void SetImageShown(const engine::Handle<engine::Image>& image, bool shown) {
  if (engine::Image* target = image.Get()) {
    target->gameObject().SetActive(shown);
  }
}

}  // namespace

// Fills only the placement, button and text. The other ViewData fields keep their defaults, so a
// button made here has no local reward view, custom text or centring.
RewardedVideoButton& RewardedVideoButton::AddTo(engine::Button& button, std::string_view placement) {
  auto& video = button.gameObject().AddComponent<RewardedVideoButton>();
  ViewData data;
  data.placement = std::string(placement);
  data.button = &button;
  data.text = button.gameObject().GetComponentInChildren<engine::Text>(true);
  video.Setup(data);
  return video;
}

// Stores everything before the first label is made, because GetButtonText reads these fields.
// UpdateView then replaces the "not ready" label if the ads manager is already initialized;
// otherwise that label stays.
void RewardedVideoButton::Setup(const ViewData& data) {
  _placement = data.placement;
  _button = data.button;
  _text = data.text;
  _isCustomTextEnabled = data.isCustomTextEnabled;
  _customLocalizationKey = data.customLocalizationKey;
  _isLocalRewardViewEnabled = data.isLocalRewardViewEnabled;
  _greenImage = data.greenImage;
  _grayImage = data.grayImage;
  _autoCenterContent = data.autoCenterContent;
  _container = data.container;
  _videoIcon = data.videoIcon;
  _contentInterval = data.contentInterval;
  SetLabel(GetButtonText(false));
  UpdateView();
}

bool RewardedVideoButton::IsReady() {
  return CanShowVideo();
}

// Asks the manager afresh on every call and keeps no result, so two calls within one press may
// differ. No manager counts as no video.
bool RewardedVideoButton::CanShowVideo() {
  AdsManager* manager = AdsManager::Instance();
  return manager != nullptr && manager->CanShow(AdType::REWARDED_VIDEO, _placement);
}

// For placement "shop", INTERSTITIAL gives "shop_int" and any other type gives "shop".
std::string RewardedVideoButton::GetPlacement(AdType adType) const {
  return adType == AdType::INTERSTITIAL ? _placement + "_int" : _placement;
}

AnalyticParameters RewardedVideoButton::GetAnalyticsParameters() {
  return {{"placement", _placement}, {"can_show_video", CanShowVideo()}, {"can_show_interstitial", false}};
}

void RewardedVideoButton::Log(std::string_view what) {
  Debugging::Console::Log("RewardedVideoButton, " + std::string(what) + "; placement: " + _placement +
                          "CanShowVideo: " + (CanShowVideo() ? "True" : "False") +
                          "; CanShowInterstitial: False");
}

// Every press is reported, but only one made while a video is available goes on to subscribe and
// show. Availability is read once at the start, and that value decides.
void RewardedVideoButton::OnRewardedVideoWatchPressed() {
  const bool available = CanShowVideo();
  Analytics::SendEvent("rewarded_video_button_watch_pressed", GetAnalyticsParameters());
  Log("OnRewardedVideoWatchPressed");
  if (!available) {
    return;
  }
  Analytics::SendEvent("rewarded_video_button_watch_pressed_show", GetAnalyticsParameters());
  Log("OnRewardedVideoWatchPressed, Show");
  AdsManager* manager = AdsManager::Instance();
  // Subscribed before the show call, so a notification raised during it is not missed. All three
  // are keyed by this component, which is how Detach removes them.
  manager->RewardReceivedEvent().Subscribe(*this, [this] { OnRewardedVideoCompletedHandler(); });
  manager->RewardedAdHiddenEvent().Subscribe(*this, [this] { OnRewardedVideoHiddenHandler(); });
  manager->RewardedAdInterruptedEvent().Subscribe(*this, [this] { OnRewardedVideoInterruptedHandler(); });
  manager->ShowRewardedVideoIfLoaded(_placement);
}

void RewardedVideoButton::Detach() {
  if (AdsManager* manager = AdsManager::Instance()) {
    manager->RewardReceivedEvent().Unsubscribe(*this);
    manager->RewardedAdHiddenEvent().Unsubscribe(*this);
    manager->RewardedAdInterruptedEvent().Unsubscribe(*this);
  }
}

// A close is not yet an outcome, since the reward may follow it. With a grace of 1 second, a
// reward 0.4 seconds after the close cancels the delayed call and completes the video; without one
// the interruption is reported.
void RewardedVideoButton::OnRewardedVideoHiddenHandler() {
  Invoke(kInterruptedCall, kRewardGraceSeconds, [this] { OnRewardedVideoInterruptedHandler(); });
  Analytics::SendEvent("rewarded_video_button_hidden_handled", GetAnalyticsParameters());
  Log("OnRewardedVideoHiddenHandler");
}

void RewardedVideoButton::OnRewardedVideoCompletedHandler() {
  // Stops the interruption that an earlier close may have scheduled, which would otherwise follow
  // the reward.
  CancelInvoke(kInterruptedCall);
  // Detached before listeners run, so a listener that starts another video at once keeps the new
  // subscriptions.
  Detach();
  onRewardedVideoCompleted_.Invoke();
  Analytics::SendEvent("rewarded_video_button_completed_handled", GetAnalyticsParameters());
  Log("OnRewardedVideoCompletedHandler");
}

// Reached both from the manager's interrupted event and from the delayed call after a close.
// Detaching first means a later reward no longer reaches this button.
void RewardedVideoButton::OnRewardedVideoInterruptedHandler() {
  Detach();
  onRewardedVideoInterrupted_.Invoke();
  Analytics::SendEvent("rewarded_video_button_interrupted_handled", GetAnalyticsParameters());
  Log("OnRewardedVideoInterruptedHandler");
}

// Not a plain getter: with the local reward view it also changes the button and images, and with
// centring it sets the label and moves the content.
std::string RewardedVideoButton::GetButtonText(bool isReady) {
  bool ready = isReady;
  if (_isLocalRewardViewEnabled) {
    const bool connected = Syncer::Connected();
    // The local view also needs a connection: a video that is ready while offline gets the load
    // label and a button that cannot be pressed. When no video is ready, the button is left as the
    // caller set it.
    ready = isReady && connected;
    if (isReady) {
      if (engine::Button* button = _button.Get()) {
        button->SetInteractable(connected);
      }
    }
    SetImageShown(_greenImage, ready);
    SetImageShown(_grayImage, ready);
  }
  const std::string_view key =
      ready ? (_isCustomTextEnabled ? std::string_view(_customLocalizationKey) : DEFAULT_READY_KEY)
            : LOAD_KEY;
  std::string label = engine::Localization::Translate(key);
  if (_autoCenterContent) {
    // Centred on the label about to be shown.
    SetLabel(label);
    CenterButtonContent();
  }
  return label;
}

// Lays out icon, interval and label as one centred group. With width 300, icon 40, interval 10 and
// text 150, the margin is 50, so the icon goes to x 50 and the label to x 100.
void RewardedVideoButton::CenterButtonContent() {
  engine::RectTransform* container = _container.Get();
  engine::Text* text = _text.Get();
  engine::Image* icon = _videoIcon.Get();
  if (container == nullptr || text == nullptr || icon == nullptr) {
    return;
  }
  const float w = container->Size().x;
  float t = text->PreferredWidth();
  const float i = icon->rectTransform().Size().x;
  const float g = _contentInterval;
  if (w < g + t + i) {
    // Text too wide is cut to the room left: a text of 280 in the same container becomes 250, and
    // the margin 0.
    t = w - i - g;
  }
  engine::RectTransform& label = text->rectTransform();
  label.SetSizeDelta({t, label.SizeDelta().y});
  const float m = (w - t - g - i) / 2;
  icon->rectTransform().SetAnchoredPosition({m, icon->rectTransform().AnchoredPosition().y});
  label.SetAnchoredPosition({m + g + i, label.AnchoredPosition().y});
}

void RewardedVideoButton::UpdateView() {
  if (!AdsManager::Initialized()) {
    return;
  }
  const bool canShow = CanShowVideo();
  // Set before GetButtonText, which may still turn the button off for a missing connection.
  if (engine::Button* button = _button.Get()) {
    button->SetInteractable(canShow);
  }
  SetLabel(GetButtonText(canShow));
}

void RewardedVideoButton::SetLabel(const std::string& text) {
  // Writes only a changed text, as the periodic refresh mostly brings the same one.
  if (engine::Text* label = _text.Get(); label != nullptr && label->GetText() != text) {
    label->SetText(text);
  }
}

void RewardedVideoButton::OnEnable() {
  InvokeRepeating(kRefreshCall, 0, kRefreshSeconds, [this] { UpdateView(); });
}

void RewardedVideoButton::OnDisable() {
  // Cancels the refresh only; an interruption waiting under its own name is not cancelled here.
  CancelInvoke(kRefreshCall);
}

void RewardedVideoButton::OnApplicationPause(bool paused) {
  // On return from a pause the view is refreshed without waiting for the next periodic call.
  if (!paused) {
    UpdateView();
  }
}
