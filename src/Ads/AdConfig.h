// The remote ad configuration: the mediation ad units with their price floors, the minimum time between
// interstitials per placement, and the choice of the unit that fits an expected eCPM.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "AdType/AdType.h"
#include "engine/JsonFields.h"

class AdConfig {
 public:
  using AdType = ::AdType;

  struct AdUnitCeiling {
    std::string adUnit;  // the mediation client's ad unit identifier
    AdType adType = AdType::INTERSTITIAL;
    float eCPMFloor = 0;  // US dollars per thousand impressions

    static constexpr auto Fields() {
      return std::tuple{engine::Field("adUnit", &AdUnitCeiling::adUnit),
                        engine::Field("adType", &AdUnitCeiling::adType),
                        engine::Field("eCPMFloor", &AdUnitCeiling::eCPMFloor)};
    }
  };

  struct PlacementRule {
    std::string placement;  // "default" applies to placements without a rule of their own
    float interval = 0;     // seconds

    static constexpr auto Fields() {
      return std::tuple{engine::Field("placement", &PlacementRule::placement),
                        engine::Field("interval", &PlacementRule::interval)};
    }
  };

  AdConfig() = default;
  explicit AdConfig(std::vector<AdUnitCeiling> units) : adUnitCeilings(std::move(units)) {}

  // The configuration in `text`; an empty or malformed text is logged and gives no units and no rules.
  static AdConfig FromJsonText(std::string_view text);

  // The unit to request for `adType` at the expected `eCPM`: the highest floor that eCPM reaches, else the
  // highest floor; with no average yet (eCPM not above 0) only a zero-floor unit. Empty when none fits.
  std::optional<std::string> GetAdUnit(AdType adType, float eCPM) const;
  // The placement's interval, else the "default" rule's, else 0; names compare exactly.
  float GetShowInterval(std::string_view placement) const;

  std::vector<AdUnitCeiling> adUnitCeilings;
  std::vector<PlacementRule> placementRules;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("adUnitCeilings", &AdConfig::adUnitCeilings),
                      engine::Field("placementRules", &AdConfig::placementRules)};
  }
};
