// The one road by which every feature reports analytics.
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Analytics/BiAnalyticsManager.h"
#include "Analytics/FirebaseDeferral.h"
#include "Analytics/Wrapper.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/NumbersExtensions.h"
#include "core/QV/DataManager.h"
#include "core/RCManager.h"
#include "engine/FloatText.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "services/AppMetrica.h"
#include "services/EngineAnalytics.h"

namespace {

// Checks each event against two name lists, converts its parameters into typed Firebase values and
// into one JSON object, and hands them to Firebase, AppMetrica and the BI manager in that order.
// The lists, the last screen name and the import results sit in one state object of the current
// process, which the static methods share. Until UpdateFilters has filled the lists both are
// empty, so events enabled by default pass and the others are dropped. Screen hits, the ping and
// the start-up identity bypass the lists and call the services directly.
struct SinkState {
  std::vector<std::string> blackList;
  std::vector<std::string> whiteList;
  std::string lastScreenName;
  std::string initialDataVersion;
  std::string importDataException;
};

SinkState& State() {
  return engine::Process::Current().State<SinkState>();
}

// Compares whole names exactly, case included. An empty list contains nothing, so an empty block
// list stops no event and an empty allow list admits none.
bool Contains(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Recurses through lists and maps, so nested values keep their structure and follow the same
// number rules at every depth.
nlohmann::ordered_json ToJsonValue(const AnalyticValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, float>) {
          // Plain widening would write 0.1f as 0.10000000149011612 in the JSON text.
          return engine::FloatAsShortestDouble(v);
        } else if constexpr (std::is_same_v<T, AnalyticValue::Enum>) {
          // The JSON form carries the enumeration's number, while ToFirebaseParameter sends its
          // name.
          return v.number;
        } else if constexpr (std::is_same_v<T, AnalyticValue::List>) {
          // Made an array explicitly, so that an empty list is written as [] and not as null.
          nlohmann::ordered_json items = nlohmann::ordered_json::array();
          for (const AnalyticValue& item : v) {
            items.push_back(ToJsonValue(item));
          }
          return items;
        } else if constexpr (std::is_same_v<T, AnalyticValue::Map>) {
          // As with lists, the explicit object makes an empty map {} instead of null.
          nlohmann::ordered_json members = nlohmann::ordered_json::object();
          for (const auto& [name, item] : v) {
            members[name] = ToJsonValue(item);
          }
          return members;
        } else {
          return v;
        }
      },
      value.Value());
}

std::string Dump(const nlohmann::ordered_json& json) {
  // A stray invalid byte in a text must not cost the whole event.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Tests run in the order absent, integer, decimal, then text. The std::get calls depend on it:
// they throw when the variant holds another type than the one asked for.
services::FirebaseParameter ToFirebaseParameter(const std::string& name, const AnalyticValue& value) {
  const AnalyticValue::Storage& stored = value.Value();
  if (value.IsAbsent()) {
    return {name, std::string("null")};
  }
  if (NumbersExtensions::IsIntegerNumber(stored)) {
    if (const auto* unsignedValue = std::get_if<uint64_t>(&stored)) {
      // The value is handed over as a signed 64-bit integer: 9223372036854775807 still passes,
      // 9223372036854775808 throws. SendEvent catches the exception, and the event then reaches
      // none of the services.
      if (*unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        throw std::overflow_error("Value was either too large or too small for an Int64.");
      }
      return {name, static_cast<int64_t>(*unsignedValue)};
    }
    return {name, std::get<int64_t>(stored)};
  }
  if (NumbersExtensions::IsDecimalNumber(stored)) {
    if (const auto* single = std::get_if<float>(&stored)) {
      // A plain widening, unlike the JSON form: 0.1f arrives here as 0.10000000149011612.
      return {name, static_cast<double>(*single)};
    }
    return {name, std::get<double>(stored)};
  }
  // Everything else goes as its text form.
  return std::visit(
      [&name](const auto& v) -> services::FirebaseParameter {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          // Text with a capital letter for Firebase; in the JSON the same value stays a true or
          // false literal.
          return {name, std::string(v ? "True" : "False")};
        } else if constexpr (std::is_same_v<T, AnalyticValue::Enum>) {
          return {name, v.name};
        } else if constexpr (std::is_same_v<T, AnalyticValue::List> ||
                             std::is_same_v<T, AnalyticValue::Map>) {
          // A nested value becomes one JSON text, so a list of 1 and 2 is sent as "[1,2]".
          return {name, Dump(ToJsonValue(AnalyticValue(v)))};
        } else if constexpr (std::is_same_v<T, std::string>) {
          return {name, v};
        } else {
          return {name, std::string()};  // the numbers and the absent value were taken above
        }
      },
      stored);
}

// Both lists or neither: a half-updated pair could let through what the other list meant to stop.
void ReplaceFilters(std::string_view blackText, std::string_view whiteText) {
  // Both texts are parsed into locals first, so a failure in either one leaves the stored lists
  // untouched.
  Wrapper<std::string> black;
  Wrapper<std::string> white;
  const bool blackRead = black.FillWithString(blackText);
  const bool whiteRead = white.FillWithString(whiteText);
  if (!blackRead || !whiteRead) {
    Debugging::Console::LogError(
        std::string("Analytics filter list \"") +
        (blackRead ? "analytic_events_white_list" : "analytic_events_black_list") +
        "\" is not of the form {\"Items\":[...]}; both filter lists stay as they were");
    return;
  }
  SinkState& state = State();
  // The whole list is replaced, not merged, so names missing from the new text no longer count.
  state.blackList = std::move(black.Items);
  state.whiteList = std::move(white.Items);
}

}  // namespace

void AndroidIosFirebaseAnalyticsManager::SendEvent(std::string_view eventName,
                                                   const AnalyticParameters& parameters,
                                                   bool isEnabledByDefault) {
  const SinkState& state = State();
  // The allow list matters only for events that are off by default. The block list is checked
  // afterwards for both kinds, so a name on both lists is dropped.
  if (!isEnabledByDefault && !Contains(state.whiteList, eventName)) {
    return;
  }
  if (Contains(state.blackList, eventName)) {
    return;
  }
  try {
    // Without parameters AppMetrica gets the name alone, not an empty JSON object.
    if (parameters.empty()) {
      LogEvent(eventName, {});
      services::AppMetrica::ReportEvent(eventName);
      BiAnalyticsManager::SendEvent(eventName, parameters);
      return;
    }
    // All values are converted before the first service is called, so a value that cannot be
    // converted stops the event everywhere instead of in some services only.
    std::vector<services::FirebaseParameter> firebase;
    firebase.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
      firebase.push_back(ToFirebaseParameter(name, value));
    }
    // A throw from a later call does not undo the earlier ones, so Firebase may have an event that
    // the BI manager never received.
    LogEvent(eventName, std::move(firebase));
    services::AppMetrica::ReportEvent(eventName, ToJson(parameters));
    BiAnalyticsManager::SendEvent(eventName, parameters);
  } catch (const std::exception& failure) {
    Debugging::Console::LogException(failure);
    try {
      // Thrown and caught at once to wrap the original failure in one that names the event. This
      // has to happen inside the outer handler, where the original is still the current exception.
      std::throw_with_nested(std::runtime_error("Exception while sending " + std::string(eventName)));
    } catch (const std::exception& report) {
      Debugging::Crashlytics::LogException(report);
    }
  }
}

void AndroidIosFirebaseAnalyticsManager::SendEvent(const IAnalyticEvent& event) {
  SendEvent(event.Name(), event.Parameters(), event.IsEnabledByDefault());
}

void AndroidIosFirebaseAnalyticsManager::SendEvent(std::string_view eventName, std::string_view parameterName,
                                                   AnalyticValue value) {
  // Goes on to the map overload, so the block list applies to single-parameter events too.
  AnalyticParameters parameters;
  parameters.Set(parameterName, std::move(value));
  SendEvent(eventName, parameters, true);
}

void AndroidIosFirebaseAnalyticsManager::UpdateFilters() {
  ReplaceFilters(RCManager::GetString(RCManager::ANALYTIC_EVENTS_BLACK_LIST),
                 RCManager::GetString(RCManager::ANALYTIC_EVENTS_WHITE_LIST));
}

void AndroidIosFirebaseAnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
  // The lambda owns copies of both texts, because it may run after the caller's views have ended.
  FirebaseDeferral::Run([name = std::string(name), value = std::string(value)] {
    services::FirebaseAnalytics::SetUserProperty(name, value);
  });
}

void AndroidIosFirebaseAnalyticsManager::LogEvent(std::string_view name,
                                                  std::vector<services::FirebaseParameter> parameters) {
  FirebaseDeferral::Run([name = std::string(name), parameters = std::move(parameters)] {
    services::FirebaseAnalytics::LogEvent(name, parameters);
  });
}

void AndroidIosFirebaseAnalyticsManager::SendScreenHit(std::string_view name) {
  nlohmann::ordered_json title;
  title["title"] = name;
  services::AppMetrica::ReportEvent("open_screen", Dump(title));
  services::EngineAnalytics::CustomEvent("screen", {{"open", std::string(name)}});
  services::FirebaseAnalytics::LogEvent(
      services::FirebaseAnalytics::EventScreenView,
      {{std::string(services::FirebaseAnalytics::ParameterScreenName), std::string(name)},
       {std::string(services::FirebaseAnalytics::ParameterScreenClass), std::string(name)}});
  // Stores the new name and yields the old one in one step; on the first hit the previous name is
  // empty.
  const std::string previous = std::exchange(State().lastScreenName, std::string(name));
  BiAnalyticsManager::SendScreenChanged(true, previous, name);
}

// Refers to the shared state, so the text changes with the next screen hit; copy it to keep it.
const std::string& AndroidIosFirebaseAnalyticsManager::LastScreenName() {
  return State().lastScreenName;
}

std::string AndroidIosFirebaseAnalyticsManager::ToJson(const AnalyticParameters& parameters) {
  // The names are unique and in order already, so they are appended as they stand: a keyed insert would
  // search every member before it.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // Reaches the vector beneath the ordered object. Appending 20 members this way needs no name
  // comparisons, where keyed inserts would make up to 190. Duplicate names would not be noticed
  // here.
  auto& members = static_cast<nlohmann::ordered_json::object_t::Container&>(
      object.get_ref<nlohmann::ordered_json::object_t&>());
  members.reserve(parameters.size());
  for (const auto& [name, value] : parameters) {
    members.emplace_back(name, ToJsonValue(value));
  }
  return Dump(object);
}

void AndroidIosFirebaseAnalyticsManager::SetInitialDataVersion(std::string version) {
  State().initialDataVersion = std::move(version);
}

void AndroidIosFirebaseAnalyticsManager::SetImportDataException(std::string exception) {
  State().importDataException = std::move(exception);
}

void AndroidIosFirebaseAnalyticsManager::Initialize(services::DependencyStatus) {
  Debugging::Console::Log("Enabling data collection.");
  services::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  Debugging::Console::Log("Set user properties.");
  // The same id goes to Firebase and AppMetrica, so one user's records can be matched across the
  // two.
  const std::string userId = QV::DataManager::UserID();
  services::FirebaseAnalytics::SetUserId(userId);
  services::AppMetrica::SetUserProfileID(userId);
  BiAnalyticsManager::InitializeWhenReady(*this);
  // The version and the import exception are read only when this delayed call runs, so they must
  // have been stored by then.
  Invoke("SendInitialDataVersion", 0.01, [this] { SendInitialDataVersion(); });
  InvokeRepeating("PingAppMetrica", 60, 60, [this] { PingAppMetrica(); });
}

void AndroidIosFirebaseAnalyticsManager::PingAppMetrica() {
  nlohmann::ordered_json ping;
  ping["since_startup"] = engine::FloatAsShortestDouble(engine::Time::RealtimeSinceStartup());
  ping["days_since_first_open"] = QV::DataManager::DaysFromFirstOpen();
  services::AppMetrica::ReportEvent("play_time", Dump(ping));
}

void AndroidIosFirebaseAnalyticsManager::SendInitialDataVersion() {
  const SinkState& state = State();
  // An empty version skips this block only; the import exception below is reported independently
  // of it.
  if (!state.initialDataVersion.empty()) {
    const std::string version = state.initialDataVersion;
    services::FirebaseAnalytics::SetUserProperty("initial_version", version);
    nlohmann::ordered_json report;
    report["initial_version"] = version;
    services::AppMetrica::ReportEvent("initial_version", Dump(report));
    services::EngineAnalytics::CustomEvent("initial_version", {{"initial_version", version}});
    const std::string language = engine::Localization::CurrentLanguageCode();
    // These two pass through the filtered sink, unlike the reports above. With language "en" and
    // version "1.2" the names are "init_lang_en" and "init_en_1.2".
    SendEvent("init_lang_" + language, "", -1);
    SendEvent("init_" + language + "_" + version, "", -1);
  }
  if (!state.importDataException.empty()) {
    SendEvent("exception", "android_data_import", "0_" + state.importDataException);
  }
}
