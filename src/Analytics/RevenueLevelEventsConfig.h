// The remote configuration of the revenue level events and the reporter's saved state.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/InvariantText.h"

struct RevenueLevelEventAnalyticsConfig {
  std::optional<std::string> Destination;
  bool TrackPositiveRevenue = true;
  std::optional<std::string> PositiveRevenueEventName;
  bool TrackNegativeRevenue = false;
  std::optional<std::string> NegativeRevenueEventName;
  bool TrackOnAndroid = true;
  bool TrackOnIOS = true;
};

struct RevenueLevelEventConfig {
  std::optional<std::string> Id;
  int LevelStart = 0;
  int LevelsInterval = 0;
  // Absent when the text has no such member or null; a null entry stays as nullopt.
  std::optional<std::vector<std::optional<RevenueLevelEventAnalyticsConfig>>> Analytics;
};

struct RevenueLevelEventsConfig {
  int Version = 0;
  std::optional<std::vector<std::optional<RevenueLevelEventConfig>>> RevenueLevelEvents;
};

// Every text key compares without regard to case.
struct RevenueLevelEventsState {
  template <class V>
  using ByText = std::map<std::string, V, CaseInsensitiveLess>;

  ByText<std::map<int, double>> RevenueByLocale;
  ByText<ByText<int>> LastRangeEndByEventId;
  ByText<int> LastLevelRevenueByLocale;
};
