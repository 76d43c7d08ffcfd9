// The stored per-type moving average of the eCPM that the ad-unit choice aims at.
#include "Ads/ECPMMovingAverage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Settings.h"
#include "lang/Format.h"

namespace {

// Keeps one smoothed eCPM figure per ad type in the settings and scales it by how many ads of that
// type the session has shown. UpdateECPMSMA divides the session factor out of new revenue before
// averaging, and the two expected-value getters multiply a factor back in, so the stored figure
// does not depend on the position in a session. The key's spelling must stay as it is, or averages
// already saved are no longer found.
std::string StorageKey(AdConfig::AdType adType) {
  return lang::Format("NormilizedECPMSMA_{0}", EnumName(adType));
}

}  // namespace

float ECPMMovingAverage::GetNormilizedECPMSMA(AdConfig::AdType adType) {
  return engine::Settings::Current().GetFloat(StorageKey(adType), 0.0f);
}

float ECPMMovingAverage::GetECPMSMANormalizationFactorForIndex(AdConfig::AdType adType, int showIndex) {
  const int n = RCManager::GetInt(RCManager::GetMediationSMAModifierIndexKey(EnumName(adType)), 0);
  if (n <= 0) {
    return 1.0f;
  }
  const float p = RCManager::GetFloat(RCManager::GetMediationSMAModifierPercentKey(EnumName(adType)));
  const float x = std::clamp(static_cast<float>(showIndex) / static_cast<float>(n), 0.0f, 1.0f);
  // With n = 10 and p = 0.5, index 4 gives x = 0.4 and a factor of 0.8; from index 10 on it stays
  // 0.5.
  return 1.0f + (p - 1.0f) * x;
}

float ECPMMovingAverage::GetActualECPMSMA(AdConfig::AdType adType, int sessionShows) {
  return GetNormilizedECPMSMA(adType) * GetECPMSMANormalizationFactorForIndex(adType, sessionShows);
}

float ECPMMovingAverage::GetPrevECPMSMA(AdConfig::AdType adType, int sessionShows) {
  // With no shows yet the index is -1, which the clamp raises to 0, so the factor is 1.
  return GetNormilizedECPMSMA(adType) * GetECPMSMANormalizationFactorForIndex(adType, sessionShows - 1);
}

void ECPMMovingAverage::UpdateECPMSMA(AdConfig::AdType adType, double revenue, int sessionShows) {
  // One impression's revenue times 1000 is its eCPM: 0.002 becomes 2.
  const double r = std::max(0.0, revenue) * 1000;
  const float s = GetNormilizedECPMSMA(adType);
  double average = r;
  if (s > std::numeric_limits<float>::denorm_min()) {
    const double l = RCManager::GetFloat(RCManager::MEDIATION_AVG_SMA_LENGTH);
    const double f = GetECPMSMANormalizationFactorForIndex(adType, sessionShows);
    // The old average weighs l and the normalised sample weighs 1: s = 4, l = 3, r = 4 and f = 0.5
    // give (8 + 12) / 4 = 5.
    average = (r / f + s * l) / (l + 1);
  }
  const auto stored = static_cast<float>(average);
  // A zero modifier or a broken length would make the average infinite for good: it is never reset.
  if (!std::isfinite(stored)) {
    Debugging::Console::LogError(
        "The eCPM average of " + std::string(EnumName(adType)) +
        " would not be a finite number; the stored one is kept. Check the remote keys "
        "mediation_avg_sma_length and mediation_sma_*_modifier_percent");
    return;
  }
  engine::Settings::Current().SetFloat(StorageKey(adType), stored);
}
