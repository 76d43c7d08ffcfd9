// Whole seconds, truncated toward zero.
#pragma once

#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/IFormatterMs.h"

namespace Orvalle::TimeService {

// Divides as integers, so 1999 gives "1" and -1500 gives "-1"; the quotient is narrowed to int
// before printing.
class FormatterMsBase final : public IFormatterMs {
 public:
  std::string Format(std::int64_t milliseconds) override {
    return std::to_string(static_cast<int>(milliseconds / 1000));
  }
};

}  // namespace Orvalle::TimeService
