// The daily clock: shown at zero, counting from a second later, redrawn each frame until stopped.
#include "game/DailyGameTimer.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/TimeUtils.h"

namespace {

constexpr double kStartDelay = 1.0;

void Write(const engine::Handle<engine::Text>& text, int digit) {
  if (engine::Text* label = text.Get()) {
    label->SetText(std::to_string(digit));
  }
}

}  // namespace

void DailyGameTimer::Setup(const Digits& digits) {
  number1 = digits.number1;
  number2 = digits.number2;
  number3 = digits.number3;
  number4 = digits.number4;
}

void DailyGameTimer::ShowAndStart() {
  CancelInvoke("ShowAndStartInternal");
  _startTime = -1;
  _isStopped = false;
  // Zeroed here, so a level end before the first second does not report the previous game's time.
  SpentTime_ = 0;
  UpdateLevelTimer(0);
  gameObject().SetActive(true);
  Invoke("ShowAndStartInternal", kStartDelay, [this] { ShowAndStartInternal(); });
}

void DailyGameTimer::Hide() {
  gameObject().SetActive(false);
}

void DailyGameTimer::Stop() {
  _isStopped = true;
}

void DailyGameTimer::Update() {
  if (_startTime > 0 && !_isStopped) {
    SpentTime_ = engine::Time::RealtimeSinceStartup() - _startTime;
    UpdateLevelTimer(SpentTime_);
  }
}

void DailyGameTimer::ShowAndStartInternal() {
  _startTime = engine::Time::RealtimeSinceStartup();
}

void DailyGameTimer::UpdateLevelTimer(float seconds) {
  const TimeUtils::TimeHolder time = TimeUtils::ToTimeHolder(seconds);
  Write(number1, time.Minutes / 10);
  Write(number2, time.Minutes % 10);
  Write(number3, time.Seconds / 10);
  Write(number4, time.Seconds % 10);
}
