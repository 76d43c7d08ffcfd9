// The record versions of the events whose payload shape has changed.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Orvalle::BiAnalytics {

class BiEventVersionMapper {
 public:
  static const std::map<std::string, std::int32_t>& VersionMap();
  // Whether the name is in the table, and its version.
  static bool TryGetValue(const std::string& eventName, std::int32_t& version);
};

}  // namespace Orvalle::BiAnalytics
