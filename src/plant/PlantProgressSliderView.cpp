// The experience bar's fill and its fade-out.
#include "plant/PlantProgressSliderView.h"

#include <string>

namespace plant {

// Plays a gain of experience: the bar fades in, slides from the old value to the new one, colours
// its circle, waits and fades out. SetUp hands over the parts and must come before Init, which
// stores the numbers and starts the fade. The fade's completion event drives the rest, starting
// Animate after the fade-in and firing onAnimationCompleted_ after the fade-out.
void PlantProgressSliderView::SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts) {
  SetUpFade(fade, content);
  _circleImage = parts.circleImage;
  _levelText = parts.levelText;
  _slider = parts.slider;
}

void PlantProgressSliderView::Init(bool active, bool fade, int previousExperience, int currentExperience,
                                   int requiredExperience, int level) {
  _previousExperience = previousExperience;
  _currentExperience = currentExperience;
  _requiredExperience = requiredExperience;
  // The bar starts at the old experience, so 10 of 40 shows 0.25 during the fade-in; without a
  // requirement it shows full.
  _slider->SetValue(requiredExperience > 0
                        ? static_cast<float>(previousExperience) / static_cast<float>(requiredExperience)
                        : 1.0F);
  _levelText->SetText(std::to_string(level));
  _circleImage->SetColor(_progressColor);
  // The listening from an earlier Init is dropped so that one fade is not handled twice, and the
  // new one is in place before the fade starts.
  fadeListening_.Unsubscribe();
  fadeListening_ =
      _canvasGroupFade->OnCompleted().Subscribe([this](bool fadedIn) { OnFadeCompleted(fadedIn); });
  ShowFadeIn(active, fade);
}

void PlantProgressSliderView::OnFadeCompleted(bool fadedIn) {
  if (fadedIn) {
    Animate();
  } else {
    onAnimationCompleted_.InvokeLoggingErrors();
  }
}

void PlantProgressSliderView::Animate() {
  // A divisor of 1 avoids dividing by zero when there is no requirement.
  const float required = _requiredExperience > 0 ? static_cast<float>(_requiredExperience) : 1.0F;
  _sliderSequence.Kill();
  _sliderSequence =
      engine::Tweens::Float(this, static_cast<float>(_previousExperience),
                            static_cast<float>(_currentExperience), _sliderAnimationDuration,
                            [this, required](float value) { _slider->SetValue(value / required); })
          .SetDelay(_sliderAnimationDelay)
          .OnComplete([this] {
            _circleImage->SetColor(_currentExperience < _requiredExperience ? _progressColor
                                                                            : _progressFullColor);
            // The wait is stored in the same tween member as the slide, so the Kill in OnDisable
            // stops whichever of the two is running.
            _sliderSequence = engine::Tweens::DelayedCall(this, _canvasAnimationDelay, [this] {
                                _canvasGroupFade->Fade(false);
                              }).SetTimeBase(engine::TimeBase::Real);
          });
}

void PlantProgressSliderView::OnDisable() {
  _sliderSequence.Kill();
}

}  // namespace plant
