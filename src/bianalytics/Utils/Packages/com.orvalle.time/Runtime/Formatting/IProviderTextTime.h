// The host's unit texts of the measures, so that they can be localised.
#pragma once

#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/KeyTimeMeasures.h"

namespace Orvalle::TimeService {

class IProviderTextTime {
 public:
  virtual ~IProviderTextTime() = default;
  virtual std::string TextMeasure(KeyTimeMeasures keyTimeMeasures) = 0;
};

}  // namespace Orvalle::TimeService
