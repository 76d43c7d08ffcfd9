// The catalogue's payloads.
#include "bianalytics/Events/BiEvents.h"

#include <nlohmann/json.hpp>

#include "bianalytics/Facade/IBiAnalytics.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"

namespace Orvalle::BiAnalytics {
namespace {

using Ad = BiEvents::AdEventConsts;

// Builds the payloads of the BI events and passes them to the analytics facade. Each sender fills
// a dictionary and ends in SendEvent, directly or through an internal helper. The ad senders share
// a memory of the last additional info per ad type: the loaded events and the shorter finished
// event write it, and the freeze event reads it. Ad revenue travels as a text with eight decimals,
// so 0.5 is sent as "0.50000000".
std::string RevenueText(float revenue) {
  return DataStorage::FixedText(revenue, 8);
}

// Absent info becomes an explicit null, so the parameter still appears in the payload. The
// argument is taken by value, so a caller that passes it without moving keeps its own copy.
BiValue InfoValue(OptionalDictionary info) {
  return info ? BiValue(std::move(*info)) : BiValue(nullptr);
}

// A member of a JSON object parsed from a text member; none when either step fails.
std::optional<nlohmann::json> ParsedMember(const nlohmann::json& object, const char* member) {
  // A text can parse into an array or a plain number, which has no members to look up.
  if (!object.is_object()) {
    return std::nullopt;
  }
  const auto found = object.find(member);
  // The type is checked first because get<std::string> throws on a member that is not a string.
  if (found == object.end() || !found->is_string()) {
    return std::nullopt;
  }
  // The last argument turns exceptions off: a malformed text yields a discarded value, which the
  // next check catches.
  nlohmann::json parsed = nlohmann::json::parse(found->get<std::string>(), nullptr, false);
  if (parsed.is_discarded()) {
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

// The facade's result is dropped, so the senders cannot tell their callers whether an event was
// accepted.
void BiEvents::SendEvent(const std::string& eventName, BiDictionary eventData) {
  (void)_analytics.SendEvent(eventName, std::move(eventData));
}

void BiEvents::SendAdAvailable(const std::string& adType, const std::string& placement,
                               const std::string& status) {
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdPlacementParameter, placement);
  data.Set(Ad::AdStatusParameter, status);
  SendEvent(Ad::AdAvailableEvent, std::move(data));
}

void BiEvents::SendAdLoadedEvent(const std::string& adType, const std::string& status, float revenue,
                                 OptionalDictionary additionalInfo) {
  // Passing no tracking id leaves that parameter out of the payload altogether.
  SendAdLoadedEventInternal(adType, status, revenue, std::nullopt, std::move(additionalInfo));
}

void BiEvents::SendAdLoadedEvent(const std::string& adType, const std::string& status, float revenue,
                                 const std::string& trackingId, OptionalDictionary additionalInfo) {
  // A tracking id given here is sent even when it is empty, because only a missing optional leaves
  // it out.
  SendAdLoadedEventInternal(adType, status, revenue, trackingId, std::move(additionalInfo));
}

void BiEvents::SendAdLoadedEventInternal(const std::string& adType, const std::string& status, float revenue,
                                         const std::optional<std::string>& trackingId,
                                         OptionalDictionary additionalInfo) {
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdStatusParameter, status);
  data.Set(Ad::AdRevenueParameter, RevenueText(revenue));
  // Copied, not moved, since the same info goes into the cache below.
  data.Set(Ad::AdAdditionalInfoParameter, InfoValue(additionalInfo));
  if (trackingId) {
    data.Set(Ad::AdTrackingIdParameter, *trackingId);
  }
  SendEvent(Ad::AdLoadedEvent, std::move(data));
  // Absent info is cached as well and replaces what an earlier load left, so a later freeze event
  // for this ad type then reports null.
  CacheAdditionalInfo(adType, std::move(additionalInfo));
}

void BiEvents::SendAdStartedEvent(const std::string& adType, const std::string& placement, float revenue,
                                  const std::string& trackingId, const std::string& substitutionReason,
                                  OptionalDictionary additionalInfo) {
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdPlacementParameter, placement);
  data.Set(Ad::AdRevenueParameter, RevenueText(revenue));
  data.Set(Ad::AdTrackingIdParameter, trackingId);
  // The info can be moved here because this event does not cache it; a freeze event still reports
  // what the last caching sender stored.
  data.Set(Ad::AdAdditionalInfoParameter, InfoValue(std::move(additionalInfo)));
  // An empty reason leaves the parameter out instead of sending an empty text.
  if (!substitutionReason.empty()) {
    data.Set(Ad::AdSubstitutionReason, substitutionReason);
  }
  SendEvent(Ad::AdStartedEvent, std::move(data));
}

// Serves the shorter SendAdFinishedEvent, which reports its outcome as an ad-started event too.
// This form carries a status but no revenue or tracking id, unlike the public started event.
void BiEvents::SendAdStartedEventInternal(const std::string& adType, const std::string& placement,
                                          const char* status, OptionalDictionary additionalInfo) {
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdPlacementParameter, placement);
  data.Set(Ad::AdStatusParameter, status);
  data.Set(Ad::AdAdditionalInfoParameter, InfoValue(std::move(additionalInfo)));
  SendEvent(Ad::AdStartedEvent, std::move(data));
}

void BiEvents::SendAdFinishedEvent(const std::string& adType, const std::string& placement, bool success,
                                   float revenue, OptionalDictionary adInfo, OptionalDictionary errorInfo) {
  // A failure sends one ad-started event with the failed status and the merged infos. No finished
  // event follows, the revenue is not reported and the cached info stays as it was.
  if (!success) {
    SendAdStartedEventInternal(adType, placement, Ad::AdStatusFailedObsolete,
                               ConcatDictionary(std::move(adInfo), std::move(errorInfo)));
    return;
  }
  // Success sends two events in this order, started and then finished; errorInfo is not used on
  // this path. The info is copied here and for the payload below, as it is needed until it is
  // moved into the cache at the end.
  SendAdStartedEventInternal(adType, placement, Ad::AdStatusSuccess, adInfo);
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdPlacementParameter, placement);
  data.Set(Ad::AdRevenueParameter, RevenueText(revenue));
  data.Set(Ad::AdAdditionalInfoParameter, InfoValue(adInfo));
  SendEvent(Ad::AdFinishedEvent, std::move(data));
  CacheAdditionalInfo(adType, std::move(adInfo));
}

// The fuller form sends the finished event alone, whatever the status says, and leaves the cached
// info untouched. Status, duration and start time go out as received, with no check or unit
// conversion.
void BiEvents::SendAdFinishedEvent(const std::string& adType, const std::string& placement,
                                   const std::string& status, const std::string& trackingId,
                                   std::int64_t displayDuration, bool clicked, bool rewardReceived,
                                   float revenue, bool userReturned, const std::string& substitutionReason,
                                   std::int64_t startWatchTime, OptionalDictionary adInfo,
                                   OptionalDictionary errorInfo, OptionalDictionary crashInfo) {
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdPlacementParameter, placement);
  data.Set(Ad::AdRevenueParameter, RevenueText(revenue));
  // The merge never gives an absent result, so with neither info present the parameter is an empty
  // dictionary, not null.
  data.Set(Ad::AdAdditionalInfoParameter,
           InfoValue(ConcatDictionary(std::move(adInfo), std::move(errorInfo))));
  data.Set(Ad::AdDisplayDurationParameter, displayDuration);
  data.Set(Ad::AdIsClickedParameter, clicked);
  data.Set(Ad::AdIsRewardReceivedParameter, rewardReceived);
  data.Set(Ad::AdIsUserReturnedParameter, userReturned);
  data.Set(Ad::AdStartTimeParameter, startWatchTime);
  data.Set(Ad::AdStatusParameter, status);
  data.Set(Ad::AdTrackingIdParameter, trackingId);
  if (!substitutionReason.empty()) {
    data.Set(Ad::AdSubstitutionReason, substitutionReason);
  }
  // Unlike the additional info, absent crash info adds no parameter at all.
  if (crashInfo) {
    data.Set(Ad::AdCrashInfoParameter, std::move(*crashInfo));
  }
  SendEvent(Ad::AdFinishedEvent, std::move(data));
}

void BiEvents::SendAdFreezedEvent(const std::string& adType, const std::string& placement,
                                  bool rewardReceived) {
  BiDictionary data;
  data.Set(Ad::AdTypeParameter, adType);
  data.Set(Ad::AdPlacementParameter, placement);
  data.Set(Ad::AdIsRewardReceivedParameter, rewardReceived);
  OptionalDictionary remembered;
  // There is no map until the first info is cached, and perhaps no entry for this ad type
  // afterwards; either way the event goes out with null. The entry is copied and stays cached, so
  // a second freeze reports the same info.
  if (_lastAdditionalInfo) {
    const auto found = _lastAdditionalInfo->find(adType);
    if (found != _lastAdditionalInfo->end()) {
      remembered = found->second;
    }
  }
  data.Set(Ad::AdAdditionalInfoParameter, InfoValue(std::move(remembered)));
  SendEvent(Ad::AdFreezedEvent, std::move(data));
}

void BiEvents::SendScreenChanged(bool manual, const std::string& screenFrom, const std::string& screenTo) {
  BiDictionary data;
  data.Set("method", manual ? "manual" : "auto");
  data.Set("screen_from", screenFrom);
  data.Set("screen_to", screenTo);
  SendEvent(ScreenChangedEvent, std::move(data));
}

void BiEvents::SendCurrencyIncome(SourceTypes sourceType, const std::string& sourceName,
                                  CurrencyTypes currency, MonetizationTypes monetizationType,
                                  std::int32_t amount, std::int32_t valueInCoins) {
  BiDictionary data;
  data.Set("source_type", BiEventsEnums::ToString(sourceType));
  data.Set("source_name", sourceName);
  data.Set("currency", BiEventsEnums::ToString(currency));
  data.Set("monetization_type", BiEventsEnums::ToString(monetizationType));
  // Both numbers are sent as given, without a check of sign or range.
  data.Set("amount", amount);
  data.Set("value_in_coins", valueInCoins);
  SendEvent(CurrencyIncomeEvent, std::move(data));
}

void BiEvents::SendCurrencyOutcome(SourceTypes sourceType, const std::string& sourceName,
                                   CurrencyTypes currency, std::int32_t amount, std::int32_t valueInCoins) {
  BiDictionary data;
  data.Set("source_type", BiEventsEnums::ToString(sourceType));
  data.Set("source_name", sourceName);
  data.Set("currency", BiEventsEnums::ToString(currency));
  // The amount is not negated: a spend of 50 passed as 50 is sent as 50, and the event name alone
  // tells it from an income.
  data.Set("amount", amount);
  data.Set("value_in_coins", valueInCoins);
  SendEvent(CurrencyOutcomeEvent, std::move(data));
}

void BiEvents::SendShopOpen(const std::string& locationFrom, const std::string& withElements) {
  BiDictionary data;
  data.Set("location_from", locationFrom);
  data.Set("with_elements", withElements);
  SendEvent(ShopOpenEvent, std::move(data));
}

// Shared by the started and failed events, so both describe the product with the same fields. The
// completed event lists its own, with the order id added; a field added here reaches it only if it
// is added there too. Prices stay numbers, unlike the ad revenue texts.
BiDictionary BiEvents::IapPayload(const std::string& productId, const std::string& currencyCode,
                                  double priceInCurrency, double priceInUsd, std::int32_t discount,
                                  const std::string& location) {
  BiDictionary data;
  data.Set("product_id", productId);
  data.Set("currency", currencyCode);
  data.Set("price_in_currency", priceInCurrency);
  data.Set("price_in_usd", priceInUsd);
  data.Set("discount", discount);
  data.Set("location", location);
  return data;
}

void BiEvents::SendIapStarted(const std::string& productId, const std::string& currencyCode,
                              double priceInCurrency, double priceInUsd, std::int32_t discount,
                              const std::string& location) {
  SendEvent(IapStartedEvent,
            IapPayload(productId, currencyCode, priceInCurrency, priceInUsd, discount, location));
}

void BiEvents::SendIapPurchaseFailed(const std::string& productId, const std::string& currencyCode,
                                     double priceInCurrency, double priceInUsd, std::int32_t discount,
                                     const std::string& location, const std::string& reason) {
  BiDictionary data = IapPayload(productId, currencyCode, priceInCurrency, priceInUsd, discount, location);
  data.Set("reason", reason);
  SendEvent(IapPurchaseFailedEvent, std::move(data));
}

void BiEvents::SendIapPurchaseCompleted(const std::string& productId, const std::string& receipt,
                                        const std::string& currencyCode, double priceInCurrency,
                                        double priceInUsd, std::int32_t discount,
                                        const std::string& location) {
  BiDictionary data;
  data.Set("product_id", productId);
  // Only the order id taken from the receipt is sent, not the receipt itself. If none can be read,
  // the event still goes out with an empty order_id.
  data.Set("order_id", ParseReceipt(receipt));
  data.Set("currency", currencyCode);
  data.Set("price_in_currency", priceInCurrency);
  data.Set("price_in_usd", priceInUsd);
  data.Set("discount", discount);
  data.Set("location", location);
  SendEvent(IapPurchaseCompletedEvent, std::move(data));
}

// The result always holds a dictionary: an empty one for two absent inputs, the present one when
// the other is absent, and otherwise first extended by second.
OptionalDictionary BiEvents::ConcatDictionary(OptionalDictionary first, OptionalDictionary second) {
  if (!first && !second) {
    return BiDictionary();
  }
  if (!second) {
    return first;
  }
  if (!first) {
    return second;
  }
  for (const BiDictionary::Entry& entry : *second) {
    // A key found in both is set again with the value from second, so the order of the arguments
    // matters.
    first->Set(entry.first, entry.second);
  }
  return first;
}

void BiEvents::CacheAdditionalInfo(const std::string& adType, OptionalDictionary additionalInfo) {
  // The map is made on first use and holds one entry per ad type, the latest info replacing the
  // one before.
  if (!_lastAdditionalInfo) {
    _lastAdditionalInfo.emplace();
  }
  (*_lastAdditionalInfo)[adType] = std::move(additionalInfo);
}

// Unwraps JSON texts nested inside each other: the receipt's "Payload" is a text holding an
// object, whose "json" is again a text holding an object with "orderId". If that innermost object
// has the orderId "A1", the result is "A1"; a layer that is missing, malformed or of another type
// gives an empty text.
std::string BiEvents::ParseReceipt(const std::string& receipt) {
  const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
  if (parsed.is_discarded()) {
    return {};
  }
  const std::optional<nlohmann::json> payload = ParsedMember(parsed, "Payload");
  if (!payload) {
    return {};
  }
  const std::optional<nlohmann::json> purchase = ParsedMember(*payload, "json");
  // ParsedMember checks the object it searches but not the kind of value it returns, so the
  // innermost value needs its own check before the lookup.
  if (!purchase || !purchase->is_object()) {
    return {};
  }
  const auto orderId = purchase->find("orderId");
  // An orderId stored as a number gives an empty text, since get<std::string> would throw on it.
  return orderId != purchase->end() && orderId->is_string() ? orderId->get<std::string>() : std::string();
}

}  // namespace Orvalle::BiAnalytics
