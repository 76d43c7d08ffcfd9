// The bee race: the player against four simulated opponents paced by the player's own recent level times,
// advanced lazily on the server clock whenever a view asks. Process-wide, main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BeeMeta/BeePlayerData.h"
#include "BeeMeta/MetaData.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class BeeMetaManager {
 public:
  // Stored keys; every one but the last carries the interface language code after it.
  static constexpr std::string_view MetaDataKey = "bee_meta_data";
  static constexpr std::string_view PlayerDataKey = "bee_meta_player";
  static constexpr std::string_view CachedPackIdKey = "bee_meta_cached_packid";
  static constexpr std::string_view CachedWordsCountKey = "bee_meta_cached_words_Count";
  static constexpr std::string_view LastOfferShowedGlobalLevelKey = "LastOfferShowedGlobalLevel";

  // The pace base when too few levels were played, and its floor.
  static constexpr float MinTimeMedian = 20;

  // Installs the listeners and loads the records; every operation below does it on first use.
  static void Initialize();

  static bool CheckRacePossibility();
  // A race record is stored under the current language.
  static bool MetaStarted();
  // A race record is in memory.
  static bool IsMetaPrepared();
  // Builds a new race over a few frames and raises OnMetaPrepared at its end.
  static engine::Routine PrepareMetaData();
  // Catches every opponent up to now, saves the race and raises OnMetaPrepared.
  static void LoadPreparedMetaData();
  // Catches every opponent up to now; true (and saved) when one of them solved a level.
  static bool FakePlayerLevelReached();
  // Ranks the five participants and saves both records.
  static void SortPlayers();
  // Ranks, then gives the opponents and the player in place order.
  static std::vector<BeePlayerData> GetSortedPlayersList();
  static bool IsFinished();
  // Seconds since the race started on the server clock; 0 without a race.
  static double ElapsedTime();
  // Seconds left; 0 without a running race.
  static float TimerTime();
  static float TimeMedian();
  static int IntermediateScreenSeconds();
  static float GetBoardDimenCompensation(int boardDimen);
  static int LastOfferShowedGlobalLevel();
  static void SetLastOfferShowedGlobalLevel(int level);
  // Closes the race: the record goes, the player keeps identity and place but restarts from 0 levels.
  static void EndMetaRace();
  static void SavePlayerData();
  // The player's progress in this race, kept in memory until the next save (the race simulation's levels).
  static void SetPlayerProgress(int levelsFinished, float timeElapsed);
  static void SavePlayerData(const PlayerInfo& info);
  static void SaveData();
  // The pack id and word count of the latest end-of-level popup.
  static std::pair<std::string, int> GetCachedEndLevelData();
  static bool IsFinishDialogShowed();
  static void SetIsFinishDialogShowed(bool showed);

  static int LevelToReach();
  static float RaceTimeSeconds();
  static const std::optional<BeePlayerData>& PlayerData();
  static const std::optional<::MetaData>& MetaData();

  static engine::Event<>& OnMetaPrepared();
  static engine::Event<>& OnLevelReached();
  // Raised once per race, by the first poll that finds it decided.
  static engine::Event<>& OnRaceFinishedEvent();
  static engine::Event<>& OnRaceDataCleared();

 private:
  static void AdvanceOpponents();
  static void OnLevelSolved();
  static void NoteIfDecided();
};
