// An analytics event as an object: its name, its parameters and whether it is sent without a white-list
// entry; the sink sends it as it would the three values.
#pragma once

#include <string>

#include "Analytics/AnalyticParameters.h"

class IAnalyticEvent {
 public:
  virtual ~IAnalyticEvent() = default;
  virtual std::string Name() const = 0;
  // Valid as long as the event.
  virtual const AnalyticParameters& Parameters() const = 0;
  virtual bool IsEnabledByDefault() const = 0;
};
