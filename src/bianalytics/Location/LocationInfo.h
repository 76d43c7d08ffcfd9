// The country the lookup service names for the device; also the shape of its answer.
#pragma once

#include <string>

namespace Orvalle::BiAnalytics {

struct LocationInfo {
  static constexpr const char* Unknown = "Unknown";

  std::string country = Unknown;

  static LocationInfo GetUnknown() { return {}; }
  // An empty country is a known one: the service named none.
  bool IsUnknown() const { return country == Unknown; }
};

}  // namespace Orvalle::BiAnalytics
