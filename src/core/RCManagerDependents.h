// What remote configuration calls in the analytics and advertising code above it. Each owner fills its entry
// at start-up; until then the calls do nothing.
#pragma once

#include <functional>
#include <string_view>

struct RCManagerDependents {
  // Re-reads the analytics allow and block lists.
  std::function<void()> UpdateFilters;
  // Sends an analytics event with one integer parameter.
  std::function<void(std::string_view event, std::string_view parameter, int value)> SendEvent;
  // Reports a new A/B segment.
  std::function<void(std::string_view segment)> LogAbSegmentEvent;
  // Reports one "under_ab" key: its live text and the pinned values of its snapshot.
  std::function<void(std::string_view key, std::string_view value, std::string_view cachedString,
                     float cachedFloat, int cachedInt)>
      LogUndedAB;
  // Starts the advertising managers after an activation; they start once per run however often it runs.
  std::function<void()> InitDependentManagers;

  RCManagerDependents();
  // The entries of this run; a new run starts with the defaults. Valid until the process resets.
  static RCManagerDependents& Current();
};
