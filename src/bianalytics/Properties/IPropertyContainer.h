// A named part of a BI event record, aggregated from its properties.
#pragma once

#include <string>

#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

class IPropertyContainer {
 public:
  virtual ~IPropertyContainer() = default;
  virtual const std::string& Key() const = 0;
  virtual const BiDictionary& Aggregate() = 0;
};

}  // namespace Orvalle::BiAnalytics
