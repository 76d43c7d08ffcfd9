// Whole seconds rounded toward zero to a multiple of a step.
#pragma once

#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/IFormatterMs.h"

namespace Orvalle::TimeService {

class FormatterMsRoundWithValue final : public IFormatterMs {
 public:
  explicit FormatterMsRoundWithValue(int roundValue) : _roundValue(roundValue) {}

  // A step of 0 gives 0.
  std::string Format(std::int64_t milliseconds) override {
    if (_roundValue == 0) {
      return "0";
    }
    const int seconds = static_cast<int>(milliseconds / 1000);
    return std::to_string(seconds / _roundValue * _roundValue);
  }

 private:
  int _roundValue;
};

}  // namespace Orvalle::TimeService
