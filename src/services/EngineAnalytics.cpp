// Stand-in for the game engine's own analytics service: named custom events with a map of values.
#include "services/EngineAnalytics.h"

#include <string>

namespace services {

void EngineAnalytics::CustomEvent(std::string_view name, const std::vector<CallArgument>& entries) {
  std::vector<CallArgument> arguments;
  arguments.reserve(entries.size() + 1);
  arguments.push_back({"event", std::string(name)});
  arguments.insert(arguments.end(), entries.begin(), entries.end());
  ServiceCallLog::Instance().Record("engine_analytics", "CustomEvent", std::move(arguments));
}

}  // namespace services
