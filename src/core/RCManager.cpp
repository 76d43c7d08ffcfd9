// The single source of tunable values.
#include "core/RCManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/CustomSettingsRequest.h"
#include "core/QV/DataManager.h"
#include "core/RCManagerDependents.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "lang/Format.h"
#include "lang/Math.h"
#include "lang/NumberText.h"
#include "lang/TextCase.h"

namespace {

// Runs the remote configuration cycle and serves its values through static getters. State common
// to the process sits in one struct that the getters and the component share, while the flags of
// the fetch in progress sit on the component. Initialize hands the defaults to the service, then
// FetchData, FetchComplete and OnActivated follow one another as main-thread continuations, with a
// delayed retry when a fetch does not succeed. After a successful fetch the custom settings step
// runs beside activation, and IsFetched turns true once both have ended. The getters read the live
// value directly or go through the settings store, where a key's pinned or last fetched value is
// kept.
struct RCManagerStatics {
  RCManager* instance = nullptr;
  services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
  bool isFetched = false;
  bool isCustomServerFetchedCorrectly = false;
  bool defaultsBuilt = false;
  RCManager::DefaultsTable defaults;
  engine::Event<lang::DateTime, bool> onRemoteConfigActivated;
};

// The state hangs on the current engine::Process and is looked up on each call, so do not keep the
// reference beyond that process.
RCManagerStatics& Statics() {
  return engine::Process::Current().State<RCManagerStatics>();
}

engine::Settings& Store() {
  return engine::Settings::Current();
}

// The type of the non-fatal report for a real that does not parse.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For a key "coins" this gives "coins_reset_cached".
std::string ResetKey(std::string_view key) {
  return std::string(key) + std::string(RCManager::RESET_CACHED_TEMPLATE);
}

// True when nothing is stored yet, or while the live reset flag is on. As long as that flag stays
// true each pinned read stores the live value again, so pinning resumes only after the flag is
// switched off.
bool NeedsPin(std::string_view key) {
  return !Store().HasKey(key) || RCManager::GetBool(ResetKey(key));
}

// The service's value, or the table's default while the service has not been handed the table yet (a getter
// read before Initialize, or by a test without the component).
services::ConfigValue LiveValue(std::string_view key) {
  services::ConfigValue value = services::FirebaseRemoteConfig::GetValue(key);
  // StaticValue means that the service has neither a remote value nor a default for the key. A key
  // that is missing from the table too falls through to the service's own value below.
  if (value.Source() == services::ValueSource::StaticValue) {
    const RCManager::DefaultsTable& defaults = RCManager::Defaults();
    if (auto it = defaults.find(key); it != defaults.end()) {
      // The boxed default is turned into text first, so a bool or integer default is converted by
      // the same ConfigValue views as a remote value.
      return services::ConfigValue(services::ConfigDefaultText(it->second),
                                   services::ValueSource::DefaultValue);
    }
  }
  return value;
}

}  // namespace

// The newest component takes over the instance pointer, even if an older one still exists.
RCManager::RCManager() {
  Statics().instance = this;
}

RCManager::~RCManager() {
  // FindState may return null here, which the check allows for. Comparing with this keeps an older
  // component, destroyed after a newer one was created, from clearing the newer one's
  // registration.
  if (RCManagerStatics* statics = engine::Process::Current().FindState<RCManagerStatics>();
      statics != nullptr && statics->instance == this) {
    statics->instance = nullptr;
  }
}

RCManager* RCManager::Instance() {
  return Statics().instance;
}

services::DependencyStatus RCManager::DependencyStatus() {
  return Statics().dependencyStatus;
}

bool RCManager::IsFetched() {
  return Statics().isFetched;
}

bool RCManager::IsCustomServerFetchedCorrectly() {
  return Statics().isCustomServerFetchedCorrectly;
}

engine::Event<lang::DateTime, bool>& RCManager::OnRemoteConfigActivated() {
  return Statics().onRemoteConfigActivated;
}

const RCManager::DefaultsTable& RCManager::Defaults() {
  RCManagerStatics& statics = Statics();
  if (!statics.defaultsBuilt) {
    // The flag is set before filling, so a call to Defaults made while the table is being built
    // returns the table as far as it has got instead of starting a second fill.
    statics.defaultsBuilt = true;
    FillDefaults(statics.defaults);
  }
  return statics.defaults;
}

// The status is logged and stored but does not decide whether a fetch starts.
void RCManager::Initialize(services::DependencyStatus status) {
  Debugging::Console::Log("RCManager. Initialize: " + std::string(services::DependencyStatusName(status)));
  Debugging::Console::Log("Initialize RCManager");
  RCManagerStatics& statics = Statics();
  statics.isCustomServerFetchedCorrectly = false;
  // Without this, the session time of an earlier run would still be returned before this run has
  // activated anything.
  Store().DeleteKey(LastFetchSessionTimestampKey);
  statics.defaultsBuilt = true;
  // Refilling clears the table first, which also drops entries that an earlier custom settings
  // answer merged in.
  FillDefaults(statics.defaults);
  // The continuation may run after the component is gone, so it holds a handle and does nothing
  // when Get returns null. The other callbacks in this class follow the same pattern.
  engine::Handle<RCManager> self(this);
  services::FirebaseRemoteConfig::SetDefaultsAsync(statics.defaults)
      .ContinueWithOnMainThread([self](const engine::Task<>&) {
        if (RCManager* manager = self.Get()) {
          manager->FetchData();
        }
      });
  Debugging::Console::Log("RemoteConfig configured and ready!");
  statics.dependencyStatus = status;
}

void RCManager::FetchData() {
  Debugging::Console::Log("Fetching data...");
  // Each attempt restarts the clock, so after a retry the reported load time covers the latest
  // attempt and not the delay before it.
  _remoteConfigFetchStartTime = engine::Time::RealtimeSinceStartupAsDouble();
  _remoteConfigLoadTimeSent = false;
  engine::Handle<RCManager> self(this);
  // A cache expiration of 0 asks the service for fresh values instead of accepting recently
  // fetched ones.
  services::FirebaseRemoteConfig::FetchAsync(0).ContinueWithOnMainThread([self](const engine::Task<>& task) {
    if (RCManager* manager = self.Get()) {
      manager->FetchComplete(task);
    }
  });
}

// The task's own state only picks the log line. What happens next depends on LastFetchStatus,
// which the service reports separately.
void RCManager::FetchComplete(const engine::Task<>& task) {
  if (task.IsCanceled()) {
    Debugging::Console::Log("Fetch canceled.");
  } else if (task.IsFaulted()) {
    Debugging::Console::Log("Fetch encountered an error.");
  } else {
    Debugging::Console::Log("Fetch completed successfully!");
  }
  const services::ConfigInfo info = services::FirebaseRemoteConfig::Info();
  switch (info.LastFetchStatus) {
    case services::LastFetchStatus::Success: {
      _isFetchRetryScheduled = false;
      RCManagerDependents::Current().UpdateFilters();
      // This starts before activation, so the server address and country code it reads are the
      // previously activated values or the defaults, not those just fetched. It may also end
      // before or after activation; TryCompleteFetch accepts either order.
      StartCustomSettingsDataUpdating();
      engine::Handle<RCManager> self(this);
      // The boolean result is not read, so OnActivated also runs when activation reports that
      // nothing changed.
      services::FirebaseRemoteConfig::ActivateAsync().ContinueWithOnMainThread(
          [self](const engine::Task<bool>&) {
            if (RCManager* manager = self.Get()) {
              manager->OnActivated();
            }
          });
      break;
    }
    case services::LastFetchStatus::Failure:
      ScheduleFetchRetry();
      if (info.LastFetchFailureReason == services::FetchFailureReason::Throttled) {
        Debugging::Console::Log("Fetch throttled until " + info.ThrottledEndTime.ToString());
      } else if (info.LastFetchFailureReason == services::FetchFailureReason::Error) {
        Debugging::Console::Log("Fetch failed for unknown reason");
      }
      break;
    case services::LastFetchStatus::Pending:
      ScheduleFetchRetry();
      Debugging::Console::Log("Latest Fetch call still pending.");
      break;
  }
}

// The order matters to listeners. The activation event is raised before the Firebase half is
// marked as fetched, so on the first activation its subscribers still see IsFetched as false. The
// dependent managers start after that mark, though the custom settings step may still be running.
void RCManager::OnActivated() {
  const lang::DateTime fetchTime = services::FirebaseRemoteConfig::Info().FetchTime;
  Debugging::Console::Log("Remote data loaded and ready (last fetch time " + fetchTime.ToString() + ").");
  SetLastFetchTimestamp(fetchTime, true);
  SetIsFetchedFirebase();
  RCManagerDependents::Current().InitDependentManagers();
  TrySendAbSegmentEvent();
  LogABToAnalytics();
}

void RCManager::SetLastFetchTimestamp(lang::DateTime fetchTime, bool isCurrentSession) {
  const std::string text = fetchTime.ToString("u");
  // Both keys receive the same text, but Initialize deletes the session key, so this one alone
  // still holds the time of an earlier run.
  Store().SetString(LastFetchTimestampKey, text);
  Store().SetString(LastFetchSessionTimestampKey, text);
  // A failing subscriber must not keep remote configuration from counting as fetched.
  OnRemoteConfigActivated().InvokeLoggingErrors(fetchTime, isCurrentSession);
}

void RCManager::ScheduleFetchRetry() {
  // One pending delay is enough; without the check, repeated failures would each start their own
  // chain of fetches.
  if (_isFetchRetryScheduled) {
    return;
  }
  Debugging::Console::Log("Schedule RC Fetch...");
  _isFetchRetryScheduled = true;
  // The manager is passed as a parameter and not captured. The lambda object is a temporary that
  // ends with this statement, so captures would dangle after the first co_await, while parameters
  // live in the coroutine frame.
  StartCoroutine([](RCManager& manager) -> engine::Routine {
    co_await engine::WaitForSeconds(FetchRetryDelaySeconds);
    // Cleared before fetching, so that a new failure can schedule the next retry.
    manager._isFetchRetryScheduled = false;
    manager.FetchData();
  }(*this));
}

void RCManager::StartCustomSettingsDataUpdating() {
  const std::string url = GetString(CUSTOM_SETTINGS_SERVER_ADDRESS);
  const std::int64_t now = engine::Time::UtcNow().ToUnixSeconds();
  const std::int32_t last = Store().GetInt(LastCustomConfigRequestTimeKey, 0);
  // Single precision, as the throttle always compared; at today's times it rounds to 128 s steps.
  if (url.empty() || url.size() <= 4 ||
      !(static_cast<float>(last) + DelayBetweenCustomConfigUpdateRequests <= static_cast<float>(now))) {
    // No request goes out on this path, so the step has to be marked as ended here. Otherwise
    // TryCompleteFetch would keep waiting and IsFetched would stay false.
    SetIsFetchedCustomServer();
    return;
  }
  // Stored before sending, so a request that fails counts as an attempt too.
  Store().SetInt(LastCustomConfigRequestTimeKey, static_cast<std::int32_t>(now));
  engine::GameObject& object = engine::GameObject::Create("CustomSettingsRequest");
  CustomSettingsRequest& request = object.AddComponent<CustomSettingsRequest>();
  request.Fill(url, QV::DataManager::UserID(), GetString(COUNTRY_CODE),
               engine::Localization::CurrentLanguageCode());
  engine::Handle<RCManager> self(this);
  engine::Handle<CustomSettingsRequest> sent(&request);
  // Both reactions are attached before Send, so an answer cannot arrive before there is something
  // to receive it.
  request.AddErrorReaction([self] {
    if (RCManager* manager = self.Get()) {
      manager->OnErrorServerRequest();
    }
  });
  request.AddSuccessReaction([self, sent] {
    // The answer is read from the request object itself, so both the manager and the request must
    // still exist.
    RCManager* manager = self.Get();
    CustomSettingsRequest* answered = sent.Get();
    if (manager != nullptr && answered != nullptr) {
      manager->ApplyCustomSettings(*answered);
    }
  });
  request.Send();
}

// Merges the answer into the defaults table, not over remote values: a key that has an activated
// remote value keeps it. Each path through here ends the custom settings step, usable answer or
// not.
void RCManager::ApplyCustomSettings(const CustomSettingsRequest& request) {
  const std::string& config = request.ConfigStringData();
  std::optional<nlohmann::json> members = config.empty() ? std::nullopt : engine::ParseJson(config);
  // Valid JSON that is not an object, such as [1], is rejected as well, because the loop below
  // needs named members.
  if (!members || !members->is_object()) {
    Debugging::Console::LogWarning("The custom settings answer carried no usable config; the defaults stay");
    SetIsFetchedCustomServer();
    return;
  }
  Store().SetString(LastCustomConfigStringDataKey, config);
  DefaultsTable& defaults = Statics().defaults;
  for (const auto& [key, value] : members->items()) {
    if (value.is_string()) {
      defaults[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // Numbers and booleans are stored as their JSON text, so 12 becomes "12" and true becomes
      // "true". An entry that was an integer default thereby changes to text: GetInt still parses
      // it, but GetCachedAbValueSnapshot now reads the key as a string.
      defaults[key] = value.dump();
    } else {
      Debugging::Console::LogWarning("Custom settings: the value of " + key +
                                     " is neither text, number nor boolean; the key keeps its default");
    }
  }
  // The service is given the whole table again, since changing the map alone does not reach it.
  services::FirebaseRemoteConfig::SetDefaultsAsync(defaults);
  // Set before the step is marked as ended, so this flag is already right when IsFetched turns
  // true.
  Statics().isCustomServerFetchedCorrectly = true;
  SetIsFetchedCustomServer();
  RCManagerDependents::Current().UpdateFilters();
}

// An error ends the step as well, so a server that cannot be reached does not hold up IsFetched.
void RCManager::OnErrorServerRequest() {
  SetIsFetchedCustomServer();
}

void RCManager::SetIsFetchedFirebase() {
  _isFetchedFirebase = true;
  TryCompleteFetch();
}

void RCManager::SetIsFetchedCustomServer() {
  _isFetchedCustomServer = true;
  TryCompleteFetch();
}

// Called by both halves; whichever ends second completes the fetch. No code here sets isFetched
// back to false, so a later retry or fetch does not withdraw it.
void RCManager::TryCompleteFetch() {
  if (_isFetchedFirebase && _isFetchedCustomServer) {
    Statics().isFetched = true;
    ReportRemoteConfigLoadTime();
  }
}

void RCManager::ReportRemoteConfigLoadTime() {
  // A negative start time means that no measurement is running. Together with the sent flag this
  // limits the event to one per FetchData call.
  if (_remoteConfigLoadTimeSent || _remoteConfigFetchStartTime < 0) {
    return;
  }
  _remoteConfigLoadTimeSent = true;
  // Seconds become milliseconds, with negative differences raised to 0. A start at 10.0 and an end
  // at 12.3456 give 2345.6, which is reported as 2346.
  const double elapsed =
      std::max(0.0, (engine::Time::RealtimeSinceStartupAsDouble() - _remoteConfigFetchStartTime) * 1000.0);
  const int durationMs = static_cast<int>(lang::Math::Round(elapsed));
  RCManagerDependents::Current().SendEvent("remote_config_load_time", "duration_ms", durationMs);
  _remoteConfigFetchStartTime = -1;
}

void RCManager::TrySendAbSegmentEvent() {
  const std::string segment = GetString(NAME_OF_SEGMENT);
  // The store returns empty text when nothing was saved, so an empty segment on a first run logs
  // nothing. Saving the segment afterwards limits the event to changes, across runs too.
  if (segment != Store().GetString(NAME_OF_SEGMENT)) {
    RCManagerDependents::Current().LogAbSegmentEvent(segment);
    Store().SetString(NAME_OF_SEGMENT, segment);
  }
}

void RCManager::LogABToAnalytics() {
  const std::string keys = GetString(UNDER_AB);
  std::size_t start = 0;
  // Splits on line breaks, spaces and commas. In "a, b" the comma and the space leave an empty
  // piece between them, which is skipped. With a trailing separator start equals the size, where
  // substr still validly returns empty text.
  while (start <= keys.size()) {
    const std::size_t end = keys.find_first_of("\n\r ,", start);
    const std::string key = keys.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!key.empty()) {
      // The live value and the pinned one are logged side by side; a key that was never pinned is
      // logged with the sentinels.
      const CachedAbValueSnapshot snapshot = GetCachedAbValueSnapshot(key);
      RCManagerDependents::Current().LogUndedAB(key, GetString(key), snapshot.StringValue,
                                                snapshot.FloatValue, snapshot.IntValue);
    }
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
}

std::string RCManager::GetString(std::string_view key) {
  return LiveValue(key).StringValue();
}

int RCManager::GetInt(std::string_view key, int defValue) {
  return lang::NumberText::TryParseInt32(GetString(key)).value_or(defValue);
}

float RCManager::GetFloat(std::string_view key) {
  const std::string text = GetString(key);
  if (std::optional<float> value = lang::NumberText::TryParseSingle(text)) {
    return *value;
  }
  Debugging::Crashlytics::LogException(
      FormatException("Can not parse for key: " + std::string(key) + " string value " + text));
  return 0.0f;
}

std::int64_t RCManager::GetLong(std::string_view key) {
  return LiveValue(key).LongValue();
}

double RCManager::GetDouble(std::string_view key) {
  return LiveValue(key).DoubleValue();
}

bool RCManager::GetBool(std::string_view key) {
  return LiveValue(key).BooleanValue();
}

// A stored entry of another type than the getter's reads as the live value rather than as nothing.
std::string RCManager::GetCachedString(std::string_view key) {
  // Read once, so the same value serves as the new pin and as the fallback below.
  const std::string live = GetString(key);
  if (NeedsPin(key)) {
    Store().SetString(key, live);
  }
  return Store().GetString(key, live);
}

int RCManager::GetCachedInt(std::string_view key) {
  const int live = GetInt(key, 0);
  if (NeedsPin(key)) {
    Store().SetInt(key, live);
  }
  return Store().GetInt(key, live);
}

float RCManager::GetCachedFloat(std::string_view key) {
  if (NeedsPin(key)) {
    Store().SetFloat(key, GetFloat(key));
  }
  // The live read is deferred because a malformed real is reported on each read.
  const float stored = Store().GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  // NaN marks an entry that is absent or of another type. It needs isnan, because NaN does not
  // compare equal even to itself.
  return std::isnan(stored) ? GetFloat(key) : stored;
}

bool RCManager::GetCachedBool(std::string_view key) {
  const bool live = GetBool(key);
  if (NeedsPin(key)) {
    // Booleans are stored as the integers 1 and 0, and a stored integer other than 1 reads back as
    // false.
    Store().SetInt(key, live ? 1 : 0);
  }
  return Store().GetInt(key, live ? 1 : 0) == 1;
}

std::string RCManager::GetCachedStringIfFetched(std::string_view key) {
  const std::string live = GetString(key);
  // Before the fetch completes nothing is written, so a default is not pinned ahead of the remote
  // value that may replace it.
  if (IsFetched() && NeedsPin(key)) {
    Store().SetString(key, live);
  }
  return Store().GetString(key, live);
}

bool RCManager::GetCachedBoolIfFetched(std::string_view key) {
  const bool live = GetBool(key);
  if (IsFetched() && NeedsPin(key)) {
    Store().SetInt(key, live ? 1 : 0);
  }
  return Store().GetInt(key, live ? 1 : 0) == 1;
}

std::string RCManager::GetLastFetchedString(std::string_view key) {
  // This overwrites the stored value on each read, unlike the pinned getters, so the store follows
  // the live value once fetched.
  if (IsFetched()) {
    Store().SetString(key, GetString(key));
  }
  return Store().GetString(key);
}

float RCManager::GetLastFetchedFloat(std::string_view key) {
  if (IsFetched()) {
    Store().SetFloat(key, GetFloat(key));
  }
  return Store().GetFloat(key);
}

bool RCManager::GetLastFetchedBool(std::string_view key) {
  if (IsFetched()) {
    Store().SetInt(key, GetBool(key) ? 1 : 0);
  }
  return Store().GetInt(key) == 1;
}

int RCManager::GetLastFetchedIntOrDefault(std::string_view key) {
  // Read even when not fetched, because it is also the fallback for an empty store.
  const int live = GetInt(key, 0);
  if (IsFetched()) {
    Store().SetInt(key, live);
  }
  return Store().GetInt(key, live);
}

bool RCManager::GetLastFetchedBoolOrDefault(std::string_view key) {
  const bool live = GetBool(key);
  if (IsFetched()) {
    Store().SetInt(key, live ? 1 : 0);
  }
  return Store().GetInt(key, live ? 1 : 0) == 1;
}

std::string RCManager::GetLastFetchTimestampString() {
  return Store().GetString(LastFetchTimestampKey);
}

std::string RCManager::GetLastFetchSessionTimestampString() {
  return Store().GetString(LastFetchSessionTimestampKey);
}

std::string RCManager::GetMediationSMAModifierIndexKey(std::string_view adTypeName) {
  // Lower-casing covers the whole formatted key and not just the ad type, so callers may pass
  // either case.
  return lang::TextCase::ToLower(
      lang::Format(MEDIATION_SMA_MODIFIER_INDEX_TEMPLATE, std::string(adTypeName)));
}

std::string RCManager::GetMediationSMAModifierPercentKey(std::string_view adTypeName) {
  return lang::TextCase::ToLower(
      lang::Format(MEDIATION_SMA_MODIFIER_PERCENT_TEMPLATE, std::string(adTypeName)));
}

// Returns the name of the key to read, not the placements themselves.
std::string RCManager::GetPromoPlacements(bool isGoodDevice) {
  return std::string(isGoodDevice ? PROMO_PLACEMENTS : LOW_PERFORMANCE_PROMO_PLACEMENTS);
}

RCManager::CachedAbValueSnapshot RCManager::GetCachedAbValueSnapshot(std::string_view key) {
  CachedAbValueSnapshot snapshot;
  // Leaving early keeps the getters below from pinning a key just because a report looked at it.
  if (!Store().HasKey(key)) {
    return snapshot;
  }
  const DefaultsTable& defaults = Defaults();
  if (auto it = defaults.find(key); it != defaults.end()) {
    // Real defaults are boxed as text, so they land in this branch and FloatValue keeps its
    // sentinel.
    if (std::holds_alternative<std::string>(it->second)) {
      snapshot.StringValue = GetCachedString(key);
      snapshot.HasStringValue = true;
    } else if (std::holds_alternative<bool>(it->second)) {
      snapshot.IntValue = GetCachedBool(key) ? 1 : 0;
      snapshot.HasIntValue = true;
    } else {
      // Takes both 32-bit and 64-bit integer defaults, so a 64-bit value has to fit in an int to
      // be reported.
      snapshot.IntValue = GetCachedInt(key);
      snapshot.HasIntValue = true;
    }
    return snapshot;
  }
  // With no default to name the type, the entry is read as all three. The flags then say that a
  // slot was read, not that it held a value of that type.
  snapshot.StringValue = Store().GetString(key, CachedValueNotFoundString);
  snapshot.FloatValue = Store().GetFloat(key, CachedValueNotFoundFloat);
  snapshot.IntValue = Store().GetInt(key, CachedValueNotFoundInt);
  snapshot.HasStringValue = snapshot.HasFloatValue = snapshot.HasIntValue = true;
  return snapshot;
}
