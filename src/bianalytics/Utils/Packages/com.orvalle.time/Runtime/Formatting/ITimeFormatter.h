// Writes a time span as a short display text.
#pragma once

#include <string>

#include "lang/TimeSpan.h"

namespace Orvalle::TimeService {

class ITimeFormatter {
 public:
  virtual ~ITimeFormatter() = default;
  virtual std::string FormatTime(lang::TimeSpan timeSpan) = 0;
};

}  // namespace Orvalle::TimeService
