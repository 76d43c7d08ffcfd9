// Turns the store install referrer into media-source and campaign proposals, once per target media-source
// table a run sees.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "attribution/ConversionDataProvider/ConversionDataSetter.h"
#include "attribution/ConversionDataProvider/PlayInstallReferrerConversionDataParser.h"

namespace Orvalle::ConversionDataProvider::Runtime {

class ConversionHandlerPlayInstall {
 public:
  static constexpr std::string_view OwnerId = "install_referrer";

  ConversionHandlerPlayInstall(std::shared_ptr<ConversionDataSetter> setter, Logger logger,
                               MediaSourcesGetter targetMediaSourcesGetter, std::string validOrganicNaming);

  // Keeps the referrer for the next handling.
  void CachePlayInstallReferrer(std::string referrer);
  // Main thread: handles the kept referrer unless this target table was handled already.
  void HandleInstallReferrerAsync();

  // 17, then × 31 plus each search text's and name's hash, in table order, wrapping in 32 bits.
  static int32_t MediaSourcesHash(const TargetMediaSources& table);

 private:
  void OnInstallReferrerDataReceived(const std::optional<std::string>& referrer);
  void Log(std::string_view message) const;

  std::shared_ptr<ConversionDataSetter> setter_;
  Logger logger_;
  PlayInstallReferrerConversionDataParser parser_;
  MediaSourcesGetter targetMediaSourcesGetter_;
  std::string validOrganicNaming_;
  std::optional<TargetMediaSources> _cachedTargetMediaSources;
  int32_t _previousMediaSourcesHash = 0;
  std::optional<std::string> _cachedReferrer;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
