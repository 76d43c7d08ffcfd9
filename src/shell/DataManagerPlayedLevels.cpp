// The stored play records and their upgrade from the format of version 1.4.6.
#include <algorithm>

#include "shell/DataManager.h"

#include "Analytics/PlayedLevelData.h"
#include "Analytics/PlayedLevelDataCollection.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "core/UnreadableText.h"
#include "engine/Json.h"
#include "engine/JsonFields.h"
#include "engine/Settings.h"
#include "shell/StoredRecord.h"

namespace {

// The played-level store owns the key; the data manager keeps its records under it.
constexpr std::string_view kPlayedLevelsKey = PlayedLevelsDataManager::StorageKey;

}  // namespace

std::optional<std::vector<PlayedLevelData>> DataManager::LoadPlayedLevelsData() {
  std::optional<PlayedLevelDataCollection> stored =
      StoredRecord::Load<PlayedLevelDataCollection>(kPlayedLevelsKey, "The played-level records");
  if (!stored) {
    return std::nullopt;
  }
  return stored->collection();
}

void DataManager::SavePlayedLevelsData(const std::vector<PlayedLevelData>& records) {
  engine::Settings::Current().SetString(kPlayedLevelsKey,
                                        engine::ToJsonText(PlayedLevelDataCollection(records)));
}

namespace {

// The number of items in the stored record list, read or not.
std::size_t StoredItemCount(const std::string& text) {
  std::optional<nlohmann::json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    return 0;
  }
  auto items = json->find("_playedLevelDataArray");
  return items != json->end() && items->is_array() ? items->size() : 0;
}

}  // namespace

void DataManager::UpgradeDataFormatToVer146() {
  std::optional<std::vector<PlayedLevelData>> records = LoadPlayedLevelsData();
  if (!records) {
    return;
  }
  // The upgrade rewrites the list, so records it cannot read would be gone: their text is kept first.
  const std::string text = engine::Settings::Current().GetString(kPlayedLevelsKey);
  if (const std::size_t stored = StoredItemCount(text); stored > records->size()) {
    UnreadableText::Keep(kPlayedLevelsKey, text, "The played-level records",
                         std::to_string(stored - records->size()) + " of its " + std::to_string(stored) +
                             " records are no record objects; the upgrade keeps the others");
  }
  std::vector<PlayedLevelData> kept;
  for (PlayedLevelData& record : *records) {
    const std::string id = record.LocalLevelId();
    auto same = std::find_if(kept.begin(), kept.end(),
                             [&](const PlayedLevelData& other) { return other.LocalLevelId() == id; });
    if (same == kept.end()) {
      kept.push_back(std::move(record));
    } else if (record.tries > same->tries) {
      *same = std::move(record);
    }
  }
  SavePlayedLevelsData(kept);
}
