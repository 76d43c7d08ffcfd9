// What analytics reads of the scenes, packs, cross-promotion and mediation code above it. Each owner fills
// its entry at start-up; until then the defaults below answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/MaxSdkTypes.h"

struct AnalyticsSources {
  // Seconds since the current scene was loaded.
  std::function<float()> SecondsSinceSceneLoad;
  // The local level id of a 0-based global level, nothing past the last pack. Unset until the packs fill
  // it: the played-level lookups then log and find no records.
  std::function<std::optional<std::string>(int globalLevelIndex)> LocalLevelId;
  // The pack's last available global level number; by default 0.
  std::function<int(std::string_view packId)> LastAvailableGlobalLevelNumberOfPack;
  // How often the cross-promotion banner was shown at the placement; by default 0.
  std::function<int(std::string_view placement, std::string_view banner)> BannerShowedTimes;
  // The id of this application run ("session_uuid" of the feature events); by default empty.
  std::function<std::string()> GameSessionID;
  // The mediation client's configuration, or nullptr before it has started (the default).
  std::function<const services::MaxSdkConfiguration*()> MediationConfiguration;

  AnalyticsSources();
  // The entries of this run; a new run starts with the defaults. Valid until the process resets.
  static AnalyticsSources& Current();
};
