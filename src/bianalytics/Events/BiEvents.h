// The catalogue of typed events a host can send: ads, screens, currency flows, the shop and purchases; each
// builds its payload with fixed parameter names and hands it to the client.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "bianalytics/Events/BiEventsEnums.h"
#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

// Gives host code typed calls for its events, so that event names and payload keys are spelled in
// one place. The public Send methods take plain values, enum members and optional dictionaries.
// The private helpers are declared for work those methods have in common, such as joining
// dictionaries, shaping a purchase payload and passing a name on with its payload. The object
// works through a client reference it does not own, and its one piece of changing state is an
// optional map of dictionaries keyed by text.
class IBiAnalytics;

using OptionalDictionary = std::optional<BiDictionary>;

// Main thread only.
class BiEvents {
 public:
  // EventsFilter compares names by exact text, so a changed constant no longer matches allow-list
  // or rename entries written for the old one.
  static constexpr const char* ScreenChangedEvent = "screen_changed";
  static constexpr const char* CurrencyIncomeEvent = "currency_income";
  static constexpr const char* CurrencyOutcomeEvent = "currency_outcome";
  static constexpr const char* ShopOpenEvent = "shop_opened";
  static constexpr const char* IapStartedEvent = "iap_started";
  static constexpr const char* IapPurchaseFailedEvent = "iap_purchase_failed";
  static constexpr const char* IapPurchaseCompletedEvent = "iap_purchase_completed";

  struct AdEventConsts {
    static constexpr const char* AdAvailableEvent = "ad_available";
    static constexpr const char* AdLoadedEvent = "ad_loaded";
    static constexpr const char* AdStartedEvent = "ad_started";
    static constexpr const char* AdFinishedEvent = "ad_finished";
    static constexpr const char* AdFreezedEvent = "ad_freezed";
    static constexpr const char* AdTypeParameter = "ad_type";
    static constexpr const char* AdPlacementParameter = "placement";
    static constexpr const char* AdStatusParameter = "status";
    static constexpr const char* AdRevenueParameter = "revenue";
    static constexpr const char* AdAdditionalInfoParameter = "additional_info";
    static constexpr const char* AdIsRewardReceivedParameter = "is_reward_received";
    static constexpr const char* AdStartTimeParameter = "start_watch_time";
    static constexpr const char* AdTrackingIdParameter = "tracking_id";
    static constexpr const char* AdIsClickedParameter = "is_clicked";
    static constexpr const char* AdDisplayDurationParameter = "display_duration";
    static constexpr const char* AdIsUserReturnedParameter = "is_user_returned";
    static constexpr const char* AdCrashInfoParameter = "crash_info";
    static constexpr const char* AdSubstitutionReason = "substitution_reason";
    static constexpr const char* AdStatusSuccess = "success";
    // This text and the one in AdStatusFailed differ, "failed" against "failure", so code that
    // compares status values cannot treat the two constants as one.
    static constexpr const char* AdStatusFailedObsolete = "failed";
    static constexpr const char* AdStatusFailed = "failure";
    static constexpr const char* AdStatusExpired = "expired";
    static constexpr const char* AdStatusDisplayFailed = "display_failed";
    static constexpr const char* AdStatusCrash = "crash";
  };

  // Only binds the reference and calls nothing on the client, which lets BiAnalyticsImp::Init pass
  // itself before its own start has finished. The client must outlive this object; there it does,
  // because it owns it.
  explicit BiEvents(IBiAnalytics& analytics) : _analytics(analytics) {}

  void SendAdAvailable(const std::string& adType, const std::string& placement, const std::string& status);
  void SendAdLoadedEvent(const std::string& adType, const std::string& status, float revenue,
                         OptionalDictionary additionalInfo);
  // The argument count picks the overload: four without a tracking id, five with one. The
  // dictionary has no default, so a caller with nothing to add passes std::nullopt.
  void SendAdLoadedEvent(const std::string& adType, const std::string& status, float revenue,
                         const std::string& trackingId, OptionalDictionary additionalInfo);
  void SendAdStartedEvent(const std::string& adType, const std::string& placement, float revenue,
                          const std::string& trackingId, const std::string& substitutionReason,
                          OptionalDictionary additionalInfo);
  void SendAdFinishedEvent(const std::string& adType, const std::string& placement, bool success,
                           float revenue, OptionalDictionary adInfo, OptionalDictionary errorInfo);
  // The short form takes six arguments with a bool outcome, this one fourteen with a status text.
  // Bool and float convert to each other silently, so clicked, rewardReceived, revenue and
  // userReturned still compile in the wrong order.
  void SendAdFinishedEvent(const std::string& adType, const std::string& placement, const std::string& status,
                           const std::string& trackingId, std::int64_t displayDuration, bool clicked,
                           bool rewardReceived, float revenue, bool userReturned,
                           const std::string& substitutionReason, std::int64_t startWatchTime,
                           OptionalDictionary adInfo, OptionalDictionary errorInfo,
                           OptionalDictionary crashInfo);
  void SendAdFreezedEvent(const std::string& adType, const std::string& placement, bool rewardReceived);
  void SendScreenChanged(bool manual, const std::string& screenFrom, const std::string& screenTo);
  // Scoped enums keep source, currency and monetization from being swapped, but amount and
  // valueInCoins are both 32-bit integers and rely on the caller's order.
  void SendCurrencyIncome(SourceTypes sourceType, const std::string& sourceName, CurrencyTypes currency,
                          MonetizationTypes monetizationType, std::int32_t amount, std::int32_t valueInCoins);
  void SendCurrencyOutcome(SourceTypes sourceType, const std::string& sourceName, CurrencyTypes currency,
                           std::int32_t amount, std::int32_t valueInCoins);
  void SendShopOpen(const std::string& locationFrom, const std::string& withElements);
  void SendIapStarted(const std::string& productId, const std::string& currencyCode, double priceInCurrency,
                      double priceInUsd, std::int32_t discount, const std::string& location);
  void SendIapPurchaseFailed(const std::string& productId, const std::string& currencyCode,
                             double priceInCurrency, double priceInUsd, std::int32_t discount,
                             const std::string& location, const std::string& reason);
  // The receipt goes second, before the currency code, while the failed call takes its extra text
  // last. Both neighbours are strings, so swapping them compiles.
  void SendIapPurchaseCompleted(const std::string& productId, const std::string& receipt,
                                const std::string& currencyCode, double priceInCurrency, double priceInUsd,
                                std::int32_t discount, const std::string& location);

 private:
  // Takes the payload by value, so a caller that has finished building it can move it in.
  void SendEvent(const std::string& eventName, BiDictionary eventData);
  // The tracking id goes last, when given.
  void SendAdLoadedEventInternal(const std::string& adType, const std::string& status, float revenue,
                                 const std::optional<std::string>& trackingId,
                                 OptionalDictionary additionalInfo);
  void SendAdStartedEventInternal(const std::string& adType, const std::string& placement, const char* status,
                                  OptionalDictionary additionalInfo);
  static OptionalDictionary ConcatDictionary(OptionalDictionary first, OptionalDictionary second);
  void CacheAdditionalInfo(const std::string& adType, OptionalDictionary additionalInfo);
  static std::string ParseReceipt(const std::string& receipt);
  // Takes the same six values as SendIapStarted, in the same order. The receipt and the failure
  // reason are not among them.
  static BiDictionary IapPayload(const std::string& productId, const std::string& currencyCode,
                                 double priceInCurrency, double priceInUsd, std::int32_t discount,
                                 const std::string& location);

  IBiAnalytics& _analytics;
  // Absence has several levels here: no map at all, a map without the key, a key holding no
  // dictionary, and a key holding an empty one. Code that reads it has to check each level before
  // using an entry.
  std::optional<std::map<std::string, OptionalDictionary>> _lastAdditionalInfo;
};

}  // namespace Orvalle::BiAnalytics
