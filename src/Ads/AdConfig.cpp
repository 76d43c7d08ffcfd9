// The remote ad configuration.
#include "Ads/AdConfig.h"

#include <algorithm>
#include <limits>

#include "core/Console.h"

namespace {

// The smallest positive single: an average or floor at most this is "none yet" or zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace

// Logs and returns an empty configuration for both an empty text and an unreadable one, so callers
// need no error path.
AdConfig AdConfig::FromJsonText(std::string_view text) {
  AdConfig config;
  if (text.empty()) {
    Debugging::Console::LogWarning("The ad configuration is empty; no ad units and no placement rules");
    return config;
  }
  if (!engine::FromJsonText(text, config)) {
    Debugging::Console::LogError("The ad configuration cannot be read; no ad units and no placement rules");
    // A fresh object goes back, so nothing that a failed read had already put into config gets
    // out.
    return AdConfig();
  }
  return config;
}

std::optional<std::string> AdConfig::GetAdUnit(AdType adType, float eCPM) const {
  std::vector<const AdUnitCeiling*> units;
  for (const AdUnitCeiling& unit : adUnitCeilings) {
    if (unit.adType == adType) {
      units.push_back(&unit);
    }
  }
  // Highest floor first; the stable sort leaves equal floors in configuration order, so the one
  // listed first wins.
  std::stable_sort(units.begin(), units.end(), [](const AdUnitCeiling* a, const AdUnitCeiling* b) {
    return a->eCPMFloor > b->eCPMFloor;
  });
  // With floors 10, 5 and 0, an eCPM of 7 picks the 5 unit, while 0 is raised to kEpsilon and
  // reaches only the 0 unit.
  const float reach = eCPM <= kEpsilon ? kEpsilon : eCPM;
  for (const AdUnitCeiling* unit : units) {
    if (unit->eCPMFloor <= reach) {
      return unit->adUnit;
    }
  }
  if (eCPM <= kEpsilon || units.empty()) {
    return std::nullopt;
  }
  // A known eCPM below all floors still gets a unit: 3 against floors 10 and 5 gives the 10 unit.
  return units.front()->adUnit;
}

float AdConfig::GetShowInterval(std::string_view placement) const {
  const PlacementRule* fallback = nullptr;
  for (const PlacementRule& rule : placementRules) {
    if (rule.placement == placement) {
      return rule.interval;
    }
    // Only the first "default" rule is remembered, and the loop goes on because an exact match
    // further down takes precedence.
    if (fallback == nullptr && rule.placement == "default") {
      fallback = &rule;
    }
  }
  return fallback != nullptr ? fallback->interval : 0.0f;
}
