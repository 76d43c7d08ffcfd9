// The stored per-type moving average of the eCPM that the ad-unit choice aims at, normalised for ads late in
// a session earning less. The ads manager passes its count of this session's shows of the type.
#pragma once

#include "Ads/AdConfig.h"

class ECPMMovingAverage {
 public:
  // The stored normalised average S of the type; 0 before the first revenue.
  static float GetNormilizedECPMSMA(AdConfig::AdType adType);
  // The session modifier f: 1 at the session's first show, falling linearly to the type's remote percent at
  // its remote show index, then staying there; 1 when the index is not positive.
  static float GetECPMSMANormalizationFactorForIndex(AdConfig::AdType adType, int showIndex);
  // S × f(shows so far): the expected eCPM of the next ad of the type.
  static float GetActualECPMSMA(AdConfig::AdType adType, int sessionShows);
  // S × f(shows so far − 1): the expected eCPM that applied to the ad just shown.
  static float GetPrevECPMSMA(AdConfig::AdType adType, int sessionShows);
  // Folds one impression's revenue (US dollars, negative counted as 0) into S; the first revenue is taken
  // whole. A result that is not a finite number is logged and not stored.
  static void UpdateECPMSMA(AdConfig::AdType adType, double revenue, int sessionShows);
};
