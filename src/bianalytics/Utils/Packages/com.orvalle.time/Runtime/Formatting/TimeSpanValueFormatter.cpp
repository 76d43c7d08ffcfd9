// The values of a span by measure, counted on its ticks so that totals truncate exactly.
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimeSpanValueFormatter.h"

#include <stdexcept>
#include <utility>

namespace Orvalle::TimeService {

// Turns a span, a measure and a total-or-component choice into a number with its unit text. The
// number comes from the static GetValueFromSpan, which needs no provider; the text comes from the
// provider, and a null provider is accepted and leaves the text empty.
TimeSpanValueFormatter::TimeSpanValueFormatter(std::shared_ptr<IProviderTextTime> providerTextTime)
    : _providerTextTime(std::move(providerTextTime)) {}

TextValueTime TimeSpanValueFormatter::GetTextValueTime(lang::TimeSpan timeSpan,
                                                       KeyTimeMeasures keyTimeMeasures, bool totalValue) {
  return TextValueTime{GetValueFromSpan(timeSpan, keyTimeMeasures, totalValue),
                       _providerTextTime ? _providerTextTime->TextMeasure(keyTimeMeasures) : std::string(),
                       keyTimeMeasures};
}

int TimeSpanValueFormatter::GetValueFromSpan(lang::TimeSpan timeSpan, KeyTimeMeasures keyTimeMeasures,
                                             bool totalValue) {
  const std::int64_t ticks = timeSpan.Ticks();
  switch (keyTimeMeasures) {
    case KeyTimeMeasures::Days:
      // Dividing the integer ticks drops the fraction: 36 hours is a total of 1 day.
      return totalValue ? static_cast<int>(ticks / lang::TimeSpan::TicksPerDay) : timeSpan.Days();
    case KeyTimeMeasures::Hours:
      // For 1 day and 2 hours the total is 26, the component 2.
      return totalValue ? static_cast<int>(ticks / lang::TimeSpan::TicksPerHour) : timeSpan.Hours();
    case KeyTimeMeasures::Minutes:
      return totalValue ? static_cast<int>(ticks / lang::TimeSpan::TicksPerMinute) : timeSpan.Minutes();
    case KeyTimeMeasures::Seconds:
      return totalValue ? static_cast<int>(ticks / lang::TimeSpan::TicksPerSecond) : timeSpan.Seconds();
  }
  // Reached only by a key cast from a number outside the enumerators.
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'keyTimeMeasures')");
}

}  // namespace Orvalle::TimeService
