// The device's offset from UTC.
#pragma once

#include "lang/TimeSpan.h"

namespace Orvalle::TimeService {

class IServiceTime {
 public:
  virtual ~IServiceTime() = default;
  virtual lang::TimeSpan GetUtcOffset() = 0;
};

}  // namespace Orvalle::TimeService
