// The store of play records, one per local level id, kept in memory in first-added order and written whole
// under the settings key "playedLevelData".
#pragma once

#include <string_view>
#include <vector>

#include "Analytics/PlayedLevelData.h"

class PlayedLevelsDataManager {
 public:
  static constexpr std::string_view StorageKey = "playedLevelData";
  // Where a stored text that cannot be read is kept, so that no history is lost silently.
  static constexpr std::string_view UnreadableStorageKey = "playedLevelData_unreadable";

  // Loads the stored records; runs once per process run, later calls do nothing. An unreadable text is kept
  // under UnreadableStorageKey (or a numbered key after it, see UnreadableText), logged and reported, and the
  // store starts empty.
  static void Init();
  // The record of that id, or nullptr; valid until the process resets (records are never removed).
  static const PlayedLevelData* GetPlayedLevelDataById(std::string_view localId);
  // Stores the record under its local id, replacing any record of that id in its place.
  static void SetPlayedLevelData(const PlayedLevelData& record);
  // Writes every record, in first-added order, replacing the stored text.
  static void SaveAnalytics();
  // The records of the global levels max(0, g - n) to g - 1 that have one, in ascending order; at most n.
  // Pointers valid like GetPlayedLevelDataById's.
  static std::vector<const PlayedLevelData*> GetPreviousPlayedLevelDatas(int globalLevelIndex,
                                                                         int previousGamesNumber);
};
