// The experience bar shown after a taken reward: it fills from the experience before to the experience now,
// turns full-coloured when the level's experience is reached, then fades away and reports its end.
#pragma once

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "plant/PlantFadeView.h"

namespace plant {

class PlantProgressSliderView : public PlantFadeView {
 public:
  struct Parts {
    engine::Image* circleImage = nullptr;
    engine::Text* levelText = nullptr;
    engine::Slider* slider = nullptr;
  };
  void SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts);

  void Init(bool active, bool fade, int previousExperience, int currentExperience, int requiredExperience,
            int level);
  engine::Event<>& OnAnimationCompleted() { return onAnimationCompleted_; }

  const engine::Slider& Slider() const { return *_slider; }
  engine::Color CircleColor() const { return _circleImage->Color(); }
  engine::Color ProgressColor() const { return _progressColor; }
  engine::Color ProgressFullColor() const { return _progressFullColor; }

 protected:
  void OnDisable() override;

 private:
  void OnFadeCompleted(bool fadedIn);
  void Animate();

  engine::Handle<engine::Image> _circleImage;
  engine::Color _progressColor{0.44F, 0.81F, 0.59F, 1};
  engine::Color _progressFullColor{0.96F, 0.79F, 0.27F, 1};
  engine::Handle<engine::Text> _levelText;
  float _canvasAnimationDelay = 0.6F;
  engine::Handle<engine::Slider> _slider;
  float _sliderAnimationDelay = 0.2F;
  float _sliderAnimationDuration = 0.8F;
  engine::Event<> onAnimationCompleted_;
  int _previousExperience = 0;
  int _currentExperience = 0;
  int _requiredExperience = 0;
  engine::Tween _sliderSequence;
  engine::Subscription fadeListening_;
};

}  // namespace plant
