// Takes the value of one measure out of a time span, as its component or its truncated total.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/IProviderTextTime.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TextValueTime.h"
#include "lang/TimeSpan.h"

namespace Orvalle::TimeService {

class TimeSpanValueFormatter {
 public:
  explicit TimeSpanValueFormatter(std::shared_ptr<IProviderTextTime> providerTextTime);

  TextValueTime GetTextValueTime(lang::TimeSpan timeSpan, KeyTimeMeasures keyTimeMeasures, bool totalValue);
  // Not total: whole days, hours 0 to 23, minutes and seconds 0 to 59; total: the whole length in the
  // measure, truncated toward zero. std::out_of_range naming "keyTimeMeasures" for another key.
  static int GetValueFromSpan(lang::TimeSpan timeSpan, KeyTimeMeasures keyTimeMeasures, bool totalValue);

 private:
  std::shared_ptr<IProviderTextTime> _providerTextTime;
};

}  // namespace Orvalle::TimeService
