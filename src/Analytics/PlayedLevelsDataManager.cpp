// The store of play records.
#include "Analytics/PlayedLevelsDataManager.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/PlayedLevelDataCollection.h"
#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/UnreadableText.h"
#include "engine/Json.h"
#include "engine/Process.h"
#include "engine/Settings.h"

namespace {

// Keeps the play records in memory by local level id and stores them as one JSON text in the
// settings. Init has to run first and loads that text; until then the other public calls log an
// error and return nothing or change nothing. Loading and setting both go through Put, which keeps
// the map and the id list in step. A set record reaches the settings only with SaveAnalytics,
// which writes the whole collection.
struct StoreState {
  bool initialized = false;
  // The transparent comparison lets a string_view be looked up without building a string. Map
  // nodes do not move, so a pointer given out by a lookup stays valid while other records are
  // added.
  std::map<std::string, PlayedLevelData, std::less<>> records;
  // Holds each key of the map exactly once; SaveAnalytics relies on that.
  std::vector<std::string> order;  // ids in first-added order
};

StoreState& State() {
  return engine::Process::Current().State<StoreState>();
}

bool RequireInit(const char* operation) {
  if (State().initialized) {
    return true;
  }
  Debugging::Console::LogError(std::string("PlayedLevelsDataManager.") + operation +
                               " called before Init; call PlayedLevelsDataManager::Init while loading");
  return false;
}

void Put(const PlayedLevelData& record) {
  StoreState& state = State();
  std::string id = record.LocalLevelId();
  auto found = state.records.find(id);
  if (found != state.records.end()) {
    // Replaced in place: the id keeps its position in the order, and pointers already given out
    // see the new values.
    found->second = record;
    return;
  }
  // The id is copied here before the next line moves it into the map.
  state.order.push_back(id);
  state.records.emplace(std::move(id), record);
}

// The stored records, or nothing when the text is not a collection of record objects.
std::optional<PlayedLevelDataCollection> ReadCollection(std::string_view text) {
  auto json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    return std::nullopt;
  }
  auto array = json->find("_playedLevelDataArray");
  // A missing array is accepted and gives an empty collection, but one item that is not an object
  // refuses the whole text, so no part of it is loaded.
  if (array != json->end() &&
      (!array->is_array() ||
       !std::all_of(array->begin(), array->end(), [](const auto& item) { return item.is_object(); }))) {
    return std::nullopt;
  }
  PlayedLevelDataCollection collection;
  engine::FromJson(*json, collection);
  return collection;
}

void KeepUnreadable(const std::string& text) {
  UnreadableText::Keep(PlayedLevelsDataManager::StorageKey, text, "The stored played levels",
                       "no collection of records; the store starts empty");
  Debugging::Crashlytics::LogException(std::runtime_error(
      "The stored played levels cannot be read; the text is kept aside and the store starts empty"));
}

}  // namespace

void PlayedLevelsDataManager::Init() {
  StoreState& state = State();
  if (state.initialized) {
    return;
  }
  // Set before reading, so the early returns for an empty or unreadable text also leave a usable,
  // empty store, and a second Init cannot load over newer records.
  state.initialized = true;
  const std::string text = engine::Settings::Current().GetString(StorageKey);
  if (text.empty()) {
    return;
  }
  std::optional<PlayedLevelDataCollection> stored = ReadCollection(text);
  if (!stored) {
    KeepUnreadable(text);
    return;
  }
  for (const PlayedLevelData& record : stored->collection()) {
    // If the text holds two records with the same local id, the later one wins at the position of
    // the first.
    Put(record);
  }
}

const PlayedLevelData* PlayedLevelsDataManager::GetPlayedLevelDataById(std::string_view localId) {
  if (!RequireInit("GetPlayedLevelDataById")) {
    return nullptr;
  }
  const StoreState& state = State();
  auto found = state.records.find(localId);
  return found != state.records.end() ? &found->second : nullptr;
}

void PlayedLevelsDataManager::SetPlayedLevelData(const PlayedLevelData& record) {
  if (RequireInit("SetPlayedLevelData")) {
    Put(record);
  }
}

void PlayedLevelsDataManager::SaveAnalytics() {
  if (!RequireInit("SaveAnalytics")) {
    return;
  }
  const StoreState& state = State();
  std::vector<PlayedLevelData> records;
  records.reserve(state.order.size());
  for (const std::string& id : state.order) {
    // Dereferenced without a check, because Put adds an id to the order only together with its
    // record.
    records.push_back(state.records.find(id)->second);
  }
  engine::Settings::Current().SetString(StorageKey, engine::ToJsonText(PlayedLevelDataCollection(records)));
}

std::vector<const PlayedLevelData*> PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(
    int globalLevelIndex, int previousGamesNumber) {
  std::vector<const PlayedLevelData*> found;
  if (!RequireInit("GetPreviousPlayedLevelDatas")) {
    return found;
  }
  if (!AnalyticsSources::Filled()) {
    Debugging::Console::LogWarning(
        "PlayedLevelsDataManager: no packs are known yet (AnalyticsSources is not filled); no previous "
        "played "
        "levels");
    return found;
  }
  // The subtraction is done in 64 bits so that it cannot overflow, and levels below 0 are cut off.
  // Index 5 with 3 games looks at levels 2, 3 and 4; index 2 with 5 games looks at 0 and 1.
  const auto first = std::max<int64_t>(0, int64_t{globalLevelIndex} - previousGamesNumber);
  for (int64_t i = first; i < globalLevelIndex; ++i) {
    std::optional<std::string> id = AnalyticsSources::Current().LocalLevelId(static_cast<int>(i));
    // Levels without an id or without a stored record are skipped and not replaced by earlier
    // ones, so the result, in ascending level order, may be shorter than previousGamesNumber.
    if (!id || id->empty()) {
      continue;
    }
    if (const PlayedLevelData* record = GetPlayedLevelDataById(*id)) {
      found.push_back(record);
    }
  }
  return found;
}
