// The ads manager's statics of the run, shared by the files of its parts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "AdType/AdType.h"
#include "Ads/AdConfig.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class AdsManager;

struct AdsManagerState {
  engine::Handle<AdsManager> instance;
  bool initialized = false;
  bool isBannerShowed = false;
  std::optional<std::string> requestedInterstitialAdUnit;
  std::optional<std::string> requestedRewardedAdUnit;
  std::optional<std::string> requestedBannerAdUnit;
  std::optional<std::string> requestedMRECAdUnit;
  engine::Event<> onAdStarted;
  engine::Event<> onAdFinished;
  std::map<AdType, int> inSessionShowIndexes{
      {AdType::INTERSTITIAL, 0}, {AdType::BANNER, 0}, {AdType::REWARDED_VIDEO, 0}, {AdType::MREC, 0}};
  bool firstAdShowed = false;
  float timeFromShowCounter = 0;
  float timeFromSessionStart = 0;
  int retryInterstitialAttempt = 0;
  int retryRewardedAdAttempt = 0;
  std::optional<AdConfig> adConfig;
  // An activation that came before the manager existed.
  std::optional<std::pair<std::optional<bool>, std::string>> pendingInit;

  static AdsManagerState& Current();
};
