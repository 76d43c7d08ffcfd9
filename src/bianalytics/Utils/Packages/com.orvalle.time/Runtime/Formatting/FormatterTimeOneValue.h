// The largest measure of a span that is not zero: days, else hours, else minutes, else seconds.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/ITimeFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimeSpanValueFormatter.h"

namespace Orvalle::TimeService {

// Picks a measure from the span's components, then has the value formatter render that measure
// alone, as a component or a total by the flag set at construction. Smaller measures are not shown
// separately.
class FormatterTimeOneValue final : public ITimeFormatter {
 public:
  FormatterTimeOneValue(std::shared_ptr<IProviderTextTime> providerTextTime, bool totalTimeValue)
      : _textValueTimeSpan(std::move(providerTextTime)), _totalTimeValue(totalTimeValue) {}

  std::string FormatTime(lang::TimeSpan timeSpan) override {
    KeyTimeMeasures measure = KeyTimeMeasures::Seconds;
    // Tested from the largest down, so 26 hours, which is 1 day and 2 hours, is shown in days. A
    // zero or negative span passes no test and stays in seconds.
    if (timeSpan.Days() > 0) {
      measure = KeyTimeMeasures::Days;
    } else if (timeSpan.Hours() > 0) {
      measure = KeyTimeMeasures::Hours;
    } else if (timeSpan.Minutes() > 0) {
      measure = KeyTimeMeasures::Minutes;
    }
    return _textValueTimeSpan.GetTextValueTime(timeSpan, measure, _totalTimeValue).ToString();
  }

 private:
  TimeSpanValueFormatter _textValueTimeSpan;
  bool _totalTimeValue;
};

}  // namespace Orvalle::TimeService
