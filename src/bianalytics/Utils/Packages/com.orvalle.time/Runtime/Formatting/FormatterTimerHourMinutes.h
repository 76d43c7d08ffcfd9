// A timer of total hours and minutes, or total minutes when there is no hour to show.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/ITimeFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimeSpanValueFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimerValues.h"

namespace Orvalle::TimeService {

class FormatterTimerHourMinutes final : public ITimeFormatter {
 public:
  explicit FormatterTimerHourMinutes(std::shared_ptr<IProviderTextTime> providerTextTime)
      : _textValueTimeSpan(std::move(providerTextTime)) {}

  // The tests use the span's components: 1 day, 0 hours and 30 minutes has no hour component and shows its
  // 1470 total minutes.
  std::string FormatTime(lang::TimeSpan timeSpan) override {
    if (timeSpan.Hours() > 0) {
      return JoinTimerValues(GetTextValue(timeSpan, KeyTimeMeasures::Hours, true),
                             {GetTextValue(timeSpan, KeyTimeMeasures::Minutes, false)});
    }
    return GetTextValue(timeSpan, KeyTimeMeasures::Minutes, true).ToString();
  }

 private:
  TextValueTime GetTextValue(lang::TimeSpan timeSpan, KeyTimeMeasures keyTimeMeasures, bool isTotal) {
    return _textValueTimeSpan.GetTextValueTime(timeSpan, keyTimeMeasures, isTotal);
  }

  TimeSpanValueFormatter _textValueTimeSpan;
};

}  // namespace Orvalle::TimeService
