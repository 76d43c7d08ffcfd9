// Writes a countdown into a text label, as digits or through the localized timer formats.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class TimerText : public engine::Component {
 public:
  enum class TimerType { Numeric = 0, Text = 1 };

  engine::Text* TimerLabel() const { return timerText_.Get(); }
  void SetTimerLabel(engine::Text* label) { timerText_ = label; }
  TimerType GetTimerType() const { return timerType_; }
  void SetTimerType(TimerType type) { timerType_ = type; }  // = Text

  // Days, hours, minutes and seconds of `totalSeconds`: Numeric writes "dd:hh:mm:ss" from a day on, else
  // "hh:mm:ss"; Text fills "timer_d_h" (days, hours), "timer_h_m" (hours, minutes) or "timer_m_s" (minutes,
  // seconds) by the same limits. Without a label nothing is written.
  void UpdateTimer(std::int32_t totalSeconds);
  // Writes `text` instead of a countdown (a finished race, for instance).
  void SetCustomText(std::string text);

  // What UpdateTimer writes for these seconds under that type.
  static std::string Format(TimerType type, std::int32_t totalSeconds);

 private:
  engine::Handle<engine::Text> timerText_;
  TimerType timerType_ = TimerType::Text;
};
