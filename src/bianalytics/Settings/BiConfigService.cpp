// Merging configuration texts into the configuration in force, member by member.
#include "bianalytics/Settings/BiConfigService.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {
namespace {

using Json = nlohmann::ordered_json;

// Merges JSON configuration texts into the BiConfig inside the shared BiSettings, so other holders
// of those settings see the result in place. Construction merges the default text and then the
// saved one over it; SetConfig merges a host's text later and stores it only if it applied. Each
// of these goes through TryParseIntoExistingConfig, which empties the two collections, merges
// member by member and fills in empty addresses. The merge helpers report a wrong type by
// throwing, and that function turns the exception into a log entry and false.
[[noreturn]] void Mismatch(const std::string& member, const char* expected) {
  throw std::invalid_argument("The configuration member " + member + " is not " + expected);
}

// Null makes the member absent instead of keeping its old value; for the request addresses,
// ValidateConfigValues then puts the default in its place.
void MergeText(std::optional<std::string>& target, const std::string& member, const Json& value) {
  if (value.is_null()) {
    target.reset();
  } else if (value.is_string()) {
    target = value.get<std::string>();
  } else {
    Mismatch(member, "a text or null");
  }
}

// Only JSON integers pass: 600 is taken, while 600.0 is a floating-point number to the parser and
// is refused.
void MergeInt(std::int32_t& target, const std::string& member, const Json& value) {
  if (!value.is_number_integer()) {
    Mismatch(member, "an integer");
  }
  // The parser holds non-negative integers as unsigned and negative ones as signed, so each kind
  // is compared in its own type. 3000000000 fails the first comparison and -3000000000 the second;
  // without the check both would be narrowed to a wrong value below.
  if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                 : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                       value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
    Mismatch(member, "a 32-bit integer");
  }
  target = value.get<std::int32_t>();
}

// Items are appended, so the list must have been emptied beforehand or names from an earlier text
// would remain. With ["a", 1] the "a" is already in the list when the 1 throws.
void MergeList(std::optional<std::vector<std::string>>& target, const Json& value) {
  if (value.is_null()) {
    target.reset();
    return;
  }
  if (!value.is_array()) {
    Mismatch("EventList", "an array of texts or null");
  }
  // An earlier text may have set the list to null, and ClearConfigOldValues leaves an absent list
  // absent, so it is created again before items are added.
  if (!target) {
    target.emplace();
  }
  for (const Json& item : value) {
    if (!item.is_string()) {
      Mismatch("EventList", "an array of texts or null");
    }
    target->push_back(item.get<std::string>());
  }
}

// An empty object leaves a present but empty map, whereas null leaves none at all.
void MergeMap(std::optional<std::map<std::string, std::string>>& target, const Json& value) {
  if (value.is_null()) {
    target.reset();
    return;
  }
  if (!value.is_object()) {
    Mismatch("EventMap", "an object of texts or null");
  }
  if (!target) {
    target.emplace();
  }
  for (const auto& [name, mapped] : value.items()) {
    if (!mapped.is_string()) {
      Mismatch("EventMap", "an object of texts or null");
    }
    (*target)[name] = mapped.get<std::string>();
  }
}

// Members in the text's order, so a mismatch leaves the members before it merged; unknown names are skipped.
void Populate(BiConfig& config, const std::string& text) {
  // Malformed text throws here, before a member is merged. The ordered JSON type matters: the
  // library's default type sorts members by name, which would change which of them are merged
  // before a mismatch.
  const Json json = Json::parse(text);
  if (!json.is_object()) {
    throw std::invalid_argument("The configuration text is not a JSON object");
  }
  for (const auto& [member, value] : json.items()) {
    if (member == "SingleRequestUrl") {
      MergeText(config.SingleRequestUrl, member, value);
    } else if (member == "BatchRequestUrl") {
      MergeText(config.BatchRequestUrl, member, value);
    } else if (member == "SessionTimeout") {
      MergeInt(config.SessionTimeout, member, value);
    } else if (member == "LocationRequestUrl") {
      MergeText(config.LocationRequestUrl, member, value);
    } else if (member == "LocationRequestTimeout") {
      MergeInt(config.LocationRequestTimeout, member, value);
    } else if (member == "EventList") {
      MergeList(config.EventList, value);
    } else if (member == "EventMap") {
      MergeMap(config.EventMap, value);
    } else if (member == "EventsStorageTotalSize") {
      MergeInt(config.EventsStorageTotalSize, member, value);
    } else if (member == "EventsBucketSize") {
      MergeInt(config.EventsBucketSize, member, value);
    } else if (member == "EventsCacheSize") {
      MergeInt(config.EventsCacheSize, member, value);
    } else if (member == "BatchSize") {
      MergeInt(config.BatchSize, member, value);
    } else if (member == "EventsSendingCountdown") {
      MergeInt(config.EventsSendingCountdown, member, value);
    } else if (member == "EventsSendingCooldown") {
      MergeInt(config.EventsSendingCooldown, member, value);
    } else if (member == "EventsSendingTimeout") {
      MergeInt(config.EventsSendingTimeout, member, value);
    }
  }
}

// Absent and empty texts count the same, both for a host's text and for the addresses.
bool IsEmpty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

}  // namespace

BiConfigService::BiConfigService(std::shared_ptr<BiSettings> settings,
                                 std::shared_ptr<IDataContainer> dataContainer,
                                 std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _settings(DataStorage::Required(std::move(settings), "settings")),
      _dataContainer(DataStorage::Required(std::move(dataContainer), "dataContainer")),
      _logger(DataStorage::Required(std::move(logger), "logger")) {
  LoadConfig();
}

// Built from the settings at each call. The path repeats the one in BiConfig::GetDefault, so the
// two have to be changed together; the same goes for the two functions below.
std::string BiConfigService::DefaultSingleRequestUrl() const {
  return _settings->EventsServerAddress() + "/event";
}

std::string BiConfigService::DefaultBatchRequestUrl() const {
  return _settings->EventsServerAddress() + "/events/";
}

std::string BiConfigService::DefaultLocationRequestUrl() const {
  return _settings->LookupServiceAddress() + "/api/v1/user-lookup";
}

// The saved text is laid over the default one, so numbers and addresses it does not name keep the
// default's values. The list and the map are emptied between the two: after a default with three
// event names, a saved {"SessionTimeout":300} gives 300 and an empty list.
void BiConfigService::LoadConfig() {
  LoadDefault();
  if (!HasSavedConfig()) {
    return;
  }
  if (TryParseIntoExistingConfig(_dataContainer->GetString(BiSavedKeys::Config, "").value_or(""))) {
    _logger->Log(DataStorage::LogTag::System, "Load cached config");
  } else {
    // The same text would fail again at the next load, so it is dropped. Members it merged before
    // failing stay in force.
    _dataContainer->Delete(BiSavedKeys::Config);
  }
}

void BiConfigService::LoadDefault() {
  if (_settings->DefaultConfig().empty()) {
    return;
  }
  // A default text that fails is only logged, and LoadConfig still goes on to the saved one.
  if (TryParseIntoExistingConfig(_settings->DefaultConfig())) {
    _logger->Log(DataStorage::LogTag::System, "Load default config");
  }
}

bool BiConfigService::HasSavedConfig() {
  return _dataContainer->Has(BiSavedKeys::Config);
}

void BiConfigService::SetConfig(const std::optional<std::string>& text) {
  if (IsEmpty(text)) {
    return;
  }
  if (TryParseIntoExistingConfig(*text)) {
    _logger->Log(DataStorage::LogTag::System, "Config apply");
    // The text itself is kept, not the merged configuration, and it replaces the one before. After
    // {"BatchSize":1} and then {"SessionTimeout":300}, a later load replays only the second.
    _dataContainer->SetString(BiSavedKeys::Config, *text);
    _dataContainer->Save();
  }
}

bool BiConfigService::TryParseIntoExistingConfig(const std::string& text) {
  try {
    // The order counts: the collections are emptied first because merging adds to them, and the
    // addresses are checked last because the text may have set them to null or "".
    ClearConfigOldValues();
    Populate(_settings->Config, text);
    ValidateConfigValues();
    return true;
  } catch (...) {
    _logger->LogException(std::current_exception());
    return false;
  }
}

void BiConfigService::ClearConfigOldValues() {
  if (_settings->Config.EventList) {
    _settings->Config.EventList->clear();
  }
  if (_settings->Config.EventMap) {
    _settings->Config.EventMap->clear();
  }
}

// Only the three addresses have a fallback here; a number that no text has set keeps its current
// value, zero included.
void BiConfigService::ValidateConfigValues() {
  BiConfig& config = _settings->Config;
  if (IsEmpty(config.SingleRequestUrl)) {
    config.SingleRequestUrl = DefaultSingleRequestUrl();
  }
  if (IsEmpty(config.BatchRequestUrl)) {
    config.BatchRequestUrl = DefaultBatchRequestUrl();
  }
  if (IsEmpty(config.LocationRequestUrl)) {
    config.LocationRequestUrl = DefaultLocationRequestUrl();
  }
}

}  // namespace Orvalle::BiAnalytics
