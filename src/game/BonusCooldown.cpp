// The hint button's countdown.
#include "game/BonusCooldown.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/TimeUtils.h"

// Counts game time down to a fixed end and shows it on a label and a fill image, either of which
// may be missing. StartCooldown stores the end time, Update redraws from it on each frame, and
// Stop runs the completion action and hides the object.
void BonusCooldown::Setup(engine::Text* label, engine::Image* fill) {
  text = label;
  image = fill;
}

void BonusCooldown::StartCooldown(int32_t seconds, std::function<void()> onComplete) {
  _cooldownTime = seconds;
  _onCompleteAction = std::move(onComplete);
  if (image) {
    image->SetFillAmount(1);
  }
  if (text) {
    text->SetText(TimeUtils::ToSecondsString(static_cast<float>(seconds)));
  }
  gameObject().SetActive(true);
  _endTime = engine::Time::GameTimeAsDouble() + seconds;
  _started = true;
}

void BonusCooldown::Update() {
  if (!_started) {
    return;
  }
  const double remaining = _endTime - engine::Time::GameTimeAsDouble();
  if (text) {
    text->SetText(TimeUtils::ToSecondsString(static_cast<float>(remaining)));
  }
  // A cooldown of 0 s has no share to show; it ends on this frame.
  if (image && _cooldownTime > 0) {
    // The share left: 4 s into a 10 s cooldown, 6 / 10 gives 0.6.
    image->SetFillAmount(static_cast<float>(remaining / _cooldownTime));
  }
  if (remaining <= 0) {
    Stop();
  }
}

void BonusCooldown::Stop() {
  _started = false;
  if (_onCompleteAction) {
    _onCompleteAction();
  }
  gameObject().SetActive(false);
}
