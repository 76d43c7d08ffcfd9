// The popup after a solved level in plant mode: credits the level's oxygen with the running booster's bonus,
// shows the daily booster's state and hands over to the end-of-level popup on close.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Analytics/PlayedLevelAnalyst.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/RectRotateTween.h"
#include "shell/TimerText.h"

namespace plant {

class PlantOxygenPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantOxygenPopup";
  static constexpr std::string_view kComplimentsCategory = "Compliments";
  static constexpr double kCreditDelaySeconds = 1;

  // The end-of-level popup the close leads into, given the pack, the level's word count and the record's
  // save to run once it has shown. The circle edition has its own.
  using EndOfLevel =
      std::function<void(std::string_view packId, int wordsCount, std::function<void()> onShowingFinished)>;

  static void Register();
  // Shows the popup for the solved level of `packId`; the popup keeps its own copy of the level's record.
  // Without `endOfLevel` the close leads into the fill-words end-of-level popup.
  static void Show(std::string_view packId, const PlayedLevelAnalyst& analyst, EndOfLevel endOfLevel = {});
  // The popup shown last, or nullptr once it is gone.
  static PlantOxygenPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void OpenShop();
  void DailyBoosterClick();
  void CloseClick();
  void HideInternal() override;

  const engine::Text& TitleText() const { return *_titleText; }
  const engine::Text& RewardOxygensText() const { return *_rewardOxygensText; }
  bool IsDailyBoosterActiveShown() const { return _dailyBoosterActiveImage->gameObject().ActiveSelf(); }
  const engine::Text& DailyBoosterOxygensText() const { return *_dailyBoosterOxygensText; }
  const engine::Text& DailyBoosterTimerLabel() const { return *_dailyBoosterTimerText->TimerLabel(); }

 protected:
  void Update() override;

 private:
  void Init(std::string_view packId, const PlayedLevelAnalyst& analyst);
  void RefreshDailyBooster();

  engine::Handle<engine::Text> _titleText;
  engine::Handle<RectRotateTween> _glowRayRectRotateTween;
  engine::Handle<RectRotateTween> _glowShineRectRotateTween;
  engine::Handle<engine::Text> _rewardOxygensText;
  engine::Handle<engine::RectTransform> _oxygensAnimationStart;
  engine::Handle<engine::GameObject> _hintMessageImage;
  engine::Handle<engine::Image> _dailyBoosterActiveImage;
  engine::Handle<engine::GameObject> _dailyBoosterInactiveImage;
  engine::Handle<TimerText> _dailyBoosterTimerText;
  engine::Handle<engine::Text> _dailyBoosterOxygensText;
  std::string _packId;
  std::shared_ptr<PlayedLevelAnalyst> _analyst;
  EndOfLevel _endOfLevel;
  engine::Tween _oxygenTween;
  engine::Subscription boosterChanged_;
  engine::Subscription boosterCompleted_;
  engine::Subscription boostersReset_;
};

}  // namespace plant
