// One value of a span in one measure, with its unit text.
#pragma once

#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/KeyTimeMeasures.h"

namespace Orvalle::TimeService {

struct TextValueTime {
  int Value = 0;
  std::string TimeSuffix;
  TimeService::KeyTimeMeasures KeyTimeMeasures = TimeService::KeyTimeMeasures::Days;

  // The value in decimal followed by its unit text.
  std::string ToString() const { return std::to_string(Value) + TimeSuffix; }
};

}  // namespace Orvalle::TimeService
