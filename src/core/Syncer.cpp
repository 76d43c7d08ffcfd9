// The game clock: server time from the time endpoint kept running with the frame time.
#include "core/Syncer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Console.h"
#include "core/CoreAnalytics.h"
#include "core/CustomSettingsRequest.h"
#include "core/RCManager.h"
#include "engine/Handle.h"
#include "engine/Http.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/Format.h"
#include "lang/NumberText.h"
#include "services/local/LocalEndpoints.h"

namespace {

// Keeps a server clock running between time requests and judges from it whether the game is
// online. SyncTimeCoroutine sets the clock from the time endpoint, Update moves it on by the frame
// time, and Expired compares it with the device clock to tell when a new request is due.
// EnsureConnection, repeated after Initialize, starts StartPing, whose successes stamp the time
// that Connected looks at. The state sits in one process-wide SyncerStatics, while the coroutines
// and the address index belong to the component. Pings wait for a first sync, because their times
// are read from the server clock.
constexpr const char* kEnsureTimeSynced = "EnsureTimeSynced";
constexpr const char* kEnsureConnection = "EnsureConnection";

struct SyncerStatics {
  engine::Handle<Syncer> instance;
  std::vector<std::string> pingUrls;
  engine::Event<bool> onConnectionStatusChanged;
  // Server time of the last success, debug offset included, so it compares directly with
  // ServerUtcNow.
  double lastConnectedMillis = 0;
  // Despite the name this is the current server time in Unix milliseconds: a sync sets it and
  // Update moves it on, without the debug offset.
  double lastSyncedServerMillis = -1;
  lang::TimeSpan timeDiff;
  bool timeSynced = false;
  bool prevConnected = false;
  float pingInterval = 1;
  bool logPing = false;
};

SyncerStatics& Statics() {
  return engine::Process::Current().State<SyncerStatics>();
}

lang::DateTime UnixMillis(double millis, lang::DateTimeKind kind) {
  return lang::DateTime::SpecifyKind(TimeExtensions::MinUtcDateTime(), kind).AddMilliseconds(millis);
}

// Server time as UTC with the debug offset; meaningful only while synced.
lang::DateTime ServerUtcNow() {
  return UnixMillis(Statics().lastSyncedServerMillis, lang::DateTimeKind::Utc)
      .AddSeconds(Syncer::FakeTimeOffset());
}

// Both readings carry the debug offset, so it cancels out while it stays unchanged; setting it 10
// s ahead makes the last success look 10 s older until the next one.
double ConnectedMillis() {
  return TimeExtensions::TotalMillis(ServerUtcNow()) - Statics().lastConnectedMillis;
}

// With the device 5 s ahead at the sync, timeDiff is 5 s; if the device later reads 12:01:05 while
// the running clock stands at 12:00:56, the drift is 4000 ms and the clock counts as expired.
// Moving the device clock by more than 3 s in either direction does the same.
bool Expired() {
  const SyncerStatics& statics = Statics();
  const double deviceAsServer = TimeExtensions::TotalMillis(engine::Time::UtcNow() - statics.timeDiff);
  return std::abs(deviceAsServer - statics.lastSyncedServerMillis) > Syncer::ExpirationDiffTime;
}

// The remote template is used while the dependency check reads Available, otherwise the local
// service host, otherwise the built-in address. A local base B becomes B/{0} and then B/getTime.
std::string TimeUrl() {
  const bool available = RCManager::DependencyStatus() == services::DependencyStatus::Available;
  std::string urlTemplate;
  if (available) {
    urlTemplate = RCManager::GetString(RCManager::FUNC_SERVER_URL_TEMPLATE);
  } else {
    const std::string local = services::LocalEndpoints::BaseUrl();
    urlTemplate = local.empty() ? std::string(Syncer::FallbackUrlTemplate) : local + "/{0}";
  }
  try {
    return lang::Format(urlTemplate, "getTime");
  } catch (const std::invalid_argument&) {
    // A template with broken placeholders is requested as it stands instead of ending the sync
    // with an exception.
    return urlTemplate;
  }
}

void ReportPing(double millis, const std::optional<std::string>& error) {
  if (Statics().logPing) {
    CoreAnalytics::Current().LogPing(millis, error);
  }
}

}  // namespace

lang::DateTime TimeExtensions::MinUtcDateTime() {
  return lang::DateTime(1970, 1, 1, 0, 0, 0, lang::DateTimeKind::Utc);
}

double TimeExtensions::TotalMillis(lang::DateTime dateTime) {
  return static_cast<double>(dateTime.Ticks() - lang::DateTime::UnixEpochTicks) /
         static_cast<double>(lang::TimeSpan::TicksPerMillisecond);
}

Syncer* Syncer::Instance() {
  return Statics().instance.Get();
}

engine::Event<bool>& Syncer::OnConnectionStatusChanged() {
  return Statics().onConnectionStatusChanged;
}

// The stored difference is server minus device local time, so it takes in the time zone as well:
// device 15:00 against server 12:00 stores -10800, and an unsynced start at 16:00 device time
// reads 13:00. The debug offset is added once, after either branch.
lang::DateTime Syncer::ServerNow() {
  lang::DateTime now = TimeSynced()
                           ? UnixMillis(Statics().lastSyncedServerMillis, lang::DateTimeKind::Unspecified)
                           : lang::DateTime::SpecifyKind(engine::Time::Now(), lang::DateTimeKind::Unspecified)
                                 .AddSeconds(LastCachedDeviceTimeDifference());
  return now.AddSeconds(FakeTimeOffset());
}

lang::DateTime Syncer::ServerToday() {
  return ServerNow().Date();
}

// The success window outlasts single lost checks: at the default 2 s interval a success at 0 s
// still counts at 2, 4 and 6 s and no longer at 8 s.
bool Syncer::Connected() {
  return TimeSynced() && !Expired() && ConnectedMillis() < ConnectedPingTime;
}

bool Syncer::TimeSynced() {
  return Statics().timeSynced;
}

int Syncer::FakeTimeOffset() {
  return engine::Settings::Current().GetInt(FakeTimeOffsetKey, 0);
}

void Syncer::SetFakeTimeOffset(int seconds) {
  engine::Settings::Current().SetInt(FakeTimeOffsetKey, seconds);
}

void Syncer::ResetFakeTime() {
  SetFakeTimeOffset(0);
}

int Syncer::LastCachedDeviceTimeDifference() {
  return engine::Settings::Current().GetInt(LastCachedTimeDifKey, 0);
}

void Syncer::SetLastCachedDeviceTimeDifference(int seconds) {
  engine::Settings::Current().SetInt(LastCachedTimeDifKey, seconds);
}

float Syncer::PingInterval() {
  return Statics().pingInterval;
}

const std::vector<std::string>& Syncer::PingUrls() {
  std::vector<std::string>& urls = Statics().pingUrls;
  // Filled on first use and kept for the process, so the returned list is never empty and
  // StartPing can take an index modulo its size.
  if (urls.empty()) {
    urls = services::LocalEndpoints::ConnectivityCheckUrls();
    if (urls.empty()) {
      urls.assign(std::begin(PublicPingUrls), std::end(PublicPingUrls));
    }
  }
  return urls;
}

void Syncer::Initialize() {
  SetKeepConnectionStatusActual(true);
}

void Syncer::SetKeepConnectionStatusActual(bool value) {
  SyncerStatics& statics = Statics();
  statics.logPing = RCManager::GetBool(RCManager::LOG_PING);
  const float interval = RCManager::GetFloat(RCManager::PING_INTERVAL);
  // The repeating call needs a positive period; a zero, negative or broken remote value would stop the
  // checks.
  if (std::isfinite(interval) && interval > 0) {
    statics.pingInterval = interval;
  } else {
    Debugging::Console::LogWarning("ping_interval " + lang::NumberText::ToString(interval) +
                                   " is not a positive number of seconds; checking every " +
                                   lang::NumberText::ToString(DefaultPingInterval) + " s instead");
    statics.pingInterval = DefaultPingInterval;
  }
  Debugging::Console::Log(std::string("KeepConnectionStatusActual: ") + (value ? "True" : "False"));
  // A check already scheduled is left as it is, so a changed ping_interval takes hold once the
  // checks are stopped with false and started again with true.
  if (!value) {
    CancelInvoke(kEnsureConnection);
  } else if (!IsInvoking(kEnsureConnection)) {
    InvokeRepeating(kEnsureConnection, 1, statics.pingInterval, [this] { EnsureConnection(); });
  }
}

void Syncer::Start() {
  Statics().instance = this;
  Statics().timeSynced = false;
  EnsureTimeSynced();
  InvokeRepeating(kEnsureTimeSynced, ResyncIntervalSeconds, ResyncIntervalSeconds,
                  [this] { EnsureTimeSynced(); });
}

void Syncer::Update() {
  const float delta = engine::Time::DeltaTime();
  // Longer frames are a return from the background; the drift they leave is what Expired detects.
  if (delta > 0 && delta < 5) {
    // A skipped 8 s frame leaves the clock 8000 ms behind the device, past the 3000 ms limit, so
    // the next EnsureTimeSynced asks again.
    Statics().lastSyncedServerMillis += static_cast<double>(delta) * 1000.0;
  }
}

void Syncer::OnApplicationPause(bool paused) {
  if (paused) {
    return;
  }
  EnsureTimeSynced();
  Invoke(kEnsureConnection, 0.5, [this] { EnsureConnection(); });
}

void Syncer::EnsureTimeSynced() {
  if (_syncTimeCoroutine && engine::Time::RealtimeSinceStartupAsDouble() > HeldRequestLimitSeconds) {
    StopCoroutine(_syncTimeCoroutine);
    _syncTimeCoroutine = {};
  }
  // A request still on its way is left to answer rather than doubled.
  if (_syncTimeCoroutine.IsRunning()) {
    return;
  }
  // The repeat each minute costs no request while the clock is synced and within the drift limit;
  // a failed request leaves this test true, so the next call tries again.
  if (Expired() || !TimeSynced()) {
    _syncTimeCoroutine = StartCoroutine(SyncTimeCoroutine());
  }
}

void Syncer::EnsureConnection() {
  SyncerStatics& statics = Statics();
  // The status is judged before the new ping starts, so a ping's result shows up in the event at a
  // later check.
  const bool connected = Connected();
  if (connected != statics.prevConnected) {
    statics.prevConnected = connected;
    statics.onConnectionStatusChanged.InvokeLoggingErrors(connected);
  }
  // A check slower than the interval is abandoned: it counts as neither success nor error.
  StopCoroutine(_pingCoroutine);
  _pingCoroutine = {};
  if (TimeSynced()) {
    _pingCoroutine = StartCoroutine(StartPing(PingUrls()[static_cast<std::size_t>(_pingUrlIndex)]));
  }
}

std::optional<std::int64_t> Syncer::ParseTimeAnswer(std::string_view body) {
  const std::optional<std::int64_t> millis = lang::NumberText::TryParseInt64(body);
  // The clock adds a second to the answer and reads it as a date between the years 1 and 9999.
  constexpr std::int64_t kTicksPerMillisecond = 10'000;
  constexpr std::int64_t kFirst = -lang::DateTime::UnixEpochTicks / kTicksPerMillisecond;
  constexpr std::int64_t kLast =
      (lang::DateTime::MaxTicks - lang::DateTime::UnixEpochTicks) / kTicksPerMillisecond - 1000;
  if (!millis || *millis < kFirst || *millis > kLast) {
    return std::nullopt;
  }
  return millis;
}

engine::Routine Syncer::SyncTimeCoroutine() {
  Debugging::Console::Log("SyncTimeCoroutine");
  const std::string url = TimeUrl();
  if (!CustomSettingsRequest::IsTrustedAddress(url)) {
    Debugging::Console::LogError("Error while getting time:\n" + CustomSettingsRequest::RedactedAddress(url) +
                                 " refused: the time endpoint must be an https:// or a loopback address");
    co_return;
  }
  const engine::HttpResponse response = co_await engine::Http::Get(url, RequestTimeoutSeconds);
  // Cleared before any of the exits below, so the next EnsureTimeSynced finds no request held.
  _syncTimeCoroutine = {};
  if (!response.error.empty()) {
    Debugging::Console::LogError("Error while getting time:\n" + response.error);
    co_return;
  }
  const std::optional<std::int64_t> millis = ParseTimeAnswer(response.body);
  if (!millis) {
    Debugging::Console::LogError("Time '" + response.body.substr(0, 64) + "' not converted.");
    co_return;
  }
  SyncerStatics& statics = Statics();
  statics.lastSyncedServerMillis = static_cast<double>(*millis) + 1000.0;
  const lang::DateTime server = UnixMillis(statics.lastSyncedServerMillis, lang::DateTimeKind::Unspecified);
  statics.timeDiff =
      lang::DateTime::SpecifyKind(engine::Time::UtcNow(), lang::DateTimeKind::Unspecified) - server;
  statics.timeSynced = true;
  const lang::DateTime localNow =
      lang::DateTime::SpecifyKind(engine::Time::Now(), lang::DateTimeKind::Unspecified);
  // A device clock decades off would not fit the stored whole seconds; it is held at the nearest that fits.
  const double difference = std::trunc((server - localNow).TotalSeconds());
  const double kept = std::clamp(difference, static_cast<double>(std::numeric_limits<int>::min()),
                                 static_cast<double>(std::numeric_limits<int>::max()));
  if (kept != difference) {
    Debugging::Console::LogWarning("The device clock is " + lang::NumberText::ToString(difference) +
                                   " s off the server's; " + lang::NumberText::ToString(kept) +
                                   " s is stored");
  }
  SetLastCachedDeviceTimeDifference(static_cast<int>(kept));
  // An answered time request counts as a connectivity success too. This must follow the new
  // lastSyncedServerMillis, which ServerUtcNow reads.
  statics.lastConnectedMillis = TimeExtensions::TotalMillis(ServerUtcNow());
}

engine::Routine Syncer::StartPing(std::string url) {
  const double start = TimeExtensions::TotalMillis(ServerUtcNow());
  const engine::HttpResponse response = co_await engine::Http::Get(url, RequestTimeoutSeconds);
  _pingCoroutine = {};
  if (!response.error.empty()) {
    Debugging::Console::LogError("Ping error: " + response.error + ", Url: " + url);
    ReportPing(TimeExtensions::TotalMillis(ServerUtcNow()) - start, response.error);
    // An error moves on to the next address and wraps after the last, 4 to 0 with the five public
    // ones; a success keeps the address. lastConnectedMillis stays untouched here, so one error
    // does not end Connected at once.
    _pingUrlIndex = (_pingUrlIndex + 1) % static_cast<int>(PingUrls().size());
    co_return;
  }
  Debugging::Console::Log("Successful Ping: " + url);
  SyncerStatics& statics = Statics();
  statics.lastConnectedMillis = TimeExtensions::TotalMillis(ServerUtcNow());
  ReportPing(statics.lastConnectedMillis - start, std::nullopt);
}
