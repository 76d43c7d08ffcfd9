// Reads a media source and a campaign out of a store install referrer: its known keys first, else the first
// target media source whose search text the referrer holds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "attribution/ConversionDataProvider/ConversionDataProviderParams.h"

namespace Orvalle::ConversionDataProvider::Runtime {

struct PlayInstallReferrerConversionData {
  std::optional<std::string> MediaSource;
  std::optional<std::string> Campaign;
};

class PlayInstallReferrerConversionDataParser {
 public:
  static constexpr std::array<std::string_view, 3> MediaSourceKeys = {"utm_source", "utm_medium", "pid"};
  static constexpr std::array<std::string_view, 2> CampaignKeys = {"utm_campaign", "c"};

  PlayInstallReferrerConversionData ParseConversionData(std::string_view installReferrer,
                                                        const TargetMediaSources& targetMediaSources,
                                                        std::string_view validOrganicNaming) const;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
