// The saved level in progress of each pack.
#include "shell/DataManager.h"

#include "engine/JsonFields.h"
#include "engine/Settings.h"
#include "levelstate/LevelState.h"
#include "shell/StoredRecord.h"

std::string DataManager::LevelStateKey(std::string_view packId) {
  return "LevelStateFor" + std::string(packId);
}

void DataManager::SaveLevelState(std::string_view packId, const LevelState& state, bool) {
  engine::Settings::Current().SetString(LevelStateKey(packId), engine::ToJsonText(state));
}

std::optional<LevelState> DataManager::LoadLevelState(std::string_view packId) {
  return StoredRecord::Load<LevelState>(LevelStateKey(packId), "The saved level");
}

void DataManager::ClearLevelState(std::string_view packId) {
  engine::Settings::Current().DeleteKey(LevelStateKey(packId));
}
