// What the safe area reads of the ad banner, which the advertising code above the shell shows. Until the
// program's wiring installs it, the ads manager counts as not initialised, so no banner space applies.
#pragma once

#include <string_view>

#include "engine/Seam.h"

class AdBanner : public engine::Seam<AdBanner> {
 public:
  static constexpr std::string_view kSeamName = "AdBanner";

  // What the ads manager says of the banner.
  struct BannerState {
    bool initialized = false;  // the ads manager has initialised
    bool shown = false;        // a banner is shown
    float height = 50;         // density-independent points: 90 on tablets, 50 otherwise
  };

  virtual ~AdBanner() = default;

  virtual BannerState State() { return {}; }
};
