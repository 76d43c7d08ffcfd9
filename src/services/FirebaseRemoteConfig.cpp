// Stand-in for the Firebase Remote Config client.
#include "services/FirebaseRemoteConfig.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "lang/NumberText.h"
#include "lang/TextCase.h"
#include "lang/TimeSpan.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;
using FetchStep = FirebaseRemoteConfig::FetchStep;
using FetchOutcome = FirebaseRemoteConfig::FetchOutcome;

// Moves config values through three sets: defaults, fetched and active. FetchAsync chooses a step
// by the current mode and queues it; when its frames have passed, Answer updates the fetch
// information and, on success, the fetched set. Those values stay out of sight until ActivateAsync
// copies them to the active set, which GetValue consults before the defaults. Changing the mode
// leaves all three sets as they are.
constexpr std::string_view kService = "remote_config";

std::string_view StatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  // Reached only by a number outside the enum, as the switch covers each named status.
  return "Failure";
}

std::string_view ReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::Invalid:
      return "Invalid";
    case FetchFailureReason::Throttled:
      return "Throttled";
    case FetchFailureReason::Error:
      return "Error";
  }
  return "Invalid";
}

// The local mode's values; a file that is missing brings none without a word, a broken one with a warning.
Values ReadLocalValues() {
  Values values;
  const std::filesystem::path dir = engine::Paths::UserDir();
  std::error_code error;
  // The overload with an error code does not throw; a failed check returns false and so counts as
  // a missing file.
  if (!std::filesystem::exists(dir / FirebaseRemoteConfig::kLocalValuesFile, error)) {
    return values;
  }
  std::optional<std::string> text = engine::Paths::ReadText(dir, FirebaseRemoteConfig::kLocalValuesFile);
  if (!text) {
    return values;
  }
  std::string reason;
  std::optional<nlohmann::json> json = engine::ParseJson(*text, &reason, engine::kConfigJsonLimits);
  // `reason` can be empty here, because text such as [1, 2] parses well and fails only the object
  // test.
  if (!json || !json->is_object()) {
    engine::Log::Warning(std::string(FirebaseRemoteConfig::kLocalValuesFile) +
                         " is not a JSON object of key to value" +
                         (reason.empty() ? "" : " (" + reason + ")") + "; the fetch brings no remote values");
    return values;
  }
  for (const auto& [key, value] : json->items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // Numbers and booleans are kept as their JSON text, 12 as "12" and true as "true", which
      // ConfigValue can read back.
      values[key] = value.dump();
    } else {
      // Null, arrays and objects are left out of the set, so after activation GetValue falls
      // through to the default for that key.
      engine::Log::Warning(std::string(FirebaseRemoteConfig::kLocalValuesFile) + ": the value of \"" + key +
                           "\" is neither text, number nor boolean; the key keeps its default");
    }
  }
  return values;
}

// The other fields keep their defaults, so such a step answers after one frame.
FetchStep Step(FetchOutcome outcome) {
  FetchStep step;
  step.outcome = outcome;
  return step;
}

struct PendingFetch {
  engine::TaskCompletionSource<> source;
  FetchStep step;
};

// The client of this run: its mode, its three value sets and the fetches in flight.
struct RemoteConfigState {
  enum class Mode { Offline, Local, Scripted };
  Mode mode = Mode::Offline;
  std::vector<FetchStep> script;
  std::size_t nextStep = 0;
  Values defaults;
  Values fetched;
  Values active;
  // Set by each successful fetch and cleared by activation, so one fetch is activated only once.
  bool fetchedSinceActivation = false;
  ConfigInfo info;
  // The handler captures this object's address, so the state must not be moved or copied to
  // another place.
  DelayedAnswers<PendingFetch> answers{[this](PendingFetch& fetch) { Answer(fetch); }};

  // Chooses how a fetch will end when it is called. Only the scripted mode uses and advances the
  // script.
  FetchStep NextStep() {
    switch (mode) {
      case Mode::Local:
        return Step(FetchOutcome::Success);
      case Mode::Offline:
        return Step(FetchOutcome::Error);
      case Mode::Scripted:
        break;
    }
    if (script.empty()) {
      return Step(FetchOutcome::Error);
    }
    // The index is held at the last step: with two steps, four fetches take steps 0, 1, 1 and 1.
    // The empty script must be ruled out above, or size() - 1 would wrap round.
    FetchStep step = script[std::min(nextStep, script.size() - 1)];
    ++nextStep;
    return step;
  }

  // Applies a due step in a fixed order: first the state, then the log, then the task, so code
  // waiting on the task finds the new information in place.
  void Answer(PendingFetch& fetch) {
    const lang::DateTime now = engine::Time::UtcNow();
    switch (fetch.step.outcome) {
      case FetchOutcome::Success:
        // The step was chosen at the call, but the mode and the local file are read now, so an
        // edit to the file before the answer still counts.
        fetched = mode == Mode::Local ? ReadLocalValues()
                                      : Values(fetch.step.values.begin(), fetch.step.values.end());
        fetchedSinceActivation = true;
        info.LastFetchStatus = LastFetchStatus::Success;
        // Invalid serves as the reason when nothing failed, the same value ConfigInfo starts with.
        info.LastFetchFailureReason = FetchFailureReason::Invalid;
        info.FetchTime = now;
        break;
      // Both leave the same information and differ only in how the task ends below. The fetched
      // set and FetchTime stay, so an earlier success can still be activated.
      case FetchOutcome::Error:
      case FetchOutcome::Faulted:
        info.LastFetchStatus = LastFetchStatus::Failure;
        info.LastFetchFailureReason = FetchFailureReason::Error;
        break;
      case FetchOutcome::Throttled:
        info.LastFetchStatus = LastFetchStatus::Failure;
        info.LastFetchFailureReason = FetchFailureReason::Throttled;
        // The end time is only reported: NextStep does not look at it, so a fetch made before then
        // still takes its step. With the default 3600 seconds it lies one hour ahead.
        info.ThrottledEndTime = now + lang::TimeSpan::FromSeconds(fetch.step.throttleSeconds);
        break;
      case FetchOutcome::Pending:
        // The failure reason keeps whatever the previous fetch left.
        info.LastFetchStatus = LastFetchStatus::Pending;
        break;
      case FetchOutcome::Canceled:
        info.LastFetchStatus = LastFetchStatus::Failure;
        info.LastFetchFailureReason = FetchFailureReason::Invalid;
        break;
    }
    ServiceCallLog::Instance().Record(kService, "FetchResult",
                                      {{"status", std::string(StatusName(info.LastFetchStatus))},
                                       {"reason", std::string(ReasonName(info.LastFetchFailureReason))}});
    if (fetch.step.outcome == FetchOutcome::Canceled) {
      fetch.source.TrySetCanceled();
    } else if (fetch.step.outcome == FetchOutcome::Faulted) {
      fetch.source.TrySetException(
          std::make_exception_ptr(std::runtime_error("the remote config fetch failed")));
    } else {
      // Error, Throttled and Pending complete normally too, so a caller must read Info to learn
      // that no values came.
      fetch.source.TrySetResult();
    }
  }
};

RemoteConfigState& State() {
  return engine::Process::Current().State<RemoteConfigState>();
}

}  // namespace

// Tries the variant's alternatives in turn; the final std::get relies on the 64-bit integer being
// the only one left.
std::string ConfigDefaultText(const ConfigDefault& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  if (const auto* flag = std::get_if<bool>(&value)) {
    return *flag ? "true" : "false";
  }
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    return lang::NumberText::ToString(*number);
  }
  return lang::NumberText::ToString(std::get<std::int64_t>(value));
}

bool ConfigValue::BooleanValue() const {
  // Lowering the text first lets one spelling of each word cover all letter cases, so "YES" and
  // "Yes" both match "yes".
  const std::string lower = lang::TextCase::ToLower(text_);
  return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

std::int64_t ConfigValue::LongValue() const {
  return lang::NumberText::TryParseInt64(text_).value_or(0);
}

double ConfigValue::DoubleValue() const {
  return lang::NumberText::TryParseDouble(text_).value_or(0.0);
}

engine::Task<> FirebaseRemoteConfig::SetDefaultsAsync(
    const std::map<std::string, ConfigDefault, std::less<>>& defaults) {
  ServiceCallLog::Instance().Record(kService, "SetDefaultsAsync",
                                    {{"count", static_cast<std::int64_t>(defaults.size())}});
  Values& texts = State().defaults;
  // Cleared first, so a key absent from the new map loses its old default.
  texts.clear();
  for (const auto& [key, value] : defaults) {
    texts.emplace(key, ConfigDefaultText(value));
  }
  return engine::Task<>::CompletedTask();
}

engine::Task<> FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
  RemoteConfigState& state = State();
  // The expiration is only recorded; a fetch is never skipped because an earlier one is recent.
  ServiceCallLog::Instance().Record(kService, "FetchAsync",
                                    {{"cache_expiration_seconds", cacheExpirationSeconds}});
  // The step is taken at the call, so overlapping fetches use the script in call order even when
  // their answers arrive in another order.
  PendingFetch fetch{{}, state.NextStep()};
  // The frame count and the task are both read before the move below, which hands the fetch to the
  // queue.
  const int frames = fetch.step.frames;
  engine::Task<> task = fetch.source.GetTask();
  state.answers.AddAfterFrames(std::move(fetch), frames);
  return task;
}

engine::Task<bool> FirebaseRemoteConfig::ActivateAsync() {
  RemoteConfigState& state = State();
  // Compared before the copy, after which the sets would be equal. Fetching {"a": "1"} over an
  // empty active set gives true; fetching and activating the same again gives false.
  const bool changed = state.fetchedSinceActivation && state.fetched != state.active;
  if (state.fetchedSinceActivation) {
    // The whole set is replaced, not merged: a key that the last fetch did not bring falls back to
    // its default.
    state.active = state.fetched;
    state.fetchedSinceActivation = false;
  }
  ServiceCallLog::Instance().Record(kService, "ActivateAsync", {{"changed", changed}});
  return engine::Task<bool>::FromResult(changed);
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) {
  ServiceCallLog::Instance().Record(kService, "GetValue", {{"key", std::string(key)}});
  const RemoteConfigState& state = State();
  // Presence decides, not content: a remote value that is an empty text still wins over a default.
  if (auto it = state.active.find(key); it != state.active.end()) {
    return ConfigValue(it->second, ValueSource::RemoteValue);
  }
  if (auto it = state.defaults.find(key); it != state.defaults.end()) {
    return ConfigValue(it->second, ValueSource::DefaultValue);
  }
  return ConfigValue();
}

std::vector<std::string> FirebaseRemoteConfig::Keys() {
  ServiceCallLog::Instance().Record(kService, "Keys");
  const RemoteConfigState& state = State();
  Values all = state.defaults;
  // Inserting skips keys already there, and the map keeps them sorted: defaults b and c with
  // active a and b give a, b, c.
  all.insert(state.active.begin(), state.active.end());
  std::vector<std::string> keys;
  keys.reserve(all.size());
  for (const auto& entry : all) {
    keys.push_back(entry.first);
  }
  return keys;
}

ConfigInfo FirebaseRemoteConfig::Info() {
  ServiceCallLog::Instance().Record(kService, "Info");
  // Returned by value, so a caller's copy does not follow later fetches.
  return State().info;
}

void FirebaseRemoteConfig::UseLocal() {
  State().mode = RemoteConfigState::Mode::Local;
}

void FirebaseRemoteConfig::UseOffline() {
  State().mode = RemoteConfigState::Mode::Offline;
}

void FirebaseRemoteConfig::Script(std::vector<FetchStep> steps) {
  RemoteConfigState& state = State();
  state.mode = RemoteConfigState::Mode::Scripted;
  state.script = std::move(steps);
  // The new script starts at its first step, however far the old one had gone.
  state.nextStep = 0;
}

}  // namespace services
