// The mediated-ad events of the analytics sink: per-type view counters, the common ad parameters and the
// revenue reports to Firebase, AppMetrica and AppsFlyer.
#include <algorithm>
#include <array>
#include <string>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/BiAnalyticsArguments.h"
#include "Analytics/BiAnalyticsManager.h"
#include "core/Console.h"
#include "core/QVSettings.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/Format.h"
#include "lang/NumberText.h"
#include "services/AppMetrica.h"
#include "services/AppsFlyer.h"

using Analytics = AndroidIosFirebaseAnalyticsManager;
using services::FirebaseAnalytics;

namespace {

// Turns mediation callbacks into ad events for the filtered sink and typed BI reports, and passes
// paid impressions to the revenue interfaces of Firebase, AppMetrica and AppsFlyer as well. Each
// event first needs its ad or error information and the mediation configuration, then takes a
// snapshot of the stored counters. Only two paths write to the settings: a view advances its
// type's index and time, and revenue adds to one total shared by all types. The order of the
// callbacks therefore decides which index and total an event carries.
constexpr std::string_view kSumKey = "AdsECPMSum";
// Compared for equality with the per-type view index, so the 5th view of a type sends an extra
// event and the 6th does not.
constexpr std::array kViewMilestones{5, 10, 20, 40, 70, 100, 150, 250, 400, 700, 1100, 1600, 2400};

// The enumeration's name is part of the stored key. Renaming an ad type would leave its old count
// behind and start again at 1; the ticks key below is bound to the name in the same way.
std::string IndexKey(AdType type) {
  return lang::Format("FirebaseLogLast{0}ShowAdIndex", EnumName(type));
}

std::string TicksKey(AdType type) {
  return lang::Format("FirebaseLogLast{0}ShowAdTicks", EnumName(type));
}

// The total revenue times 1000; kept as round-trip text, since the store has no double.
double StoredSum() {
  // A missing key reads as "0", and text that does not parse also counts as 0.0. The next paid
  // impression then stores a total that starts from there.
  auto sum = lang::NumberText::TryParseDouble(engine::Settings::Current().GetString(kSumKey, "0"));
  return sum.value_or(0.0);
}

// The view counters of a type as stored, and the moment of this event.
struct AdCounters {
  // The number of the view still to come, counted from 1: it is 1 before the first view of the
  // type and 2 once LogAdView has counted it.
  int viewIndex;
  // When the type was last viewed, or 0 if it never was.
  int64_t prevTicks;
  // Taken once, so the time LogAdView stores is exactly the one it sends.
  int64_t curTicks;
  // Covers all ad types together and is held times 1000, so it must be divided by 1000 before it
  // is reported.
  double sum;

  // Only reads. The members are copies, so settings written afterwards do not change a snapshot
  // already taken.
  explicit AdCounters(AdType type)
      : viewIndex(engine::Settings::Current().GetInt(IndexKey(type), 1)),
        prevTicks(engine::Settings::Current().GetLong(TicksKey(type), 0)),
        curTicks(engine::Time::Now().Ticks()),
        sum(StoredSum()) {}
};

// The mediation configuration, or nullptr with a log line naming the event that was not sent.
const services::MaxSdkConfiguration* ConfigurationFor(std::string_view event, const void* information) {
  const services::MaxSdkConfiguration* configuration = AnalyticsSources::Current().MediationConfiguration();
  // A non-null result also proves that the information pointer is set, and the callers rely on
  // this when they dereference it. The pointer is untyped so that ad and error information can
  // share the check. If both are missing, the log names the ad information.
  if (information == nullptr || configuration == nullptr) {
    Debugging::Console::LogWarning(
        std::string(event) + " not sent: " +
        (information == nullptr ? "the ad information" : "the mediation configuration") + " is missing");
    return nullptr;
  }
  return configuration;
}

// The ad type comes as an AnalyticValue, so the caller chooses its form: an AdType reaches
// Firebase as a name, an int as a number.
AnalyticParameters CommonAdParameters(AnalyticValue adType, const services::MaxAdInfo& info,
                                      const services::MaxSdkConfiguration& configuration,
                                      const AdCounters& counters, float eCPMSMA, float normalizedECPMSMA,
                                      int inSessionIndex) {
  // A negative revenue is sent as 0, so -1 becomes 0. The stored total is scaled back, so 2500
  // gives an "ads_ltv" of 2.5.
  return {{"ad_type", std::move(adType)},
          {"placement", info.Placement},
          {"view_index", counters.viewIndex},
          {"session_view_index", inSessionIndex},
          {"prev_ticks", counters.prevTicks},
          {"cur_ticks", counters.curTicks},
          {"session_length", engine::Time::RealtimeSinceStartup()},
          {"revenue", std::max(0.0, info.Revenue)},
          {"ads_ltv", counters.sum / 1000},
          {"ecpm_sma", eCPMSMA},
          {"normalized_ecpm_sma", normalizedECPMSMA},
          {"ad_country_code", configuration.CountryCode},
          {"network_name", info.NetworkName},
          {"ad_unit_id", info.AdUnitIdentifier},
          {"ad_network_placement", info.NetworkPlacement},
          {"creativeId", info.CreativeIdentifier}};
}

// The configuration the event was sent with, or nullptr when it was not sent.
const services::MaxSdkConfiguration* SendAdEvent(std::string_view event, AdType adType,
                                                 const services::MaxAdInfo* adInfo, float eCPMSMA,
                                                 float normalizedECPMSMA, int inSessionIndex) {
  const services::MaxSdkConfiguration* configuration = ConfigurationFor(event, adInfo);
  if (configuration == nullptr) {
    return nullptr;
  }
  // The snapshot is taken only after the configuration check and does not advance the view index.
  Analytics::SendEvent(event, CommonAdParameters(adType, *adInfo, *configuration, AdCounters(adType), eCPMSMA,
                                                 normalizedECPMSMA, inSessionIndex));
  // Tells that the event was handed to the sink, not that it passed the filters. The callers'
  // typed BI reports follow even when the sink dropped the event.
  return configuration;
}

// Values outside the four cases fall through to the common name after the switch. Without a
// default label, compilers that check switches can point out a new ad type.
std::string_view ExtraRevenueEvent(AdType type) {
  switch (type) {
    case AdType::INTERSTITIAL:
      return "c_int_revenue";
    case AdType::BANNER:
      return "c_ban_revenue";
    case AdType::REWARDED_VIDEO:
      return "c_rv_revenue";
    case AdType::MREC:
      return "c_mrec_revenue";
  }
  return "c_oth_revenue";
}

services::AppMetrica::AdType AppMetricaAdType(AdType type) {
  switch (type) {
    case AdType::INTERSTITIAL:
      return services::AppMetrica::AdType::Interstitial;
    case AdType::BANNER:
      return services::AppMetrica::AdType::Banner;
    case AdType::REWARDED_VIDEO:
      return services::AppMetrica::AdType::Rewarded;
    case AdType::MREC:
      return services::AppMetrica::AdType::Mrec;
  }
  // An ad type without a case above is still reported, as Other.
  return services::AppMetrica::AdType::Other;
}

void ReportRevenueToAppsFlyer(AdType type, const services::MaxAdInfo& info,
                              const services::MaxSdkConfiguration& configuration) {
  // Only the two full-screen types send a show event; banners and MRECs go straight to the revenue
  // report.
  if (type == AdType::REWARDED_VIDEO) {
    services::AppsFlyer::SendEvent("ad_show_rewarded");
  } else if (type == AdType::INTERSTITIAL) {
    services::AppsFlyer::SendEvent("ad_show_interstitial");
  }
  services::AppsFlyer::Values additional;
  // Only the first entry spells out the pair type, and the others take it from there. The pairs
  // refer to the caller's strings without copying them.
  for (const auto& [name, value] :
       {std::pair<const char*, const std::string&>{"country", configuration.CountryCode},
        {"ad_unit", info.AdUnitIdentifier},
        {"ad_type", info.AdFormat},
        {"placement", info.Placement}}) {
    // An empty value is left out altogether, so an ad without a placement adds no "placement"
    // entry.
    if (!value.empty()) {
      additional.emplace_back(name, value);
    }
  }
  services::AppsFlyer::LogAdRevenue({info.NetworkName, "ApplovinMax", "USD", info.Revenue}, additional);
}

}  // namespace

void Analytics::LogAdLoaded(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                            float normalizedECPMSMA, int inSessionIndex) {
  // The configuration doubles as the check on adInfo: inside this block both pointers are set.
  if (const auto* configuration =
          SendAdEvent("c_ad_loaded", adType, adInfo, eCPMSMA, normalizedECPMSMA, inSessionIndex)) {
    const std::string type = BiAnalyticsArguments::AdTypeText(adType);
    BiAnalyticsManager::SendAdAvailable(type, adInfo->Placement, "success");
    BiAnalyticsManager::SendAdLoaded(type, "success", adInfo->Revenue,
                                     BiAnalyticsArguments::AdditionalAdInfo(*adInfo, *configuration));
  }
}

// After a view has been counted, this event already carries the next index: the hide that follows
// view 1 reports "view_index" 2. Its "prev_ticks" is then the moment of that view.
void Analytics::LogAdHidden(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                            float normalizedECPMSMA, int inSessionIndex) {
  if (const auto* configuration =
          SendAdEvent("c_ad_hidden", adType, adInfo, eCPMSMA, normalizedECPMSMA, inSessionIndex)) {
    BiAnalyticsManager::SendAdFinished(BiAnalyticsArguments::AdTypeText(adType), adInfo->Placement,
                                       adInfo->Revenue,
                                       BiAnalyticsArguments::AdditionalAdInfo(*adInfo, *configuration));
  }
}

void Analytics::LogAdFailedToDisplay(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                                     float normalizedECPMSMA, int inSessionIndex) {
  if (const auto* configuration =
          SendAdEvent("c_ad_failed_display", adType, adInfo, eCPMSMA, normalizedECPMSMA, inSessionIndex)) {
    const std::string type = BiAnalyticsArguments::AdTypeText(adType);
    // Reported to BI as a start with a failure result. The view index stays as it was, so the next
    // successful view takes the number this attempt carried.
    BiAnalyticsManager::SendAdStarted(type, adInfo->Placement, "display_failed",
                                      BiAnalyticsArguments::AdditionalAdInfo(*adInfo, *configuration));
    BiAnalyticsManager::SendAdFreezed(type, adInfo->Placement, false);
  }
}

void Analytics::LogAdView(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                          float normalizedECPMSMA, int inSessionIndex) {
  // Does not go through SendAdEvent, because the same snapshot must serve the milestone, the
  // stored values and the event.
  const services::MaxSdkConfiguration* configuration = ConfigurationFor("c_ad_view", adInfo);
  if (configuration == nullptr) {
    return;
  }
  const AdCounters counters(adType);
  if (std::find(kViewMilestones.begin(), kViewMilestones.end(), counters.viewIndex) !=
      kViewMilestones.end()) {
    // Sent in addition to "c_ad_view" and without parameters; at index 5 the name is
    // "c_ad_view_conv_5".
    SendEvent(lang::Format("c_ad_view_conv_{0}", counters.viewIndex));
  }
  engine::Settings& settings = engine::Settings::Current();
  // The event below still carries the old index from the snapshot: with 5 stored, 6 is written
  // here and 5 is sent.
  settings.SetInt(IndexKey(adType), counters.viewIndex + 1);
  // This view's time becomes the "prev_ticks" of later events of the same type.
  settings.SetLong(TicksKey(adType), counters.curTicks);
  // The cast sends the ad type as a number to Firebase too, where the other ad events send its
  // name. Dropping it would change the parameter's type there.
  SendEvent("c_ad_view", CommonAdParameters(static_cast<int>(adType), *adInfo, *configuration, counters,
                                            eCPMSMA, normalizedECPMSMA, inSessionIndex));
  BiAnalyticsManager::SendAdStarted(BiAnalyticsArguments::AdTypeText(adType), adInfo->Placement, "success",
                                    BiAnalyticsArguments::AdditionalAdInfo(*adInfo, *configuration));
}

void Analytics::LogAdLoadFailed(AdType adType, const services::MaxErrorInfo* errorInfo, int inSessionIndex) {
  const services::MaxSdkConfiguration* configuration = ConfigurationFor("c_ad_load_failed", errorInfo);
  if (configuration == nullptr) {
    return;
  }
  const AdCounters counters(adType);
  // Built by hand, since a failed load has no ad information to give a revenue, network or
  // creative. The counters are read but not advanced.
  SendEvent("c_ad_load_failed", {{"ad_type", adType},
                                 {"view_index", counters.viewIndex},
                                 {"session_view_index", inSessionIndex},
                                 {"prev_ticks", counters.prevTicks},
                                 {"cur_ticks", counters.curTicks},
                                 {"session_length", engine::Time::RealtimeSinceStartup()},
                                 {"ads_ltv", counters.sum / 1000},
                                 {"ad_country_code", configuration->CountryCode},
                                 {"error", errorInfo->ToString()}});
  const std::string type = BiAnalyticsArguments::AdTypeText(adType);
  BiAnalyticsManager::SendAdAvailable(type, "", "failure");
  BiAnalyticsManager::SendAdLoaded(
      type, "failure", 0,
      {{"error", errorInfo->ToString()}, {"ad_country_code", configuration->CountryCode}});
}

void Analytics::LogAdRevenue(AdType adType, const services::MaxAdInfo* adInfo, float eCPMSMA,
                             float normalizedECPMSMA, int inSessionIndex) {
  // Written as a negation so that NaN is turned away too; a test for <= 0 would let it through and
  // spoil the stored total. A missing adInfo returns here without the log line the other events
  // write.
  if (adInfo == nullptr || !(adInfo->Revenue > 0)) {
    return;
  }
  const services::MaxSdkConfiguration* configuration = ConfigurationFor("c_ad_revenue", adInfo);
  if (configuration == nullptr) {
    return;
  }
  const services::MaxAdInfo& info = *adInfo;
  const AdCounters counters(adType);
  // With 2500 stored, a revenue of 0.02 gives 2520, reported below as 2.52. Every call adds its
  // amount, so reporting one impression twice counts it twice.
  const double sum = counters.sum + info.Revenue * 1000;
  // Saved before anything is sent, so ad events that follow read a total that includes this
  // impression.
  engine::Settings::Current().SetString(kSumKey, lang::NumberText::ToString(sum));

  // Calls LogEvent directly, so the filter lists cannot stop the impression. The ad format goes as
  // the ad type's number.
  LogEvent(FirebaseAnalytics::EventAdImpression,
           {{std::string(FirebaseAnalytics::ParameterAdPlatform), std::string("applovin_max")},
            {std::string(FirebaseAnalytics::ParameterAdSource), info.NetworkName},
            {std::string(FirebaseAnalytics::ParameterAdUnitName), info.AdUnitIdentifier},
            {std::string(FirebaseAnalytics::ParameterAdFormat), static_cast<int64_t>(adType)},
            {std::string(FirebaseAnalytics::ParameterValue), info.Revenue},
            {std::string(FirebaseAnalytics::ParameterCurrency), std::string("USD")}});
  FirebaseAnalytics::SetUserProperty("e_ads_ltv", lang::NumberText::ToString(sum / 1000));

  // Not built by CommonAdParameters, which would take the total from the snapshot, and that still
  // lacks this impression. The revenue needs no lower bound here, as it was checked to be above 0.
  // One map serves both events below.
  const AnalyticParameters revenue{{"ad_type", adType},
                                   {"ad_type_name", EnumName(adType)},
                                   {"placement", info.Placement},
                                   {"view_index", counters.viewIndex},
                                   {"session_view_index", inSessionIndex},
                                   {"cur_ticks", counters.curTicks},
                                   {"session_length", engine::Time::RealtimeSinceStartup()},
                                   {"revenue", info.Revenue},
                                   {"ads_ltv", sum / 1000},
                                   {"ecpm_sma", eCPMSMA},
                                   {"normalized_ecpm_sma", normalizedECPMSMA},
                                   {std::string(FirebaseAnalytics::ParameterValue), info.Revenue},
                                   {std::string(FirebaseAnalytics::ParameterCurrency), "USD"},
                                   {"ad_country_code", configuration->CountryCode},
                                   {"network_name", info.NetworkName},
                                   {"ad_unit_id", info.AdUnitIdentifier},
                                   {"ad_network_placement", info.NetworkPlacement},
                                   {"creativeId", info.CreativeIdentifier}};
  SendEvent("c_ad_revenue", revenue);
  // The extra event repeats the same revenue under a name for its type, such as "c_ban_revenue"
  // for a banner. Adding it to "c_ad_revenue" would count the money twice.
  if (QVSettings::InstanceOrDefaults().sendExtraAdRevenueEventsByAdTypes) {
    SendEvent(ExtraRevenueEvent(adType), revenue);
  }
  // This report and the AppsFlyer one do not pass the filter lists, so they go out even when
  // "c_ad_revenue" is blocked.
  services::AppMetrica::ReportAdRevenue({info.Revenue, "USD", info.NetworkName, info.AdUnitIdentifier,
                                         info.Placement, AppMetricaAdType(adType)});
  ReportRevenueToAppsFlyer(adType, info, *configuration);
}
