// What analytics reads of the scenes, packs, cross-promotion and mediation code above it. The program's
// wiring installs the real sources; until then the defaults below answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Seam.h"
#include "services/MaxSdkTypes.h"

class AnalyticsSources : public engine::Seam<AnalyticsSources> {
 public:
  static constexpr std::string_view kSeamName = "AnalyticsSources";

  virtual ~AnalyticsSources() = default;

  // Seconds since the current scene was loaded.
  virtual float SecondsSinceSceneLoad();
  // The local level id of a 0-based global level, nothing past the last pack; by default nothing.
  virtual std::optional<std::string> LocalLevelId(int /*globalLevelIndex*/) { return std::nullopt; }
  // The pack's last available global level number; by default 0.
  virtual int LastAvailableGlobalLevelNumberOfPack(std::string_view /*packId*/) { return 0; }
  // How often the cross-promotion banner was shown at the placement; by default 0.
  virtual int BannerShowedTimes(std::string_view /*placement*/, std::string_view /*banner*/) { return 0; }
  // The id of this application run ("session_uuid" of the feature events); by default empty.
  virtual std::string GameSessionID() { return {}; }
  // The mediation client's configuration, or nullptr before it has started (the default).
  virtual const services::MaxSdkConfiguration* MediationConfiguration() { return nullptr; }
};
