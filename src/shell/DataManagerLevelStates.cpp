// The saved level in progress of each pack.
#include "shell/DataManager.h"

#include "core/UnreadableText.h"
#include "engine/JsonFields.h"
#include "engine/Settings.h"
#include "levelstate/LevelState.h"
#include "shell/StoredRecord.h"

namespace {

// Stores a pack's level in progress as one JSON text and reads it back either whole or as a
// progress summary. Saving, both ways of loading and clearing build their key with LevelStateKey,
// so they meet on the same entry.
constexpr std::string_view kWhat = "The saved level";

}  // namespace

std::string DataManager::LevelStateKey(std::string_view packId) {
  return "LevelStateFor" + std::string(packId);
}

void DataManager::SaveLevelState(std::string_view packId, const LevelState& state, bool) {
  engine::Settings::Current().SetString(LevelStateKey(packId), engine::ToJsonText(state));
}

std::optional<LevelState> DataManager::LoadLevelState(std::string_view packId) {
  return StoredRecord::Load<LevelState>(LevelStateKey(packId), kWhat);
}

std::optional<SavedLevelProgress> DataManager::LoadLevelStateProgress(std::string_view packId) {
  const std::string key = LevelStateKey(packId);
  const std::string text = engine::Settings::Current().GetString(key);
  // Empty text means that no level is saved, not that it is damaged, so nothing is kept aside.
  if (text.empty()) {
    return std::nullopt;
  }
  std::string error;
  std::optional<SavedLevelProgress> progress = SavedLevelProgress::Read(text, error);
  // A failed read leaves its reason in `error`, which is kept with the text; the caller gets the
  // empty result, just as when nothing is saved.
  if (!progress) {
    UnreadableText::Keep(key, text, kWhat, error);
  }
  return progress;
}

void DataManager::ClearLevelState(std::string_view packId) {
  engine::Settings::Current().DeleteKey(LevelStateKey(packId));
}
