// A timer of two values: total days and hours, else total hours and minutes, else total minutes and
// seconds.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/ITimeFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimeSpanValueFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimerValues.h"

namespace Orvalle::TimeService {

// Writes a span as its leading measure and the next smaller one, the leading measure being the
// largest of days and hours with a positive component, or else minutes. The leading value is taken
// as a total and the second as a component, so 1 day, 5 hours and 40 minutes gives the values 1
// and 05, and the 40 minutes are dropped.
class FormatterTimerTwoValues final : public ITimeFormatter {
 public:
  explicit FormatterTimerTwoValues(std::shared_ptr<IProviderTextTime> providerTextTime)
      : _textValueTimeSpan(std::move(providerTextTime)) {}

  std::string FormatTime(lang::TimeSpan timeSpan) override {
    if (timeSpan.Days() > 0) {
      return FormattedValues(timeSpan, KeyTimeMeasures::Days, KeyTimeMeasures::Hours);
    }
    if (timeSpan.Hours() > 0) {
      return FormattedValues(timeSpan, KeyTimeMeasures::Hours, KeyTimeMeasures::Minutes);
    }
    // Also taken by a negative span, whose components are not above zero: minus 2 hours gives a
    // total of -120 minutes.
    return FormattedValues(timeSpan, KeyTimeMeasures::Minutes, KeyTimeMeasures::Seconds);
  }

 private:
  std::string FormattedValues(lang::TimeSpan timeSpan, KeyTimeMeasures first, KeyTimeMeasures second) {
    return JoinTimerValues(_textValueTimeSpan.GetTextValueTime(timeSpan, first, true),
                           {_textValueTimeSpan.GetTextValueTime(timeSpan, second, false)});
  }

  TimeSpanValueFormatter _textValueTimeSpan;
};

}  // namespace Orvalle::TimeService
