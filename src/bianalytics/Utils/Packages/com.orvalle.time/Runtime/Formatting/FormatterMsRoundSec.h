// Fractional seconds in a composite format template with one placeholder "{0}".
#pragma once

#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/IFormatterMs.h"
#include "lang/Format.h"

namespace Orvalle::TimeService {

class FormatterMsRoundSec final : public IFormatterMs {
 public:
  explicit FormatterMsRoundSec(std::string templateText) : _template(std::move(templateText)) {}

  // The seconds as a single-precision real in the general format, "." as the decimal point.
  std::string Format(std::int64_t milliseconds) override {
    return lang::Format(_template, static_cast<float>(milliseconds) / 1000.0f);
  }

 private:
  std::string _template;
};

}  // namespace Orvalle::TimeService
