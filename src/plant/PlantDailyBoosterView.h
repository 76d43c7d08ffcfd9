// One booster of the day's chain: its picture, extra time and oxygen bonus, and the video that activates it.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/SoundData.h"

namespace plant {

// Shows one booster and reports when its video is completed. Create builds the widgets, Init binds
// the tile to a booster id, and ReInit redraws it for that id, so they must run in this order. The
// stored id is the only booster data kept here; state and amounts are looked up again at each
// redraw. An owner subscribes to the event to learn which booster was earned.
class PlantDailyBoosterView : public engine::Component {
 public:
  // The tiles share this one placement, so the placement cannot tell which booster a video was
  // for; the id carried by the event does.
  static constexpr const char* kVideoPlacement = "plant_daily_booster";

  // A new tile under `parent`, 300 × 560.
  static PlantDailyBoosterView& Create(engine::GameObject& parent);

  void Init(const std::string& dailyBoosterId);
  // Call it again after the booster's state or the readiness of ads has changed; the tile does not
  // watch either of them.
  void ReInit();
  // The tile's video has completed: raises OnRewardedVideoCompleted with its booster, then the click sound.
  void RewardedVideoCompleted();

  engine::Event<std::string>& OnRewardedVideoCompleted() { return onRewardedVideoCompleted_; }
  const std::string& DailyBoosterId() const { return _dailyBoosterId; }
  engine::Image& LockImage() const { return *_lockImage; }
  engine::Image& MarkImage() const { return *_markImage; }
  engine::CanvasGroup& BoosterCanvasGroup() const { return *_boosterCanvasGroup; }
  float BoosterActiveCanvasGroupAlpha() const { return _boosterActiveCanvasGroupAlpha; }
  engine::Image& BoosterImage() const { return *_boosterImage; }
  engine::Text& TimeText() const { return *_timeText; }
  engine::Text& CurrencyText() const { return *_currencyText; }
  engine::GameObject& AdButtonContent() const { return *_adButtonContent; }
  engine::GameObject& DummyAdButtonContent() const { return *_dummyAdButtonContent; }
  engine::Button& AdButton() const { return *_adButton; }
  engine::Button& AdDummyButton() const { return *_adDummyButton; }
  engine::Text& AdButtonText() const { return *_adButtonText; }

 private:
  engine::Handle<engine::Image> _lockImage;
  engine::Handle<engine::Image> _markImage;
  SoundData _clickSoundData{"click"};
  engine::Handle<engine::CanvasGroup> _boosterCanvasGroup;
  // Used only while the booster is activated; otherwise ReInit sets the alpha to 1.
  float _boosterActiveCanvasGroupAlpha = 0.5F;
  engine::Handle<engine::Image> _boosterImage;
  engine::Handle<engine::Text> _timeText;
  engine::Handle<engine::Text> _currencyText;
  // This group and the placeholder group are switched by opposite tests of IsUnlocked, so they are
  // not shown together.
  engine::Handle<engine::GameObject> _adButtonContent;
  engine::Handle<engine::GameObject> _dummyAdButtonContent;
  engine::Handle<engine::Button> _adButton;
  engine::Handle<engine::Button> _adDummyButton;
  engine::Handle<engine::Text> _adButtonText;
  // Both button colours are assigned in Create, and ReInit chooses between them.
  engine::Color _adButtonColor;
  engine::Color _adButtonLockedColor;
  engine::Event<std::string> onRewardedVideoCompleted_;
  // The key for both the state and the configuration lookup, and the value the event carries.
  std::string _dailyBoosterId;
};

}  // namespace plant
