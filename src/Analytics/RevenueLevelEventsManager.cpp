// The revenue level reporter: state and configuration life cycle, revenue collection, level and range events.
#include "Analytics/RevenueLevelEventsManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/AppsFlyerEvents.h"
#include "Analytics/CaseBlindJson.h"
#include "Analytics/RevenueLevelEventsConfig.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/UnreadableText.h"
#include "engine/Json.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Subscription.h"
#include "lang/NumberText.h"
#include "services/AppsFlyer.h"

namespace {

using Json = nlohmann::json;
using Manager = RevenueLevelEventsManager;

// Ad revenue comes in per locale and level, is summed here, and goes out as analytics events when
// levels are completed. OnAdRevenue adds to the sums, and OnLevelCompleted sends one event for the
// level and one for a configured level range that ends there, then records in the state how far
// each locale has been reported so that a replay sends nothing twice. The configuration decides
// the ranges, the destinations and how many levels of sums are kept. All of this lives in one
// object per process, reached through S(). Initialization must load the state before the
// configuration, because applying a configuration prunes the loaded sums.
struct RevenueLevelStatics {
  std::string configKey = std::string(RCManager::REVENUE_LEVEL_EVENTS_CONFIG);
  Manager::LevelProvider currentLevelProvider;
  Manager::LocaleProvider localeProvider;
  Manager::LogHandler logHandler;
  // Logging stays off until Configure supplies a provider that returns true.
  Manager::LogEnabledProvider logEnabledProvider = [] { return false; };
  bool initialized = false;
  // Set while InitializeIfNeeded runs, so that a nested call returns at once instead of loading
  // again.
  bool initializing = false;
  std::optional<RevenueLevelEventsConfig> activeConfig;
  // Can hold the saved number while activeConfig is still empty, when the saved text was blank or
  // unreadable; ApplyConfigJson therefore tests activeConfig before it compares versions.
  int activeConfigVersion = 0;
  // How many levels, counted down from a locale's highest level with revenue, PruneLocale keeps;
  // ApplyConfig recomputes it.
  int maxStoredLevels = Manager::MinStoredLevels;
  bool enabled = false;
  RevenueLevelEventsState state;
  // Held beside the state that its callback works on, so the subscription is kept as long as that
  // state is.
  engine::Subscription activation;
};

RevenueLevelStatics& S() {
  return engine::Process::Current().State<RevenueLevelStatics>();
}

void Append(std::string& line, std::string_view text) {
  line += text;
}
// A bool counts as arithmetic and would be written as a number, which is why callers pass flags
// through Bool first.
template <class T>
requires std::is_arithmetic_v<T>
void Append(std::string& line, T number) {
  line += lang::NumberText::ToString(number);
}

// The line is built only when logging is on: the reporter runs at every ad and level, logs or not.
template <class... Parts>
void Log(const Parts&... parts) {
  const RevenueLevelStatics& s = S();
  // A missing provider counts as logging on; only one that returns false silences the line. The
  // arguments are evaluated by the caller even then, so they must not have side effects.
  if (s.logEnabledProvider && !s.logEnabledProvider()) {
    return;
  }
  std::string line(Manager::LogPrefix);
  (Append(line, parts), ...);
  // A handler takes the place of the console; a line never goes to both.
  if (s.logHandler) {
    s.logHandler(line);
  } else {
    Debugging::Console::Log(line);
  }
}

std::string Num(double value) {
  return lang::NumberText::ToString(value);
}
std::string OrNull(const std::optional<std::string>& text) {
  return text ? *text : "null";
}
std::string_view Bool(bool value) {
  return value ? "True" : "False";
}

// Revenue with no usable locale is gathered under "unknown" instead of being dropped, so it still
// gets its own sums and sent marks.
std::string LocaleOrUnknown(std::string_view locale) {
  return InvariantText::IsBlank(locale) ? std::string("unknown") : std::string(locale);
}

// --- reading JSON the general reader's way: member names without regard to case, wrong kinds fail ---

const Json* Member(const Json& object, std::string_view name) {
  return FindMemberIgnoreCase(object, name);
}

// The exception unwinds to TryParseConfig or LoadState, so a single value of the wrong kind
// rejects the whole text, not just its own entry.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error("Error converting value for " + std::string(what));
}

// An absent member leaves the default in target. An explicit null is not an integer and fails,
// unlike in ReadText and ReadList, where null counts as absent.
void ReadInt(const Json& object, std::string_view name, int& target) {
  const Json* value = Member(object, name);
  if (value == nullptr) {
    return;
  }
  // The range is checked before the narrowing cast: 3000000000 fails here instead of wrapping to a
  // negative level. A number written as 5.0 is a float to the parser and fails too.
  if (!value->is_number_integer() || value->get<int64_t>() < INT32_MIN || value->get<int64_t>() > INT32_MAX) {
    Fail(name);
  }
  target = static_cast<int>(value->get<int64_t>());
}

// Absence keeps the default, which is true for some flags and false for others, so the target must
// be initialized before the call. Null and texts such as "true" fail.
void ReadBool(const Json& object, std::string_view name, bool& target) {
  const Json* value = Member(object, name);
  if (value == nullptr) {
    return;
  }
  if (!value->is_boolean()) {
    Fail(name);
  }
  target = value->get<bool>();
}

// Null and absence both leave the target as it was; a number or a flag fails and is not turned
// into text.
void ReadText(const Json& object, std::string_view name, std::optional<std::string>& target) {
  const Json* value = Member(object, name);
  if (value == nullptr || value->is_null()) {
    return;
  }
  if (!value->is_string()) {
    Fail(name);
  }
  target = value->get<std::string>();
}

// Absence or null leaves the list unset, while an empty array gives a present, empty list. Null
// items are kept as nullopt so that NormalizeConfig can log and drop them one by one; an item of
// another kind fails the whole text.
template <class T, class ReadOne>
void ReadList(const Json& object, std::string_view name, std::optional<std::vector<std::optional<T>>>& target,
              ReadOne readOne) {
  const Json* value = Member(object, name);
  if (value == nullptr || value->is_null()) {
    return;
  }
  if (!value->is_array()) {
    Fail(name);
  }
  target.emplace();
  for (const Json& item : *value) {
    if (item.is_null()) {
      target->push_back(std::nullopt);
    } else if (item.is_object()) {
      target->push_back(readOne(item));
    } else {
      Fail(name);
    }
  }
}

RevenueLevelEventAnalyticsConfig ReadAnalytics(const Json& json) {
  RevenueLevelEventAnalyticsConfig config;
  ReadText(json, "Destination", config.Destination);
  ReadBool(json, "TrackPositiveRevenue", config.TrackPositiveRevenue);
  ReadText(json, "PositiveRevenueEventName", config.PositiveRevenueEventName);
  ReadBool(json, "TrackNegativeRevenue", config.TrackNegativeRevenue);
  ReadText(json, "NegativeRevenueEventName", config.NegativeRevenueEventName);
  ReadBool(json, "TrackOnAndroid", config.TrackOnAndroid);
  ReadBool(json, "TrackOnIOS", config.TrackOnIOS);
  return config;
}

// Only kinds are checked here, not meaning. A missing LevelsInterval stays 0, and NormalizeConfig
// then rejects the event.
RevenueLevelEventConfig ReadEvent(const Json& json) {
  RevenueLevelEventConfig config;
  ReadText(json, "Id", config.Id);
  ReadInt(json, "LevelStart", config.LevelStart);
  ReadInt(json, "LevelsInterval", config.LevelsInterval);
  ReadList(json, "Analytics", config.Analytics, ReadAnalytics);
  return config;
}

// --- configuration ---

bool IsFirebase(std::string_view destination) {
  return InvariantText::EqualsIgnoreCase(destination, "Firebase");
}
bool IsAppsFlyer(std::string_view destination) {
  return InvariantText::EqualsIgnoreCase(destination, "AppsFlyer");
}

// The length is counted in bytes, so a name with non-ASCII letters reaches the limit with fewer
// characters.
bool ValidEventName(const std::optional<std::string>& name) {
  return name && !InvariantText::IsBlank(*name) && name->size() <= Manager::MaxEventNameLength;
}

// Works on copies and returns only usable events, in their original order. A returned event is
// never null and has a trimmed id that is unique regardless of case, a LevelStart of at least 0, a
// positive LevelsInterval and at least one analytics entry with a known destination and a usable
// event name. ApplyConfig dereferences entries without checks and relies on this.
std::vector<std::optional<RevenueLevelEventConfig>> NormalizeConfig(
    const std::optional<std::vector<std::optional<RevenueLevelEventConfig>>>& events) {
  std::vector<std::optional<RevenueLevelEventConfig>> accepted;
  if (!events) {
    return accepted;
  }
  std::set<std::string, CaseInsensitiveLess> seen;
  for (const std::optional<RevenueLevelEventConfig>& entry : *events) {
    if (!entry) {
      Log("NormalizeConfig: skip null config.");
      continue;
    }
    RevenueLevelEventConfig event = *entry;
    if (event.Id) {
      event.Id = InvariantText::Trim(*event.Id);
    }
    // The id is claimed here, before the other checks, so an event rejected further down still
    // blocks later ones with its id. If "a" has interval 0 and a later "A" has interval 5, neither
    // is accepted.
    if (!event.Id || event.Id->empty() || !seen.insert(*event.Id).second) {
      Log("NormalizeConfig: skip invalid/duplicate id (id=", OrNull(event.Id), ").");
      continue;
    }
    const std::string& id = *event.Id;
    // OnLevelCompleted divides by the interval, so zero must not get through.
    if (event.LevelStart < 0 || event.LevelsInterval <= 0) {
      Log("NormalizeConfig: skip invalid range (id=", id, ", levelStart=", event.LevelStart,
          ", interval=", event.LevelsInterval, ").");
      continue;
    }
    if (!event.Analytics || event.Analytics->empty()) {
      Log("NormalizeConfig: skip no analytics (id=", id, ").");
      continue;
    }
    std::vector<std::optional<RevenueLevelEventAnalyticsConfig>> kept;
    for (const std::optional<RevenueLevelEventAnalyticsConfig>& analyticsEntry : *event.Analytics) {
      if (!analyticsEntry) {
        Log("NormalizeConfig: skip null analytics (id=", id, ").");
        continue;
      }
      RevenueLevelEventAnalyticsConfig analytics = *analyticsEntry;
      // Names are trimmed before they are checked and stored, so the length limit applies to the
      // text that is really sent. Absent texts stay absent.
      for (std::optional<std::string>* text : {&analytics.Destination, &analytics.PositiveRevenueEventName,
                                               &analytics.NegativeRevenueEventName}) {
        if (*text) {
          **text = InvariantText::Trim(**text);
        }
      }
      const std::string destination = analytics.Destination.value_or("");
      if (InvariantText::IsBlank(destination) || !(IsFirebase(destination) || IsAppsFlyer(destination))) {
        Log("NormalizeConfig: skip analytics unsupported destination (id=", id,
            ", dest=", OrNull(analytics.Destination), ").");
        continue;
      }
      // A flag without a usable name is switched off instead of failing the entry.
      // TrackPositiveRevenue defaults to true, so an entry that names only a negative event ends
      // up with positive tracking off. After this step a flag that is on guarantees a valid name,
      // which TrackConfig depends on.
      analytics.TrackPositiveRevenue =
          analytics.TrackPositiveRevenue && ValidEventName(analytics.PositiveRevenueEventName);
      analytics.TrackNegativeRevenue =
          analytics.TrackNegativeRevenue && ValidEventName(analytics.NegativeRevenueEventName);
      if (!analytics.TrackPositiveRevenue && !analytics.TrackNegativeRevenue) {
        Log("NormalizeConfig: skip analytics, no valid events (id=", id, ", dest=", destination, ").");
        continue;
      }
      kept.push_back(std::move(analytics));
    }
    if (kept.empty()) {
      Log("NormalizeConfig: skip config, all analytics invalid (id=", id, ").");
      continue;
    }
    event.Analytics = std::move(kept);
    Log("NormalizeConfig: accepted config (id=", id, ", levelStart=", event.LevelStart,
        ", interval=", event.LevelsInterval, ", analyticsCount=", static_cast<int>(event.Analytics->size()),
        ").");
    // The move comes last because id refers into event and the log line above still reads it.
    accepted.push_back(std::move(event));
  }
  return accepted;
}

// Accepts either an object with Version and RevenueLevelEvents or a bare array of events. Returns
// nullopt when the text cannot be parsed, holds a value of the wrong kind or is a plain null; a
// readable text whose events are all rejected still returns a configuration, with an empty list.
std::optional<RevenueLevelEventsConfig> TryParseConfig(std::string_view text) {
  std::string error;
  const std::optional<Json> json = engine::ParseJson(text, &error, engine::kConfigJsonLimits);
  if (!json) {
    Log("Failed to parse config: ", error);
    return std::nullopt;
  }
  RevenueLevelEventsConfig config;
  try {
    const std::string trimmed = InvariantText::Trim(text);
    // The text has already parsed, so a leading bracket means that the whole value is an array. It
    // is wrapped in an object so that ReadList handles both shapes. Version stays 0, so
    // ApplyConfigJson takes such a list only when no configuration is active or the active version
    // is below 0.
    if (!trimmed.empty() && trimmed.front() == '[') {
      Json wrapper = Json::object();
      wrapper["RevenueLevelEvents"] = *json;
      ReadList(wrapper, "RevenueLevelEvents", config.RevenueLevelEvents, ReadEvent);
    } else {
      if (!json->is_object()) {
        if (json->is_null()) {
          return std::nullopt;
        }
        Fail("RevenueLevelEventsConfig");
      }
      ReadInt(*json, "Version", config.Version);
      ReadList(*json, "RevenueLevelEvents", config.RevenueLevelEvents, ReadEvent);
    }
  } catch (const std::exception& failure) {
    Log("Failed to parse config: ", failure.what());
    return std::nullopt;
  }
  // From here on the list is present, even if empty, which the log line below needs when it
  // dereferences it.
  config.RevenueLevelEvents = NormalizeConfig(config.RevenueLevelEvents);
  Log("TryParseConfig: version=", config.Version,
      ", eventsCount=", static_cast<int>(config.RevenueLevelEvents->size()));
  return config;
}

// Returns a reference into config, so config must outlive its use; the static empty list gives an
// absent one something lasting to refer to.
const std::vector<std::optional<RevenueLevelEventConfig>>& Events(const RevenueLevelEventsConfig& config) {
  static const std::vector<std::optional<RevenueLevelEventConfig>> kNone;
  return config.RevenueLevelEvents ? *config.RevenueLevelEvents : kNone;
}

// --- state ---

Json ToJson(const RevenueLevelEventsState& state) {
  // JSON member names are texts, so level numbers are written as decimal keys; ReadLevelNumber
  // turns them back when the state is loaded.
  Json json = Json::object();
  Json& revenue = json["RevenueByLocale"] = Json::object();
  for (const auto& [locale, levels] : state.RevenueByLocale) {
    Json& byLevel = revenue[locale] = Json::object();
    for (const auto& [level, sum] : levels) {
      byLevel[std::to_string(level)] = sum;
    }
  }
  Json& ranges = json["LastRangeEndByEventId"] = Json::object();
  for (const auto& [id, locales] : state.LastRangeEndByEventId) {
    Json& byLocale = ranges[id] = Json::object();
    for (const auto& [locale, level] : locales) {
      byLocale[locale] = level;
    }
  }
  Json& last = json["LastLevelRevenueByLocale"] = Json::object();
  for (const auto& [locale, level] : state.LastLevelRevenueByLocale) {
    last[locale] = level;
  }
  return json;
}

int ReadLevelNumber(const std::string& text) {
  const std::optional<int32_t> level = lang::NumberText::TryParseInt32(text);
  if (!level) {
    Fail("level " + text);
  }
  return *level;
}

// Null fails here, so a null sent mark makes the whole state unreadable, whereas FromJson reads a
// null in place of a locale's level map as an empty map.
int ReadIntValue(const Json& value, std::string_view what) {
  if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
    Fail(what);
  }
  return static_cast<int>(value.get<int64_t>());
}

// Absence and null both mean an empty section, so a state stored without one of the three maps
// still loads.
const Json* MapMember(const Json& json, std::string_view name) {
  const Json* member = Member(json, name);
  if (member == nullptr || member->is_null()) {
    return nullptr;
  }
  if (!member->is_object()) {
    Fail(name);
  }
  return member;
}

// Copies every entry into the case-blind maps; the first spelling of a key stays, and a later entry of the
// same key in another letter case replaces the value.
RevenueLevelEventsState FromJson(const Json& json) {
  RevenueLevelEventsState state;
  if (const Json* revenue = MapMember(json, "RevenueByLocale")) {
    for (auto it = revenue->begin(); it != revenue->end(); ++it) {
      // The lookup ignores case, so spellings of one locale share one level map. With "EN" holding
      // levels 1: 0.2 and 2: 0.1 and "en" holding 1: 0.5, "EN" is visited first and keeps its
      // spelling, level 1 ends as 0.5 and level 2 stays 0.1.
      std::map<int, double>& levels = state.RevenueByLocale[it.key()];
      if (it->is_null()) {
        continue;
      }
      if (!it->is_object()) {
        Fail("RevenueByLocale");
      }
      for (auto level = it->begin(); level != it->end(); ++level) {
        if (!level->is_number()) {
          Fail("revenue");
        }
        levels[ReadLevelNumber(level.key())] = level->get<double>();
      }
    }
  }
  if (const Json* ranges = MapMember(json, "LastRangeEndByEventId")) {
    for (auto it = ranges->begin(); it != ranges->end(); ++it) {
      auto& locales = state.LastRangeEndByEventId[it.key()];
      if (it->is_null()) {
        continue;
      }
      if (!it->is_object()) {
        Fail("LastRangeEndByEventId");
      }
      for (auto locale = it->begin(); locale != it->end(); ++locale) {
        locales[locale.key()] = ReadIntValue(*locale, "LastRangeEndByEventId");
      }
    }
  }
  if (const Json* last = MapMember(json, "LastLevelRevenueByLocale")) {
    for (auto it = last->begin(); it != last->end(); ++it) {
      state.LastLevelRevenueByLocale[it.key()] = ReadIntValue(*it, "LastLevelRevenueByLocale");
    }
  }
  return state;
}

void LogStateSizes(std::string_view what, const RevenueLevelEventsState& state) {
  Log(std::string(what), ": locales=", static_cast<int>(state.RevenueByLocale.size()),
      ", ranges=", static_cast<int>(state.LastRangeEndByEventId.size()),
      ", levelRevenue=", static_cast<int>(state.LastLevelRevenueByLocale.size()));
}

// Must run before LoadSavedConfig. Blank text or a stored null gives an empty state; a text that
// fails to parse or convert is set aside by UnreadableText::Keep and the state starts empty, so
// initialization goes on in all these cases.
void LoadState() {
  RevenueLevelStatics& s = S();
  const std::string text = engine::Settings::Current().GetString(Manager::StateKey);
  s.state = {};
  if (InvariantText::IsBlank(text)) {
    Log("LoadState: empty, new state.");
  } else {
    std::string error;
    const std::optional<Json> json = engine::ParseJson(text, &error);
    try {
      if (!json) {
        // Thrown so that a syntax error and a value of the wrong kind share the one handler that
        // keeps the text.
        throw std::runtime_error(error);
      }
      if (!json->is_null()) {
        if (!json->is_object()) {
          Fail("RevenueLevelEventsState");
        }
        s.state = FromJson(*json);
      }
    } catch (const std::exception& failure) {
      Log("Failed to load state: ", failure.what());
      // Kept beside its key, so that starting a new state loses nothing that was stored.
      UnreadableText::Keep(Manager::StateKey, text, "the revenue level state", failure.what());
      s.state = {};
    }
  }
  LogStateSizes("LoadState", s.state);
}

// Writes the whole state each time. A failure, such as dump throwing on a locale that is not valid
// UTF-8, is logged and not passed on; the state in memory is unchanged and the next save tries all
// of it again.
void SaveState() {
  const RevenueLevelEventsState& state = S().state;
  try {
    engine::Settings::Current().SetString(Manager::StateKey, ToJson(state).dump());
    LogStateSizes("SaveState", state);
  } catch (const std::exception& failure) {
    Log("Failed to save state: ", failure.what());
  }
}

// Keeps the top maxStoredLevels level numbers, counted from the highest level that has revenue,
// not from the player's current level. With a window of 100 and a highest level of 250, minAllowed
// is 151 and levels up to 150 are erased. Returns true only if something was erased; saving is
// left to the caller.
bool PruneLocale(std::map<int, double>& levels) {
  if (levels.empty()) {
    return false;
  }
  const int maxStored = S().maxStoredLevels;
  const int maxLevel = levels.rbegin()->first;
  // Computed in 64 bits so that the subtraction cannot overflow for extreme level numbers.
  const int64_t minAllowed = int64_t{maxLevel} - maxStored + 1;
  if (minAllowed <= 0) {
    return false;
  }
  // This is the first level to keep, so erasing up to it leaves minAllowed itself in place.
  const auto end = levels.lower_bound(static_cast<int>(minAllowed));
  const auto removed = static_cast<int>(std::distance(levels.begin(), end));
  if (removed == 0) {
    return false;
  }
  levels.erase(levels.begin(), end);
  Log("PruneLocale: removed=", removed, ", minAllowed=", static_cast<int>(minAllowed),
      ", maxLevel=", maxLevel, ", maxStoredLevels=", maxStored);
  return true;
}

// Takes only configurations that came through NormalizeConfig or have an empty list, since entries
// are dereferenced unchecked. The state must already be loaded, because the new window is applied
// to its sums at once. The configuration text itself is stored by SaveConfig, not here.
void ApplyConfig(const RevenueLevelEventsConfig& config, int version) {
  RevenueLevelStatics& s = S();
  s.activeConfig = config;
  s.activeConfigVersion = version;
  const auto& events = Events(config);
  s.enabled = !events.empty();
  int maxLevelStart = 0;
  int maxInterval = 0;
  for (const auto& event : events) {
    maxLevelStart = std::max(maxLevelStart, event->LevelStart);
    maxInterval = std::max(maxInterval, event->LevelsInterval);
  }
  Log("GetMaxLevelStart: max=", maxLevelStart);
  // A range longer than the kept window would be summed short, so the window holds the longest range too.
  s.maxStoredLevels = std::max({Manager::MinStoredLevels, maxLevelStart, maxInterval});
  Log("ApplyConfig: version=", version, ", eventsCount=", static_cast<int>(events.size()),
      ", enabled=", Bool(s.enabled), ", maxStoredLevels=", s.maxStoredLevels);
  for (const auto& event : events) {
    for (const auto& analytics : *event->Analytics) {
      Log("RegisterAppsFlyerEvents: config=", OrNull(event->Id), ", dest=", OrNull(analytics->Destination),
          ", pos=", OrNull(analytics->PositiveRevenueEventName),
          ", neg=", OrNull(analytics->NegativeRevenueEventName));
      // Both names are registered whatever the destination and the flags; an absent name is passed
      // as empty text.
      AppsFlyerEvents::Register(analytics->PositiveRevenueEventName.value_or(""));
      AppsFlyerEvents::Register(analytics->NegativeRevenueEventName.value_or(""));
    }
  }
  bool changed = false;
  for (auto& [locale, levels] : s.state.RevenueByLocale) {
    // PruneLocale stands on the left of the || so that it runs for every locale; the other way
    // round, the first change would short-circuit the rest.
    changed = PruneLocale(levels) || changed;
  }
  if (changed) {
    Log("PruneAllLocales: changed=True");
    SaveState();
  }
}

// The text is stored as received, not in its normalized form, so the next start passes it through
// TryParseConfig again and logs the same rejections.
void SaveConfig(std::string_view text, int version) {
  engine::Settings& settings = engine::Settings::Current();
  settings.SetString(Manager::ConfigKey, text);
  settings.SetInt(Manager::ConfigVersionKey, version);
  Log("SaveConfig: version=", version, ", length=", static_cast<int>(text.size()));
}

void LoadSavedConfig() {
  RevenueLevelStatics& s = S();
  const engine::Settings& settings = engine::Settings::Current();
  // Read before the text is checked, so the saved number is in place even when the method returns
  // early without a configuration.
  s.activeConfigVersion = settings.GetInt(Manager::ConfigVersionKey, 0);
  const std::string text = settings.GetString(Manager::ConfigKey);
  if (InvariantText::IsBlank(text)) {
    Log("LoadSavedConfig: empty.");
    return;
  }
  const std::optional<RevenueLevelEventsConfig> config = TryParseConfig(text);
  if (!config) {
    Log("LoadSavedConfig: failed to parse saved config.");
    return;
  }
  // The separately saved version wins when it is at least 1; otherwise the one inside the text
  // counts. A saved 0 beside a text with Version 3 applies as 3.
  const int versionToApply = s.activeConfigVersion >= 1 ? s.activeConfigVersion : config->Version;
  Log("LoadSavedConfig: versionToApply=", versionToApply);
  ApplyConfig(*config, versionToApply);
}

// --- providers ---

int CurrentLevelId() {
  // Returns -1 when there is no provider or it throws a standard exception; OnAdRevenue takes any
  // negative level as unresolved and drops the revenue.
  const auto& provider = S().currentLevelProvider;
  if (!provider) {
    Log("GetCurrentLevelId: provider is null.");
    return -1;
  }
  try {
    return provider();
  } catch (const std::exception& failure) {
    Log("Current level provider failed: ", failure.what());
    return -1;
  }
}

std::string CurrentLocale() {
  const auto& provider = S().localeProvider;
  if (!provider) {
    Log("GetCurrentLocale: provider is null.");
    return "unknown";
  }
  try {
    return LocaleOrUnknown(provider());
  } catch (const std::exception& failure) {
    Log("Locale provider failed: ", failure.what());
    return "unknown";
  }
}

// A locale given by the caller is used as it stands, without trimming; the provider is asked only
// when it is blank.
std::string ResolveLocale(std::string_view locale) {
  return InvariantText::IsBlank(locale) ? CurrentLocale() : std::string(locale);
}

// --- sending ---

void TrackEvent(const std::string& destination, const std::string& name, int rangeStart, int rangeEnd,
                double sum) {
  if (InvariantText::IsBlank(destination) || InvariantText::IsBlank(name)) {
    Log("TrackEvent skipped: destination or eventName empty (dest=", destination, ", event=", name, ").");
    return;
  }
  Log("TrackEvent: dest=", destination, ", event=", name, ", rangeStart=", rangeStart,
      ", rangeEnd=", rangeEnd, ", sum=", sum);
  // The two services get different data: Firebase receives the range bounds and the sum as
  // numbers, AppsFlyer only the sum as text and the currency.
  if (IsFirebase(destination)) {
    AndroidIosFirebaseAnalyticsManager::SendEvent(name,
                                                  {{"level_range_start", rangeStart},
                                                   {"level_range_end", rangeEnd},
                                                   {"value", sum},
                                                   {"revenue", sum},
                                                   {"currency", Manager::Currency}},
                                                  true);
    Log("Track revenue Firebase event: ", name, ", rangeStart=", rangeStart, ", rangeEnd=", rangeEnd,
        ", revenue=", sum);
  } else if (IsAppsFlyer(destination)) {
    services::AppsFlyer::SendEvent(
        name, {{"af_revenue", Num(sum)}, {"af_currency", std::string(Manager::Currency)}});
    Log("Track revenue Appsflyer event: ", name, ", revenue=", sum, ", currency=USD");
  }
}

// Returns true once at least one analytics entry has been handed its event. The caller then marks
// the range as sent for the event as a whole, so entries skipped here are not tried again for that
// range and locale.
bool TrackConfig(const RevenueLevelEventConfig& event, int rangeStart, int rangeEnd, double sum) {
  const std::string id = event.Id.value_or("");
  if (!event.Analytics || event.Analytics->empty()) {
    Log("TrackConfig skipped: no analytics (config=", id, ").");
    return false;
  }
  bool sent = false;
  for (const auto& analytics : *event.Analytics) {
    const std::string destination = analytics ? OrNull(analytics->Destination) : "null";
    if (!analytics || !analytics->TrackOnAndroid) {
      Log("TrackConfig skip analytics: config=", id, ", dest=", destination, ", enabledForPlatform=false");
      continue;
    }
    // Zero counts as positive, so a completed range without any revenue still sends the positive
    // event, with a sum of 0, if that is tracked.
    const bool positive = sum >= 0;
    const bool track = positive ? analytics->TrackPositiveRevenue : analytics->TrackNegativeRevenue;
    const std::string name =
        (positive ? analytics->PositiveRevenueEventName : analytics->NegativeRevenueEventName).value_or("");
    const std::string kind = positive ? "positive" : "negative";
    if (!track) {
      Log("TrackConfig ", kind, " disabled: config=", id, ", dest=", destination);
      continue;
    }
    Log("TrackConfig ", kind, ": config=", id, ", dest=", destination, ", event=", name, ", sum=", sum);
    TrackEvent(analytics->Destination.value_or(""), name, rangeStart, rangeEnd, sum);
    sent = true;
  }
  return sent;
}

}  // namespace

// A blank key or an empty function leaves the earlier setting in place, so a later call can change
// just one of them.
void RevenueLevelEventsManager::Configure(std::string_view configKey, LevelProvider currentLevelProvider,
                                          LocaleProvider localeProvider, LogHandler logHandler,
                                          LogEnabledProvider logEnabledProvider) {
  RevenueLevelStatics& s = S();
  if (!InvariantText::IsBlank(configKey)) {
    s.configKey = InvariantText::Trim(configKey);
  }
  if (currentLevelProvider) {
    s.currentLevelProvider = std::move(currentLevelProvider);
  }
  if (localeProvider) {
    s.localeProvider = std::move(localeProvider);
  }
  if (logHandler) {
    s.logHandler = std::move(logHandler);
  }
  if (logEnabledProvider) {
    s.logEnabledProvider = std::move(logEnabledProvider);
  }
  // Comes after the settings are stored, so that loading already logs through the new handler and
  // the right key is read. On the first call this also applies the remote configuration; the call
  // below matters when the reporter was already initialized and the key may have changed.
  InitializeIfNeeded();
  ApplyRemoteConfig();
}

void RevenueLevelEventsManager::InitializeIfNeeded() {
  RevenueLevelStatics& s = S();
  if (s.initialized || s.initializing) {
    return;
  }
  s.initializing = true;
  Log("InitializeIfNeeded: start.");
  // State first: LoadSavedConfig ends in ApplyConfig, which prunes the loaded sums and may save
  // them. In the other order it would work on an empty state.
  LoadState();
  LoadSavedConfig();
  s.activation = RCManager::OnRemoteConfigActivated().Subscribe(
      [](const lang::DateTime& fetchTime, bool currentSession) {
        OnRemoteConfigActivated(fetchTime, currentSession);
      });
  // Set before ApplyRemoteConfig, because ApplyConfigJson calls back into this method and must
  // return from it at once.
  s.initialized = true;
  s.initializing = false;
  Log("InitializeIfNeeded: completed.");
  // Runs after the saved configuration is active, so the remote one replaces it only if its
  // version is higher.
  ApplyRemoteConfig();
}

// A blank key changes nothing, but a blank text under a valid key is passed on and switches the
// range events off.
void RevenueLevelEventsManager::ApplyRemoteConfig() {
  const std::string key = S().configKey;
  if (InvariantText::IsBlank(key)) {
    return;
  }
  Log("ApplyRemoteConfig: key=", key);
  ApplyConfigJson(RCManager::GetString(key));
}

void RevenueLevelEventsManager::OnRemoteConfigActivated(const lang::DateTime& fetchTime,
                                                        bool currentSession) {
  Log("OnRemoteConfigActivated: fetchTime=", fetchTime.ToString(), ", currentSession=", Bool(currentSession));
  ApplyRemoteConfig();
}

// There are three outcomes: blank text disables the range events, unreadable text leaves the
// active and saved configurations untouched, and readable text is applied only when it is newer.
void RevenueLevelEventsManager::ApplyConfigJson(std::string_view configJson) {
  InitializeIfNeeded();
  RevenueLevelStatics& s = S();
  if (InvariantText::IsBlank(configJson)) {
    Log("ApplyConfigJson: empty config, disabling.");
    // Saved with version 0, so the range events stay off after a restart, and any later
    // configuration of version 1 or higher turns them on again.
    SaveConfig(DisabledConfig, 0);
    RevenueLevelEventsConfig disabled;
    disabled.RevenueLevelEvents.emplace();
    ApplyConfig(disabled, 0);
    return;
  }
  const std::optional<RevenueLevelEventsConfig> config = TryParseConfig(configJson);
  if (!config) {
    Log("ApplyConfigJson: failed to parse.");
    return;
  }
  // With version 3 active, another 3 is ignored and a 4 is applied, so changed content under an
  // unchanged version has no effect. The first configuration is taken whatever its version.
  const bool shouldApply = !s.activeConfig || s.activeConfigVersion < config->Version;
  Log("ApplyConfigJson: parsed version=", config->Version, ", activeVersion=", s.activeConfigVersion,
      ", shouldApply=", Bool(shouldApply));
  if (!shouldApply) {
    return;
  }
  SaveConfig(configJson, config->Version);
  ApplyConfig(*config, config->Version);
}

// A negative levelId means that the current level provider decides. Amounts add up, so 0.02 and
// then 0.03 for the same level and locale leave 0.05.
void RevenueLevelEventsManager::OnAdRevenue(double revenue, int levelId, std::string_view locale) {
  InitializeIfNeeded();
  int level = levelId;
  if (level < 0) {
    level = CurrentLevelId();
    if (level < 0) {
      Log("OnAdRevenue skipped: unresolved levelId (input=", levelId, ").");
      return;
    }
  }
  const std::string resolvedLocale = ResolveLocale(locale);
  std::map<int, double>& levels = S().state.RevenueByLocale[resolvedLocale];
  // Creates the entry at 0 for a level's first revenue. The reference points into the map, and
  // pruning may erase that very entry when the level lies below the kept window, so the sum must
  // be logged before PruneLocale runs.
  double& sum = levels[level];
  sum += revenue;
  Log("Receive revenue value: ", revenue, ", levelId: ", level, ", locale: ", resolvedLocale, ", sum: ", sum);
  PruneLocale(levels);
  // Saved on every call, so the sums collected so far do not depend on a level being completed.
  SaveState();
}

// Sends the level event whether or not a configuration is active, then checks the configured
// ranges against their own marks. A repeated level is thus skipped for the level event but can
// still send a range event that is not yet marked.
void RevenueLevelEventsManager::OnLevelCompleted(int completedLevel, std::string_view locale) {
  InitializeIfNeeded();
  RevenueLevelStatics& s = S();
  const std::string resolvedLocale = ResolveLocale(locale);
  // Uses find instead of operator[], so completing a level does not create an empty entry for a
  // locale without revenue.
  const auto localeData = s.state.RevenueByLocale.find(resolvedLocale);
  const bool hasLocale = localeData != s.state.RevenueByLocale.end();
  const bool hasConfig = s.activeConfig && !Events(*s.activeConfig).empty();
  Log("OnLevelCompleted: level=", completedLevel, ", locale=", resolvedLocale,
      ", hasConfig=", Bool(hasConfig));
  auto revenueOf = [&](int level) {
    if (!hasLocale) {
      return 0.0;
    }
    const auto found = localeData->second.find(level);
    return found != localeData->second.end() ? found->second : 0.0;
  };

  bool changed = false;
  const auto last = s.state.LastLevelRevenueByLocale.find(resolvedLocale);
  // The mark is the last level sent, not a set of levels: after 12 was sent, completing 10 or 12
  // again sends nothing, and 13 is the next that does.
  if (last != s.state.LastLevelRevenueByLocale.end() && last->second >= completedLevel) {
    Log("Level revenue already sent: level=", completedLevel, ", locale=", resolvedLocale);
  } else {
    // A level without recorded revenue is sent with 0 and still moves the mark forward.
    const double sum = revenueOf(completedLevel);
    Log("Level revenue sum: level=", completedLevel, ", locale=", resolvedLocale, ", sum=", sum);
    AndroidIosFirebaseAnalyticsManager::SendEvent(
        LevelEventName,
        {{"level_id", completedLevel}, {"revenue", sum}, {"currency", Currency}, {"locale", resolvedLocale}},
        true);
    Log("Track level revenue event: ", std::string(LevelEventName), ", level=", completedLevel,
        ", locale=", resolvedLocale, ", revenue=", sum, ", currency=", std::string(Currency));
    s.state.LastLevelRevenueByLocale[resolvedLocale] = completedLevel;
    changed = true;
  }

  if (s.activeConfig) {
    for (const auto& entry : Events(*s.activeConfig)) {
      if (!entry || !entry->Id || entry->Id->empty()) {
        Log("Skip config: null or empty id.");
        continue;
      }
      const RevenueLevelEventConfig& event = *entry;
      const std::string& id = *event.Id;
      if (completedLevel < event.LevelStart || event.LevelsInterval <= 0) {
        Log("Skip config ", id, ": levelStart=", event.LevelStart, ", interval=", event.LevelsInterval,
            ", completed=", completedLevel);
        continue;
      }
      // Integer division finds the start of the range that holds the level. With LevelStart 10 and
      // interval 5, level 19 gives 10 + (9 / 5) * 5 = 15 and an end of 19, so the range 15 to 19
      // is sent. Level 17 gives the same range but is not its end, so it is skipped below.
      const int rangeStart = event.LevelStart + ((completedLevel - event.LevelStart) / event.LevelsInterval) *
                                                    event.LevelsInterval;
      const int rangeEnd = rangeStart + event.LevelsInterval - 1;
      if (rangeEnd != completedLevel) {
        Log("Skip config ", id, ": not range end (rangeStart=", rangeStart, ", rangeEnd=", rangeEnd,
            ", completed=", completedLevel, ")");
        continue;
      }
      const auto sentById = s.state.LastRangeEndByEventId.find(id);
      // Marks are kept per event id and locale, so one locale's progress does not hold back
      // another's. The contains check keeps the lookup from adding entries.
      if (sentById != s.state.LastRangeEndByEventId.end() && sentById->second.contains(resolvedLocale) &&
          sentById->second.find(resolvedLocale)->second >= rangeEnd) {
        Log("Skip config ", id, ": already sent for locale=", resolvedLocale, ", rangeEnd=", rangeEnd);
        continue;
      }
      double sum = 0;
      if (hasLocale) {
        const auto& levels = localeData->second;
        // Both ends are included, and levels without an entry add nothing. The sum is complete
        // only while the range is still in the kept window, which is why ApplyConfig makes that at
        // least as long as the longest interval.
        for (auto it = levels.lower_bound(rangeStart); it != levels.end() && it->first <= rangeEnd; ++it) {
          sum += it->second;
        }
      }
      Log("Range revenue sum: config=", id, ", locale=", resolvedLocale, ", rangeStart=", rangeStart,
          ", rangeEnd=", rangeEnd, ", sum=", sum);
      // The mark moves only when something was sent; otherwise the range stays open, and
      // completing its last level again tries once more.
      if (TrackConfig(event, rangeStart, rangeEnd, sum)) {
        s.state.LastRangeEndByEventId[id][resolvedLocale] = rangeEnd;
        changed = true;
        Log("Range revenue sent: config=", id, ", locale=", resolvedLocale, ", rangeEnd=", rangeEnd);
      } else {
        Log("Range revenue not sent: config=", id, ", locale=", resolvedLocale, ", rangeEnd=", rangeEnd);
      }
    }
  }
  // One save covers the level mark and all range marks of this call, and nothing is written when
  // no event went out.
  if (changed) {
    SaveState();
  }
}
