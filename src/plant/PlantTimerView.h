// A countdown with its bar, inside the waiting view and the collapsed widget.
#pragma once

#include "engine/Handle.h"
#include "engine/Image.h"
#include "shell/TimerText.h"

namespace plant {

class PlantTimerView : public engine::Component {
 public:
  void SetUp(engine::Image& timerBarImage, TimerText& timerText) {
    _timerBarImage = &timerBarImage;
    _timerText = &timerText;
  }
  void SetTimerText(int seconds) { _timerText->UpdateTimer(seconds); }
  void SetTimerImageFillAmount(float amount) { _timerBarImage->SetFillAmount(amount); }
  const engine::Image& TimerBarImage() const { return *_timerBarImage; }

 private:
  engine::Handle<engine::Image> _timerBarImage;
  engine::Handle<TimerText> _timerText;
};

}  // namespace plant
