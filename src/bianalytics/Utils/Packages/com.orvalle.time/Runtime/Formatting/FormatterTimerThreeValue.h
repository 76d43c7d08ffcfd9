// A timer of three values: total days, hours and minutes, else total hours, minutes and seconds.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/ITimeFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimeSpanValueFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimerValues.h"

namespace Orvalle::TimeService {

// Chooses three neighbouring measures by whether the span has a whole day, renders each through
// the value formatter and joins them with JoinTimerValues. A span of 1 day, 2 hours, 5 minutes and
// 9 seconds uses days, hours and minutes, leaving the seconds out.
class FormatterTimerThreeValue final : public ITimeFormatter {
 public:
  explicit FormatterTimerThreeValue(std::shared_ptr<IProviderTextTime> providerTextTime)
      : _textValueTimeSpan(std::move(providerTextTime)) {}

  std::string FormatTime(lang::TimeSpan timeSpan) override {
    if (timeSpan.Days() > 0) {
      return FormattedValues(timeSpan, KeyTimeMeasures::Days, KeyTimeMeasures::Hours,
                             KeyTimeMeasures::Minutes);
    }
    // Also taken by zero and negative spans, whose day component is not above 0.
    return FormattedValues(timeSpan, KeyTimeMeasures::Hours, KeyTimeMeasures::Minutes,
                           KeyTimeMeasures::Seconds);
  }

 private:
  // Only the first value is a total, since no larger measure stands before it; the other two are
  // components, the remainder within the measure before them.
  std::string FormattedValues(lang::TimeSpan timeSpan, KeyTimeMeasures first, KeyTimeMeasures second,
                              KeyTimeMeasures third) {
    return JoinTimerValues(_textValueTimeSpan.GetTextValueTime(timeSpan, first, true),
                           {_textValueTimeSpan.GetTextValueTime(timeSpan, second, false),
                            _textValueTimeSpan.GetTextValueTime(timeSpan, third, false)});
  }

  TimeSpanValueFormatter _textValueTimeSpan;
};

}  // namespace Orvalle::TimeService
