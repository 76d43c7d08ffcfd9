// One configured measure of a span, as its component or its total.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/ITimeFormatter.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/TimeSpanValueFormatter.h"

namespace Orvalle::TimeService {

// Passes each span to the value formatter with the measure and the component-or-total choice fixed
// at construction, and returns the result as text. The span itself never changes which measure is
// shown.
class FormatterOneValueType final : public ITimeFormatter {
 public:
  FormatterOneValueType(std::shared_ptr<IProviderTextTime> providerTextTime, KeyTimeMeasures measures,
                        bool isTotal)
      : _textValueTimeSpan(providerTextTime),
        _providerTextTime(std::move(providerTextTime)),
        _measures(measures),
        _isTotal(isTotal) {}

  std::string FormatTime(lang::TimeSpan timeSpan) override {
    return _textValueTimeSpan.GetTextValueTime(timeSpan, _measures, _isTotal).ToString();
  }

 private:
  // Must stay declared before _providerTextTime: members are initialised in this order, and the
  // constructor copies the provider here before moving it into the next one.
  TimeSpanValueFormatter _textValueTimeSpan;
  std::shared_ptr<IProviderTextTime> _providerTextTime;
  KeyTimeMeasures _measures;
  bool _isTotal;
};

}  // namespace Orvalle::TimeService
