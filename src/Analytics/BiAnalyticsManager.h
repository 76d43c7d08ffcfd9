// The facade toward the business-intelligence client. The client is not part of this system, so every
// operation does nothing; the sink still calls it with the arguments its contract names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Analytics/AnalyticParameters.h"

namespace engine {
class Component;
}

class BiAnalyticsManager {
 public:
  // Named texts that go with an ad report ("ad_country_code", "network_name", ...).
  using AdditionalInfo = std::map<std::string, std::string>;

  static void InitializeWhenReady(engine::Component& /*runner*/) {}
  static void InitializeIfNeeded() {}
  static void SendAdAvailability(std::string_view /*adType*/, std::string_view /*placement*/,
                                 std::string_view /*state*/) {}
  static void SendEvent(std::string_view /*name*/, const AnalyticParameters& /*parameters*/) {}
  static void SendLevelCompleted(const AnalyticParameters& /*parameters*/) {}
  static void SendScreenChanged(bool /*manual*/, std::string_view /*screenFrom*/,
                                std::string_view /*screenTo*/) {}
  static void SendAdAvailable(std::string_view /*adType*/, std::string_view /*placement*/,
                              std::string_view /*status*/) {}
  static void SendAdLoaded(std::string_view /*adType*/, std::string_view /*status*/, double /*revenue*/,
                           const AdditionalInfo& /*info*/) {}
  static void SendAdStarted(std::string_view /*adType*/, std::string_view /*placement*/,
                            std::string_view /*status*/, const AdditionalInfo& /*info*/) {}
  static void SendAdFinished(std::string_view /*adType*/, std::string_view /*placement*/, double /*revenue*/,
                             const AdditionalInfo& /*info*/) {}
  static void SendAdFreezed(std::string_view /*adType*/, std::string_view /*placement*/,
                            bool /*rewardReceived*/) {}
  static void SendCurrencyIncome(std::string_view /*sourceType*/, std::string_view /*sourceName*/,
                                 std::string_view /*currency*/, std::string_view /*monetizationType*/,
                                 int /*amount*/, int /*valueInCoins*/) {}
  static void SendCurrencyOutcome(std::string_view /*sourceType*/, std::string_view /*sourceName*/,
                                  std::string_view /*currency*/, int /*amount*/, int /*valueInCoins*/) {}
  static void TrackLevelStart(std::string_view /*levelId*/) {}
  static void TrackLevelResume(std::string_view /*levelId*/) {}
  static void TrackLevelPause() {}
  static void TrackLevelLeave() {}
  static void TrackWordFound(std::string_view /*word*/, bool /*initiatedByUser*/) {}
  static void TrackWordWrong() {}
  static void ApplyWordSelectionData(const AnalyticParameters& /*parameters*/) {}
  static void SetAbTestGroup(std::string_view /*group*/) {}
  // Always the empty text.
  static std::string GetEventValidationInfo() { return {}; }
};
