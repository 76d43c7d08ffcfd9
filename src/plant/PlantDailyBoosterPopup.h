// The day's chain of daily boosters: a tile per booster with its video, the progress over the chain and the
// timer of the running booster period.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "plant/PlantDailyBoosterView.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

namespace plant {

// Keeps the widgets and tiles of a daily booster screen behind handles, with the booster id as the
// link between popup and tile. A PlantDailyBoosterView raises its event with a string id, and
// OnRewardedVideoCompleted takes an id of the same type. The getters dereference the handles
// directly, so the handles must be filled before a getter is called. Closing by button runs
// through the same HideInternal override as any other call to it.
class PlantDailyBoosterPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantDailyBoosterPopup";

  // Pairs a slider fill amount with the progress circle object that belongs to it, so the two stay
  // together in one list entry.
  struct SliderParameters {
    float FillAmount = 0;
    engine::Handle<engine::GameObject> ProgressCircleActive;
  };

  static void Register();
  static void Show();
  static PlantDailyBoosterPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void HideInternal() override;
  // Adds no steps of its own, so cleanup placed in HideInternal also covers the close button.
  void CloseClick() { HideInternal(); }
  // A tile's video has completed: its booster starts.
  void OnRewardedVideoCompleted(const std::string& dailyBoosterId);

  // Returns the popup's own list by reference; copy it if it must outlive the popup or a change to
  // the list.
  const std::vector<engine::Handle<PlantDailyBoosterView>>& DailyBoosterViews() const {
    return _dailyBoosterViews;
  }
  const std::vector<SliderParameters>& SliderParametersList() const { return _sliderParameters; }
  engine::GameObject& TimerContent() const { return *_timerContent; }
  engine::GameObject& TimerInactiveContent() const { return *_timerInactiveContent; }
  engine::Image& TimerImage() const { return *_timerImage; }
  engine::Image& TimerBarImage() const { return *_timerBarImage; }
  engine::Text& TimerCurrencyText() const { return *_timerCurrencyText; }
  engine::Slider& ProgressSlider() const { return *_progressSlider; }

 protected:
  // The period's timer and bar.
  void Update() override;

 private:
  void Init();
  void Redraw();
  void DrawTimerAndProgress();

  engine::Handle<engine::GameObject> _timerContent;
  engine::Handle<engine::GameObject> _timerInactiveContent;
  engine::Handle<engine::Image> _timerImage;
  engine::Handle<engine::Image> _timerBarImage;
  engine::Handle<TimerText> _timerText;
  engine::Handle<engine::Text> _timerCurrencyText;
  engine::Handle<engine::GameObject> _contentTransform;
  std::vector<SliderParameters> _sliderParameters;
  engine::Handle<engine::Slider> _progressSlider;
  std::vector<engine::Handle<PlantDailyBoosterView>> _dailyBoosterViews;
};

}  // namespace plant
