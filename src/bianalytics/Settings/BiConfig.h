// Every tunable of the BI client: request addresses, session time-out, event names, queue and batch limits.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvalle::BiAnalytics {

// A text or a list that a configuration text sets to null is absent.
struct BiConfig {
  std::optional<std::string> SingleRequestUrl;
  std::optional<std::string> BatchRequestUrl;
  std::int32_t SessionTimeout = 0;
  std::optional<std::string> LocationRequestUrl;
  std::int32_t LocationRequestTimeout = 0;
  std::optional<std::vector<std::string>> EventList = std::vector<std::string>();
  std::optional<std::map<std::string, std::string>> EventMap = std::map<std::string, std::string>();
  std::int32_t EventsStorageTotalSize = 0;
  std::int32_t EventsBucketSize = 0;
  std::int32_t EventsCacheSize = 0;
  std::int32_t BatchSize = 0;
  std::int32_t EventsSendingCountdown = 0;
  std::int32_t EventsSendingCooldown = 0;
  std::int32_t EventsSendingTimeout = 0;

  // The defaults of every member, the addresses built on the server addresses given.
  static BiConfig GetDefault(const std::string& eventsServerAddress, const std::string& lookupServiceAddress);
};

}  // namespace Orvalle::BiAnalytics
