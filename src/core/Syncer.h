// The game clock: server time from the time endpoint kept running with the frame time, the device clock
// corrected by the last known difference while unsynced, and whether the game is online.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"

// Date-time helpers of the server clock.
class TimeExtensions {
 public:
  // 1970-01-01 00:00:00 UTC.
  static lang::DateTime MinUtcDateTime();
  // Milliseconds from MinUtcDateTime to `dateTime`, whatever its kind.
  static double TotalMillis(lang::DateTime dateTime);
};

// A component of the host object; its state is static, so the clock is one per process. Main thread only.
class Syncer : public engine::Component {
 public:
  static constexpr double ExpirationDiffTime = 3000;  // ms of drift before the clock counts as expired
  static constexpr double ConnectedPingTime = 7000;   // ms since the last success that still count as online
  static constexpr double ResyncIntervalSeconds = 60;
  static constexpr double RequestTimeoutSeconds = 10;
  // A request still held after this much real time since start is abandoned by the next check.
  static constexpr double HeldRequestLimitSeconds = 10;
  static constexpr float DefaultPingInterval = 2;  // seconds, used when "ping_interval" is not positive
  static constexpr std::string_view LastCachedTimeDifKey = "last_cached_time_dif";
  static constexpr std::string_view FakeTimeOffsetKey = "fake_time_offset";
  // The web-hosting address of the project, used while the dependency check has not returned Available.
  static constexpr std::string_view FallbackUrlTemplate = "https://tamberlyn-example.web.app/{0}";
  // Public endpoints that answer an empty success, tried in this order.
  static constexpr std::string_view PublicPingUrls[] = {
      "https://www.gstatic.com/generate_204", "https://connectivitycheck.samsung.com.cn/generate_204",
      "https://www.google.cn/generate_204", "https://www.google.com/gen_204", "https://g.cn/generate_204"};

  // The component of this run once its first frame ran; nullptr before and after it is destroyed.
  static Syncer* Instance();
  // The server's Unix milliseconds in a time answer, or empty when the body is no whole number or lies
  // outside the dates the clock can hold.
  static std::optional<std::int64_t> ParseTimeAnswer(std::string_view body);
  // Raised with the new value when Connected changes between two checks.
  static engine::Event<bool>& OnConnectionStatusChanged();

  // Server wall time (UTC, unspecified kind) with the debug offset; the corrected device time while unsynced.
  static lang::DateTime ServerNow();
  static lang::DateTime ServerToday();
  // Synced, not drifted, and a check succeeded within ConnectedPingTime.
  static bool Connected();
  static bool TimeSynced();
  // The debug offset in seconds added to every server time.
  static int FakeTimeOffset();
  static void SetFakeTimeOffset(int seconds);
  static void ResetFakeTime();
  // Server time minus device local time at the last sync, whole seconds; 0 when never synced.
  static int LastCachedDeviceTimeDifference();
  static void SetLastCachedDeviceTimeDifference(int seconds);
  // Seconds between connectivity checks, read when Initialize runs.
  static float PingInterval();
  // The connectivity-check addresses of this run: the local service host's when one runs, else the public.
  static const std::vector<std::string>& PingUrls();

  // Starts the connectivity checks; the loading sequence calls it once the main scene is loaded.
  void Initialize();
  // Starts (true) or stops (false) the repeating connectivity check, reading "ping_interval" and "log_ping".
  void SetKeepConnectionStatusActual(bool value);
  // The address index of the next connectivity check.
  int PingUrlIndex() const { return _pingUrlIndex; }

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void EnsureTimeSynced();
  void EnsureConnection();
  engine::Routine SyncTimeCoroutine();
  engine::Routine StartPing(std::string url);

  engine::Coroutine _syncTimeCoroutine;
  engine::Coroutine _pingCoroutine;
  int _pingUrlIndex = 0;
};
