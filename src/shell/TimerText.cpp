// Countdown texts by size of the remaining time.
#include "shell/TimerText.h"

#include "engine/Localization.h"
#include "lang/Format.h"

namespace {

constexpr std::int32_t kDay = 86400;
constexpr std::int32_t kHour = 3600;

}  // namespace

void TimerText::UpdateTimer(std::int32_t totalSeconds) {
  SetCustomText(Format(timerType_, totalSeconds));
}

// The text stays until the next UpdateTimer or SetCustomText replaces it; the timer type is left
// alone.
void TimerText::SetCustomText(std::string text) {
  if (engine::Text* label = timerText_.Get()) {
    label->SetText(std::move(text));
  }
}

std::string TimerText::Format(TimerType type, std::int32_t totalSeconds) {
  const std::int32_t days = totalSeconds / kDay;
  // The remainder is taken before the division, so each part counts only what the larger unit
  // leaves: 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds.
  const std::int32_t hours = totalSeconds % kDay / kHour;
  const std::int32_t minutes = totalSeconds % kHour / 60;
  const std::int32_t seconds = totalSeconds % 60;
  switch (type) {
    case TimerType::Numeric:
      if (totalSeconds >= kDay) {
        return lang::Format("{0:00}:{1:00}:{2:00}:{3:00}", days, hours, minutes, seconds);
      }
      return lang::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
    case TimerType::Text:
      // The limits are inclusive: exactly 86400 reads as 1 day 0 hours, and 3600 as 1 hour 0
      // minutes.
      if (totalSeconds >= kDay) {
        return engine::Localization::Format("timer_d_h", days, hours);
      }
      if (totalSeconds >= kHour) {
        return engine::Localization::Format("timer_h_m", hours, minutes);
      }
      return engine::Localization::Format("timer_m_s", minutes, seconds);
  }
  // Reached only by a type value outside the two enumerators.
  return {};
}
