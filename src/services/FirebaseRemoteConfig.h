// Stand-in for the Firebase Remote Config client: defaults, fetch, activation, value lookup and fetch
// information, answering from a local file, as an unreachable service, or from a test's script.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Task.h"
#include "lang/DateTime.h"

namespace services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
// Where a value came from: no value at all, an activated remote value, or a default.
enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// A default as the client boxes it: text, 32-bit or 64-bit integer, or boolean.
using ConfigDefault = std::variant<std::string, std::int32_t, std::int64_t, bool>;

// The text the service keeps for a default: booleans as "true" / "false", integers in decimal.
std::string ConfigDefaultText(const ConfigDefault& value);

// One looked-up value, kept as text as the service keeps it.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // True for "1", "true", "t", "yes", "y" and "on" in any letter case; every other text is false.
  bool BooleanValue() const;
  // The decimal text as a 64-bit integer; 0 when it is not one.
  std::int64_t LongValue() const;
  // The invariant real text as a double; 0 when it is not one.
  double DoubleValue() const;
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::StaticValue;
};

// The state of the last fetch.
struct ConfigInfo {
  services::LastFetchStatus LastFetchStatus = services::LastFetchStatus::Success;
  services::FetchFailureReason LastFetchFailureReason = services::FetchFailureReason::Invalid;
  // Until when the service refuses fetches after a throttled one.
  lang::DateTime ThrottledEndTime = lang::DateTime::FromUnixSeconds(0);
  // UTC time of the last successful fetch; the Unix epoch before any.
  lang::DateTime FetchTime = lang::DateTime::FromUnixSeconds(0);
};

class FirebaseRemoteConfig {
 public:
  // The file of the local mode, in the user data folder: a JSON object of key → value.
  static constexpr std::string_view kLocalValuesFile = "remote_config.json";

  // How one fetch ends. The task of Canceled and Faulted ends that way; the others run to completion.
  enum class FetchOutcome { Success, Error, Throttled, Pending, Canceled, Faulted };
  struct FetchStep {
    FetchOutcome outcome = FetchOutcome::Success;
    std::map<std::string, std::string> values;  // the remote values a success brings
    int frames = 1;                             // the answer comes after this many frames
    double throttleSeconds = 3600;              // a throttled fetch's refusal lasts this long
  };

  // The defaults are in force at once; the task completes on the next drain. Replaces the earlier defaults.
  static engine::Task<> SetDefaultsAsync(const std::map<std::string, ConfigDefault, std::less<>>& defaults);
  // Asks for the remote values; the answer follows the mode of this run (the offline mode by default).
  static engine::Task<> FetchAsync(double cacheExpirationSeconds);
  // Makes the fetched values the active ones; true when they differ from the values active before.
  static engine::Task<bool> ActivateAsync();
  // The active remote value, else the default, else the empty text with source StaticValue.
  static ConfigValue GetValue(std::string_view key);
  // Every key with a default or an active remote value, sorted.
  static std::vector<std::string> Keys();
  static ConfigInfo Info();

  // Each fetch succeeds on the next frame with the values of kLocalValuesFile (none when it is missing; a
  // malformed file is logged and brings none).
  static void UseLocal();
  // Each fetch fails with the reason Error on the next frame, as on a device without network.
  static void UseOffline();
  // Each fetch takes the next step; the last one repeats. An empty script means offline.
  static void Script(std::vector<FetchStep> steps);
};

}  // namespace services
