// The one road by which every feature reports analytics: the filtered event sink toward Firebase Analytics
// and AppMetrica, user properties, screen hits, the start-up identity and ping, and the typed game, economy
// and ad events built on the sink.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AdType/AdType.h"
#include "Analytics/AnalyticParameters.h"
#include "Analytics/IAnalyticEvent.h"
#include "core/FirebasePart.h"
#include "services/FirebaseAnalytics.h"
#include "services/MaxSdkTypes.h"

class GeneratedLevelAnalyticData;
class PlayedLevelData;

class AndroidIosFirebaseAnalyticsManager : public FirebasePart {
 public:
  // The sink. Drops the event when it is not enabled by default and not on the allow list, or when it is on
  // the block list; otherwise logs it to Firebase (deferred until the dependency check answers) and to
  // AppMetrica as one JSON object. A failure is logged and reported, never thrown.
  static void SendEvent(std::string_view eventName, const AnalyticParameters& parameters = {},
                        bool isEnabledByDefault = true);
  // One event with a single parameter, enabled by default.
  static void SendEvent(std::string_view eventName, std::string_view parameterName, AnalyticValue value);
  // Sends the event object's name and parameters under its own default switch.
  static void SendEvent(const IAnalyticEvent& event);
  // Replaces both filter lists from "analytic_events_black_list" and "analytic_events_white_list"; when
  // either text cannot be read, logs it and keeps both lists as they were.
  static void UpdateFilters();
  // A Firebase user property, set once the dependency check has answered.
  static void SetUserProperty(std::string_view name, std::string_view value);
  // A Firebase event, logged once the dependency check has answered; no filters.
  static void LogEvent(std::string_view name, std::vector<services::FirebaseParameter> parameters);
  // A shown screen or popup: AppMetrica "open_screen", the engine's "screen" event and Firebase's
  // screen-view event (not filtered, not deferred).
  static void SendScreenHit(std::string_view name);
  // The name of the last screen hit; empty before the first.
  static const std::string& LastScreenName();
  // The map as one JSON object: members in order, numbers as numbers, enumeration values as their numbers.
  static std::string ToJson(const AnalyticParameters& parameters);
  // Set by a host that imports initial data, before Initialize; empty means not set.
  static void SetInitialDataVersion(std::string version);
  static void SetImportDataException(std::string exception);

  // Level play; the record's common parameters come first.
  static void LogInputAcceptedWord(const PlayedLevelData& record, int levelTime, std::string_view word);
  static void LogInputMistake(const PlayedLevelData& record, int levelTime, std::string_view word);
  static void LogInputLevelWord(const PlayedLevelData& record, int levelTime, std::string_view word);
  static void LogInputLevelWordWrongPosition(const PlayedLevelData& record, int levelTime,
                                             std::string_view word);
  static void LogLetterBonusUsed(const PlayedLevelData& record, int levelTime);
  static void LogWordBonusUsed(const PlayedLevelData& record, int levelTime);
  static void LogLevelComplete(const AnalyticParameters& parameters);
  // "level_generated" with the language, the given previous board sides and the seconds since scene load.
  static void LogLevelGenerated(const GeneratedLevelAnalyticData& generated,
                                std::string_view previousGeneratedLevelsDimens);

  // Economy and progress. `item` is the resource item's member name ("Coin").
  static void LogResourceChange(std::string_view item, int changeQuantity, int newQuantity,
                                std::string_view purpose);
  static void LogSpentCoinsOnLetterBonus(int coins);
  static void LogSpentCoinsOnWordBonus(int coins);
  static void LogExtraCoinsGranted(int numberOfCoins, std::string_view packId);
  static void LogExtraCoinsGrantedAfterBannerClick(int numberOfCoins, std::string_view placement,
                                                   std::string_view bannerName);
  static void LogPackUnlocked(std::string_view packId);
  static void LogResetPack(std::string_view packId);
  static void LogCompleteDailyGame(float spentTime);
  static void LogPauseDailyGame(float spentTime);
  static void LogBatteryStatus(float initLevel, float endLevel);
  static void LogConversion(std::string_view name);

  // Rating, sharing, tutorials, A/B tests. `tutorialType` is the circle game's hint tutorial number.
  static void LogUserRatedApp(std::string_view place);
  static void LogUserLikedApp(bool like);
  static void RateHit(std::string_view location);
  static void LogShare(std::string_view contentType, std::string_view itemId);
  static void LogSharePack(std::string_view packId);
  static void LogTutorialCompleted(std::string_view tutorialName);
  static void StartGameTutorial(int index);
  static void StartTutorial(int tutorialType);
  static void EndTutorial(int tutorialType);
  static void LogAbSegmentEvent(std::string_view segmentName);
  static void LogUndedAB(std::string_view key, std::string_view value, std::string_view cachedStringValue,
                         float cachedFloatValue, int cachedIntValue);

  // Cross-promotion banners: category + "_" + placement, one integer named by the banner, the shown count.
  static void SendShowAdBannerHit(std::string_view placement, std::string_view banner);
  static void SendClickAdBannerHit(std::string_view placement, std::string_view banner);
  static void SendCloseAdBannerHit(std::string_view placement, std::string_view banner);
  static void SendLoadAdBannerHit(std::string_view placement, std::string_view banner, bool success,
                                  std::string_view reason);
  static void SendEventHit(std::string_view category, std::string_view action, std::string_view label,
                           int value);
  static void SendException(std::string_view infoTag, std::string_view description, bool fatal);

  // Mediated ads, from the mediation callbacks. Each needs the ad (or error) information and the mediation
  // configuration; without them it logs and sends nothing.
  static void LogAdLoaded(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                          float normalizedECPMSMA, int inSessionIndex);
  // Also counts the view and sends the view milestones.
  static void LogAdView(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                        float normalizedECPMSMA, int inSessionIndex);
  static void LogAdHidden(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                          float normalizedECPMSMA, int inSessionIndex);
  static void LogAdFailedToDisplay(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                                   float normalizedECPMSMA, int inSessionIndex);
  static void LogAdLoadFailed(AdType adType, const services::MaxErrorInfo* errorInfo, int inSessionIndex);
  // A paid impression to every service; nothing for a revenue not above 0.
  static void LogAdRevenue(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                           float normalizedECPMSMA, int inSessionIndex);

  // Ignores the status: turns collection on, sets the user ids, and starts the data version report and the
  // AppMetrica ping.
  void Initialize(services::DependencyStatus status) override;

 private:
  void PingAppMetrica();
  void SendInitialDataVersion();
};
