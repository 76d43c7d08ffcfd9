// The base of event objects: an empty parameter map made with the object, enabled by default, and
// parameters stored with integers widened to 64 bits and reals to doubles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Analytics/IAnalyticEvent.h"

class AnalyticEventBase : public IAnalyticEvent {
 public:
  const AnalyticParameters& Parameters() const override { return parameters_; }
  bool IsEnabledByDefault() const override { return true; }

 protected:
  // Stores or replaces the entry `key`.
  void AddParam(std::string_view key, std::int32_t value) { parameters_.Set(key, std::int64_t{value}); }
  void AddParam(std::string_view key, std::int64_t value) { parameters_.Set(key, value); }
  void AddParam(std::string_view key, float value) { parameters_.Set(key, static_cast<double>(value)); }
  void AddParam(std::string_view key, double value) { parameters_.Set(key, value); }
  void AddParam(std::string_view key, std::string_view value) { parameters_.Set(key, value); }

 private:
  AnalyticParameters parameters_;
};
