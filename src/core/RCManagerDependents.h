// What remote configuration calls in the analytics and advertising code above it. The program's wiring
// installs the real calls; until then they do nothing.
#pragma once

#include <string_view>

#include "engine/Seam.h"

class RCManagerDependents : public engine::Seam<RCManagerDependents> {
 public:
  static constexpr std::string_view kSeamName = "RCManagerDependents";

  virtual ~RCManagerDependents() = default;

  // Re-reads the analytics allow and block lists.
  virtual void UpdateFilters() {}
  // Sends an analytics event with one integer parameter.
  virtual void SendEvent(std::string_view /*event*/, std::string_view /*parameter*/, int /*value*/) {}
  // Reports a new A/B segment.
  virtual void LogAbSegmentEvent(std::string_view /*segment*/) {}
  // Reports one "under_ab" key: its live text and the pinned values of its snapshot.
  virtual void LogUndedAB(std::string_view /*key*/, std::string_view /*value*/,
                          std::string_view /*cachedString*/, float /*cachedFloat*/, int /*cachedInt*/) {}
  // Starts the advertising managers after an activation; they start once per run however often it runs.
  virtual void InitDependentManagers() {}
};
