// Stand-in for the game engine's own analytics service: named custom events with a map of values.
#pragma once

#include <string_view>
#include <vector>

#include "services/ServiceCallLog.h"

namespace services {

class EngineAnalytics {
 public:
  // "CustomEvent": the argument "event" holds the name, the entries follow in order.
  static void CustomEvent(std::string_view name, const std::vector<CallArgument>& entries);
};

}  // namespace services
