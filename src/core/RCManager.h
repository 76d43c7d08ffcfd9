// The single source of tunable values: the defaults table, the fetch and activation cycle with its retry, the
// custom settings step, and static getters that never fail.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/FirebasePart.h"
#include "core/RCManagerKeys.h"
#include "engine/Event.h"
#include "lang/DateTime.h"
#include "services/FirebaseRemoteConfig.h"

class CustomSettingsRequest;

// The Firebase part for remote configuration on the persistent "FirebaseManagers" object. Main thread only.
class RCManager : public FirebasePart, public RCManagerKeys {
 public:
  static constexpr double FetchRetryDelaySeconds = 120;
  static constexpr float DelayBetweenCustomConfigUpdateRequests = 1;
  static constexpr std::string_view LastCustomConfigRequestTimeKey = "LastCustomConfigRequestTime";
  static constexpr std::string_view LastCustomConfigStringDataKey = "LastCustomConfigData";
  static constexpr std::string_view LastFetchTimestampKey = "RC_LAST_FETCH_TIMESTAMP";
  static constexpr std::string_view LastFetchSessionTimestampKey = "RC_LAST_FETCH_SESSION_TIMESTAMP";
  static constexpr std::string_view RESET_CACHED_TEMPLATE = "_reset_cached";
  static constexpr std::string_view CachedValueNotFoundString = "-1000001";
  static constexpr float CachedValueNotFoundFloat = -1000001;
  static constexpr int CachedValueNotFoundInt = -1000001;

  // A default as the table boxes it; real numbers are invariant texts.
  using DefaultValue = services::ConfigDefault;
  using DefaultsTable = std::map<std::string, DefaultValue, std::less<>>;

  // A pinned value as the A/B report reads it; the sentinels stand where nothing was read.
  struct CachedAbValueSnapshot {
    std::string StringValue{CachedValueNotFoundString};
    float FloatValue = CachedValueNotFoundFloat;
    int IntValue = CachedValueNotFoundInt;
    bool HasStringValue = false;
    bool HasFloatValue = false;
    bool HasIntValue = false;
  };

  RCManager();
  ~RCManager() override;

  // The component created last in this run, or nullptr.
  static RCManager* Instance();
  // UnavailableOther until Initialize stores the status it was given.
  static services::DependencyStatus DependencyStatus();
  // Remote configuration is usable: the remote values were activated and the custom settings step ended.
  static bool IsFetched();
  // A custom settings answer was applied in this run.
  static bool IsCustomServerFetchedCorrectly();
  // Raised after each activation with the fetch time (UTC) and true.
  static engine::Event<lang::DateTime, bool>& OnRemoteConfigActivated();

  // Keeps the status, rebuilds the defaults, hands them to the service and fetches once they are set.
  void Initialize(services::DependencyStatus status) override;
  // One fetch; a failure or a pending answer schedules a retry after FetchRetryDelaySeconds.
  void FetchData();

  // Live getters: the activated remote value, else the default, else the empty text.
  static std::string GetString(std::string_view key);
  // The text as a whole number; defValue when it is not one.
  static int GetInt(std::string_view key, int defValue);
  // The text as an invariant real; 0 and a non-fatal report when it is not one.
  static float GetFloat(std::string_view key);
  // The service's 64-bit, real and boolean views; 0, 0 and false for a text that is not one.
  static std::int64_t GetLong(std::string_view key);
  static double GetDouble(std::string_view key);
  static bool GetBool(std::string_view key);

  // Pinned getters: the first read stores the live value in the settings store under the key itself, and
  // later reads return it, across runs, until the live boolean key + "_reset_cached" is true.
  static std::string GetCachedString(std::string_view key);
  static int GetCachedInt(std::string_view key);
  static float GetCachedFloat(std::string_view key);
  static bool GetCachedBool(std::string_view key);
  // Pin only once IsFetched; before that, the pinned value when one exists, else the live one.
  static std::string GetCachedStringIfFetched(std::string_view key);
  static bool GetCachedBoolIfFetched(std::string_view key);

  // Last-fetched getters: each read while IsFetched stores the live value; they return the stored value
  // ("", 0 or false when none), so until this run's fetch completes an earlier run's value is used.
  static std::string GetLastFetchedString(std::string_view key);
  static float GetLastFetchedFloat(std::string_view key);
  static bool GetLastFetchedBool(std::string_view key);
  // The same, but the live value when nothing is stored.
  static int GetLastFetchedIntOrDefault(std::string_view key);
  static bool GetLastFetchedBoolOrDefault(std::string_view key);

  // The stored fetch times ("u" format), or "" when absent.
  static std::string GetLastFetchTimestampString();
  static std::string GetLastFetchSessionTimestampString();
  // "mediation_sma_{0}_modifier_index" / "_percent" with the lower-cased ad type name ("REWARDED_VIDEO").
  static std::string GetMediationSMAModifierIndexKey(std::string_view adTypeName);
  static std::string GetMediationSMAModifierPercentKey(std::string_view adTypeName);
  static std::string GetPromoPlacements(bool isGoodDevice);

  // The defaults table of this run: built on first need, rebuilt by Initialize, changed in place by a custom
  // settings answer. Valid until the next rebuild.
  static const DefaultsTable& Defaults();
  // The pinned value of the key read by the type of its default.
  static CachedAbValueSnapshot GetCachedAbValueSnapshot(std::string_view key);

 private:
  friend class CustomSettingsRequest;

  static void FillDefaults(DefaultsTable& defaults);
  static void AddOtherDependencies(DefaultsTable& defaults);
  static void SaveAddDefault(DefaultsTable& defaults, std::string_view key, DefaultValue defaultValue);

  void FetchComplete(const engine::Task<>& task);
  void OnActivated();
  void ScheduleFetchRetry();
  void StartCustomSettingsDataUpdating();
  void ApplyCustomSettings(const CustomSettingsRequest& request);
  void OnErrorServerRequest();
  void SetIsFetchedFirebase();
  void SetIsFetchedCustomServer();
  void TryCompleteFetch();
  void ReportRemoteConfigLoadTime();
  void SetLastFetchTimestamp(lang::DateTime fetchTime, bool isCurrentSession);
  void TrySendAbSegmentEvent();
  void LogABToAnalytics();

  bool _isFetchedFirebase = false;
  bool _isFetchedCustomServer = false;
  double _remoteConfigFetchStartTime = -1;
  bool _remoteConfigLoadTimeSent = false;
  bool _isFetchRetryScheduled = false;
};
