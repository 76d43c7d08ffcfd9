// The stored play records and their upgrade from the format of version 1.4.6.
#include <algorithm>

#include "shell/DataManager.h"

#include "Analytics/PlayedLevelData.h"
#include "Analytics/PlayedLevelDataCollection.h"
#include "engine/JsonFields.h"
#include "engine/Settings.h"
#include "shell/StoredRecord.h"

namespace {

constexpr std::string_view kPlayedLevelsKey = "playedLevelData";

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

void DataManager::UpgradeDataFormatToVer146() {
  std::optional<std::vector<PlayedLevelData>> records = LoadPlayedLevelsData();
  if (!records) {
    return;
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
