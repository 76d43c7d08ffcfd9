// Install attribution's manager: host, provider, the referrer wait and the applied values.
#include "attribution/ConversionDataProviderManager.h"

#include <algorithm>
#include <utility>

#include "Analytics/CaseBlindJson.h"
#include "Analytics/InvariantText.h"
#include "attribution/AndroidInstallReferrer/PlayInstallReferrerProvider.h"
#include "attribution/ConversionDataInfoStorageProvider.h"
#include "attribution/ConversionDataProvider/ConversionDataProvider.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/FrameHooks.h"
#include "engine/Json.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Subscription.h"
#include "engine/Time.h"
#include "lang/NumberText.h"

namespace {

namespace Runtime = Orvalle::ConversionDataProvider::Runtime;
using Manager = ConversionDataProviderManager;

// Connects the host application with the attribution provider and keeps the state they share.
// Registration, start-up and the attribution callbacks lead to EnsureInitialized, which builds
// storage and provider once an enabled host exists. A remote config activation starts a wait for
// the stored install referrer, polled from a frame hook, and the provider handles the config when
// the wait ends. The provider calls back here for the target table, for saving and reporting
// accepted values, and for a new config fetch.
struct ManagerStatics {
  bool _initialized = false;
  // Kept apart from _initialized so that a repeated set-up does not subscribe twice.
  bool _subscribed = false;
  bool _referrerWaitInProgress = false;
  std::shared_ptr<ConversionDataInfoStorageProvider> _storage;
  std::shared_ptr<Runtime::IConversionDataProvider> _provider;
  std::shared_ptr<IConversionDataHost> _host;
  // Both times are on the Now() clock, in seconds since start-up, and mean something only while a
  // wait is in progress.
  double waitDeadline = 0;
  double nextWaitCheck = 0;
  engine::Subscription waitHook;
};

// The state is fetched from the current engine process, so callers take the reference afresh
// instead of keeping it between calls.
ManagerStatics& S() {
  return engine::Process::Current().State<ManagerStatics>();
}

std::string_view Bool(bool value) {
  return value ? "True" : "False";
}

// Lets the log tell an absent text, "null", from an empty one.
std::string OrNull(const std::optional<std::string>& text) {
  return text ? *text : "null";
}

double Now() {
  return engine::Time::RealtimeSinceStartupAsDouble();
}

}  // namespace

bool ConversionDataProviderManager::IsLogsEnabled() {
  // Without a host nothing is logged, so messages before RegisterHost are dropped.
  const ManagerStatics& s = S();
  return s._host && s._host->EnableLogs();
}

void ConversionDataProviderManager::LogInfo(std::string_view message) {
  if (IsLogsEnabled()) {
    Debugging::Console::Log(std::string(LogPrefix) + " " + std::string(message));
  }
}

void ConversionDataProviderManager::LogException(std::string_view message, const std::exception& exception) {
  if (IsLogsEnabled()) {
    Debugging::Console::LogError(std::string(LogPrefix) + " " + std::string(message) + "\n" +
                                 exception.what());
  }
}

void ConversionDataProviderManager::Initialize() {
  LogInfo("Initialize: start-up hook");
  EnsureInitialized();
}

void ConversionDataProviderManager::RegisterHost(std::shared_ptr<IConversionDataHost> host) {
  // Replaced before the log call, so the new host's own EnableLogs decides whether this message
  // appears. A null host is accepted, and set-up then waits for another one.
  S()._host = std::move(host);
  const IConversionDataHost* kept = S()._host.get();
  LogInfo("RegisterHost: host=" + (kept ? std::string(kept->Name()) : std::string("null")) +
          ", enabled=" + std::string(Bool(kept && kept->IsEnabled())) +
          ", logs=" + std::string(Bool(kept && kept->EnableLogs())));
  EnsureInitialized();
}

void ConversionDataProviderManager::EnsureInitialized() {
  ManagerStatics& s = S();
  if (s._initialized) {
    LogInfo("EnsureInitialized: already initialized");
    return;
  }
  // Leaves _initialized false, so a later registration or attribution callback tries again.
  if (!s._host || !s._host->IsEnabled()) {
    LogInfo("EnsureInitialized: skipped (host_null=" + std::string(Bool(!s._host)) +
            ", enabled=" + std::string(Bool(s._host && s._host->IsEnabled())) + ")");
    return;
  }
  // Made before the builder, which receives it, and before SaveAndSendToAnalytics can be called,
  // which dereferences it unchecked.
  s._storage = std::make_shared<ConversionDataInfoStorageProvider>();
  LogInfo("EnsureInitialized: building provider");
  auto builder = Runtime::ConversionDataProviderBuilder::Create(s._storage, SaveAndSendToAnalytics,
                                                                std::string(DefaultOrganicName));
  builder.WithTargetMediaSourcesGetter(GetTargetMediaSources)
      .WithAnalyticsEventSender(SendInstallReferrerEvent)
      .WithPropertiesUpdateFinishListener(OnPropertiesUpdateFinished);
  // Decided once, while building: with logs off at this moment the provider gets no loggers, and
  // its handlers test for that before logging.
  if (IsLogsEnabled()) {
    builder.WithLogger(LogInfo).WithExceptionLogger(LogException);
  }
  s._provider = builder.Build();
  s._provider->CachePlayInstallReferrer();
  if (!s._subscribed) {
    // Comes after the provider is set, since OnRemoteConfigActivated drops an activation that
    // finds none.
    s._host->SubscribeRemoteConfigActivated(OnRemoteConfigActivated);
    s._subscribed = true;
    LogInfo("SubscribeToRemoteConfigActivated: subscribed");
  } else {
    LogInfo("SubscribeToRemoteConfigActivated: already subscribed");
  }
  // Set last, so an exception on the way leaves the next call free to build again.
  s._initialized = true;
  LogInfo("EnsureInitialized: done");
}

void ConversionDataProviderManager::OnAppsFlyerConversionDataSuccess(
    const std::optional<std::string>& conversionData) {
  // The callback may be the first call to find an enabled host. If there is still none, no
  // provider exists and the text goes no further.
  EnsureInitialized();
  LogInfo("OnAppsFlyerConversionDataSuccess: length=" +
          std::to_string(conversionData ? conversionData->size() : 0));
  if (const auto& provider = S()._provider) {
    // An absent text is passed on as an empty one.
    provider->OnConversionDataSuccess(conversionData.value_or(""));
  }
}

void ConversionDataProviderManager::OnAppsFlyerConversionDataFailure(
    const std::optional<std::string>& error) {
  EnsureInitialized();
  LogInfo("OnAppsFlyerConversionDataFailure: error=" + OrNull(error));
  if (const auto& provider = S()._provider) {
    provider->OnConversionDataFailure(error.value_or(""));
  }
}

std::string ConversionDataProviderManager::AppliedMediaSource() {
  // Empty until EnsureInitialized has made the storage; the three getters below behave alike.
  return S()._storage ? S()._storage->AppliedMediaSource() : std::string();
}

std::string ConversionDataProviderManager::AppliedCampaign() {
  return S()._storage ? S()._storage->AppliedCampaign() : std::string();
}

std::string ConversionDataProviderManager::AppliedAgency() {
  return S()._storage ? S()._storage->AppliedAgency() : std::string();
}

std::string ConversionDataProviderManager::AppliedInstallTime() {
  return S()._storage ? S()._storage->AppliedInstallTime() : std::string();
}

void ConversionDataProviderManager::GetInstallReferrerInfo(
    Orvalle::AndroidInstallReferrer::PlayInstallReferrerAndroid::Callback callback) {
  Orvalle::AndroidInstallReferrer::PlayInstallReferrerProvider::GetInstallReferrerInfo(std::move(callback));
}

void ConversionDataProviderManager::OnRemoteConfigActivated(const lang::DateTime& fetchTime,
                                                            bool isCurrentSession) {
  if (!S()._provider) {
    LogInfo("OnRemoteConfigActivated: provider is null");
    return;
  }
  LogInfo("OnRemoteConfigActivated: fetchTime=" + fetchTime.ToString() +
          ", isCurrentSession=" + std::string(Bool(isCurrentSession)));
  WaitForInstallReferrerThenHandleRemoteConfig();
}

void ConversionDataProviderManager::WaitForInstallReferrerThenHandleRemoteConfig() {
  ManagerStatics& s = S();
  // Activations that arrive during a wait share it: one handling follows at its end, not one for
  // each activation.
  if (s._referrerWaitInProgress) {
    LogInfo("WaitForInstallReferrerThenHandleRemoteConfig: already in progress");
    return;
  }
  s._referrerWaitInProgress = true;
  s.waitDeadline = Now() + InstallReferrerWaitTimeoutSeconds;
  LogInfo("WaitForInstallReferrerThenHandleRemoteConfig: start (deadline in " +
          lang::NumberText::ToString(InstallReferrerWaitTimeoutSeconds) + "s)");
  // With the key already present the handling runs inside this call, with no frame in between.
  if (engine::Settings::Current().HasKey(InstallReferrerPrefsKey)) {
    LogInfo("WaitForInstallReferrerThenHandleRemoteConfig: referrer cached");
    FinishReferrerWait();
    return;
  }
  s.nextWaitCheck = Now() + InstallReferrerWaitIntervalSeconds;
  // The hook is not removed when a wait ends. PollReferrerWait returns at once while no wait is in
  // progress, and a later wait uses the same hook.
  if (!s.waitHook.Active()) {
    s.waitHook = engine::FrameHooks::Add(engine::FrameStage::SampleInput, PollReferrerWait);
  }
}

// One step of the wait: every 0.5 s of real time the key is looked for again, until the deadline.
void ConversionDataProviderManager::PollReferrerWait() {
  ManagerStatics& s = S();
  if (!s._referrerWaitInProgress || Now() < s.nextWaitCheck) {
    return;
  }
  // The deadline ends the wait with or without a referrer, so a missing one delays the remote
  // config but does not block it.
  if (Now() >= s.waitDeadline) {
    FinishReferrerWait();
  } else if (engine::Settings::Current().HasKey(InstallReferrerPrefsKey)) {
    LogInfo("WaitForInstallReferrerThenHandleRemoteConfig: referrer cached");
    FinishReferrerWait();
  } else {
    // Counted from the planned time, not from now, so late frames do not shift the rhythm: a check
    // planned for 10.5 s that runs at 10.52 s is followed by one at 11.0 s.
    s.nextWaitCheck += InstallReferrerWaitIntervalSeconds;
  }
}

void ConversionDataProviderManager::FinishReferrerWait() {
  ManagerStatics& s = S();
  // Cleared before the handling, so an activation that arrives during it can start a wait of its
  // own.
  s._referrerWaitInProgress = false;
  LogInfo("WaitForInstallReferrerThenHandleRemoteConfig: done, handling remote config");
  // The provider is not null here: waits are started by OnRemoteConfigActivated, which has checked
  // it.
  s._provider->HandleSyncRemoteConfig();
}

// Reads the table of search texts and analytics names from the remote config. The order of the
// entries is kept because the referrer parser takes the first match and MediaSourcesHash depends
// on it.
Runtime::TargetMediaSources ConversionDataProviderManager::GetTargetMediaSources() {
  Runtime::TargetMediaSources table;
  const auto& host = S()._host;
  const std::string text = host ? host->GetRemoteConfigString(RCManager::INSTALL_REFERRER_MEDIA_SOURCES) : "";
  if (InvariantText::IsBlank(text)) {
    LogInfo("GetTargetMediaSources: empty config");
    return table;
  }
  std::string error;
  const std::optional<nlohmann::json> json = engine::ParseJson(text, &error, engine::kConfigJsonLimits);
  // Failures give an empty table, never the part read so far, and warn when logs are enabled.
  auto fail = [&](std::string_view reason) {
    if (IsLogsEnabled()) {
      Debugging::Console::LogWarning(std::string(LogPrefix) +
                                     " Failed to parse remote config: " + std::string(reason));
    }
    return Runtime::TargetMediaSources{};
  };
  if (!json) {
    return fail(error);
  }
  const nlohmann::json* sources = FindMemberIgnoreCase(*json, "Sources");
  // Missing or null "Sources" counts as no targets, not as a failure.
  if (!json->is_object() || sources == nullptr || sources->is_null()) {
    LogInfo("GetTargetMediaSources: no sources");
    return table;
  }
  if (!sources->is_array()) {
    return fail("\"Sources\" is not an array");
  }
  for (const nlohmann::json& entry : *sources) {
    if (entry.is_null()) {
      continue;
    }
    const nlohmann::json* search = FindMemberIgnoreCase(entry, "SearchValue");
    const nlohmann::json* name = FindMemberIgnoreCase(entry, "AnalyticsName");
    // A missing or null text is tolerated here and the entry is skipped below as blank. Another
    // type, such as a number, rejects the whole table, including entries already kept.
    if (!entry.is_object() || (search && !search->is_string() && !search->is_null()) ||
        (name && !name->is_string() && !name->is_null())) {
      return fail("an entry of \"Sources\" is not a pair of texts");
    }
    const std::string searchValue = search && search->is_string() ? search->get<std::string>() : "";
    const std::string analyticsName = name && name->is_string() ? name->get<std::string>() : "";
    // An empty search text would be found in any referrer and so hide the entries after it.
    if (InvariantText::IsBlank(searchValue) || InvariantText::IsBlank(analyticsName)) {
      continue;
    }
    auto same = std::find_if(table.begin(), table.end(), [&](const auto& kept) {
      return InvariantText::EqualsIgnoreCase(kept.first, searchValue);
    });
    // A repeated search text keeps its first place and spelling but takes the last name: (Foo, A),
    // (bar, B), (foo, C) becomes (Foo, C), (bar, B).
    if (same != table.end()) {
      same->second = analyticsName;
    } else {
      table.emplace_back(searchValue, analyticsName);
    }
  }
  LogInfo("GetTargetMediaSources: sources=" + std::to_string(table.size()));
  return table;
}

void ConversionDataProviderManager::SaveAndSendToAnalytics(
    const Runtime::IConversionPropertySetParameters& proposal, const std::string& savedValue) {
  const std::optional<std::string>& value = proposal.PropertyValue();
  LogInfo("SaveAndSendToAnalytics: type=" + std::string(Runtime::PropertyName(proposal.PropertyType())) +
          ", value=" + OrNull(value) + ", savedValue=" + savedValue);
  // An empty value never replaces an applied one, neither in storage nor in analytics.
  if (!value || value->empty()) {
    LogInfo("SaveAndSendToAnalytics: skip (no parameters or empty value)");
    return;
  }
  // A value equal to the saved one is neither stored nor reported again.
  if (!savedValue.empty() && savedValue == *value) {
    LogInfo("SaveAndSendToAnalytics: skip (value unchanged)");
    return;
  }
  ConversionDataInfoStorageProvider& storage = *S()._storage;
  // Stays empty for a property the switch does not know, and SetUserProperty skips an empty key. A
  // new Property needs a case here to be stored and reported.
  std::string_view key;
  switch (proposal.PropertyType()) {
    case Runtime::Property::MediaSource:
      storage.SetAppliedMediaSource(*value);
      key = MediaSourcePropertyKey;
      break;
    case Runtime::Property::Campaign:
      storage.SetAppliedCampaign(*value);
      key = CampaignPropertyKey;
      break;
    case Runtime::Property::Agency:
      storage.SetAppliedAgency(*value);
      key = AgencyPropertyKey;
      break;
    case Runtime::Property::InstallTime:
      storage.SetAppliedInstallTime(*value);
      key = InstallTimePropertyKey;
      break;
  }
  SetUserProperty(key, value);
  LogInfo("SaveAndSendToAnalytics: set " + std::string(key) + "=" + *value);
}

void ConversionDataProviderManager::SetUserProperty(std::string_view key,
                                                    const std::optional<std::string>& value) {
  if (key.empty()) {
    LogInfo("SetUserProperty: skip (empty key)");
    return;
  }
  LogInfo("SetUserProperty: " + std::string(key) + "=" + value.value_or(""));
  if (const auto& host = S()._host) {
    // An absent value reaches the host as an empty text.
    host->SetUserProperty(key, value.value_or(""));
  }
}

void ConversionDataProviderManager::SendInstallReferrerEvent(std::string_view eventName,
                                                             const AnalyticParameters& eventData) {
  LogInfo("SendInstallReferrerEvent: " + std::string(eventName) +
          ", keys=" + std::to_string(eventData.size()));
  if (const auto& host = S()._host) {
    host->SendEvent(eventName, eventData);
  }
}

void ConversionDataProviderManager::OnPropertiesUpdateFinished() {
  LogInfo("OnPropertiesUpdateFinished: fetching remote config");
  if (const auto& host = S()._host) {
    // An activation after this fetch passes through OnRemoteConfigActivated again.
    // ConversionHandlerPlayInstall stops at a table whose hash has not changed, so it does not
    // propose the same values in a circle.
    host->FetchRemoteConfig();
  }
}
