// The star tournament: its week-day schedule on the server clock, the level stars of found words, 99 bots
// paced by the player's own recent levels and advanced lazily whenever a view asks, the ranking, the end
// inside the first reading of the remaining time, and the cached results with their rewards. Process-wide,
// main thread only.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "TournamentMeta/SessionInterval.h"
#include "TournamentMeta/TournamentMetaData.h"
#include "TournamentMeta/TournamentPlayerData.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "lang/DateTime.h"

// Finished tournaments waiting for their reward: (day of the year of the start, the player's 0-based place),
// in the order they were cached.
using TournamentResults = std::vector<std::pair<int, int>>;

class TournamentMetaManager {
 public:
  static constexpr std::string_view PlayerDataKey = "tournament_meta_player";
  static constexpr std::string_view MetaDataKey = "tournament_meta_data";
  static constexpr std::string_view CachedResultsKey = "cached_tournament_results";
  static constexpr std::string_view OfferShowedKey = "trnm_offer_showed";
  static constexpr std::string_view LeaderboardShowedKey = "trnm_leaderboard_showed";
  // Places 0 to 9 are rewarded.
  static constexpr int REWARDED_PLACES = 10;
  static constexpr int Bots = 99;

  // Installs the listeners and loads the records and results; every operation below does it on first use.
  static void Initialize();

  // The schedule.
  // Week days (Sunday 0) on which a tournament starts.
  static std::vector<int> WeekDays();
  // The current tournament's start on the device's local calendar, or the minimum date-time.
  static lang::DateTime RunningTournamentStartDateTime();
  static lang::DateTime RunningTournamentFinishDateTime();
  // Seconds to RunningTournamentFinishDateTime on the server clock, negative once passed.
  static float RunningTournamentTimerSeconds();
  static bool IsRunning();
  static bool IsTournamentLocked();
  static bool CheckTournamentPossibility();
  static bool NeedToShowButton();

  // The records.
  // The player has joined: a player record is stored.
  static bool MetaStarted();
  // The bots were generated: a tournament record is stored.
  static bool MetaPrepared();
  static bool IsMetaLoaded();
  // Seconds since the record's start; 0 with a warning without one.
  static double ElapsedTime();
  // Seconds to the record's finish, not below 0; ends the tournament when they are below 0. 0 with a warning
  // without a record.
  static float TimerTime();
  // TimerTime ≤ 0, so it too ends a tournament whose time has passed; true with a warning without a record.
  static bool IsFinished();
  static int IntermediateScreenSeconds();

  // The bots and the ranking.
  // Generates the bots and the record over a few frames and raises OnMetaPrepared at its end. Without a
  // running tournament it clears a join instead and raises nothing.
  static engine::Routine PrepareMetaData();
  // Catches every bot up to now, ranks, saves and raises OnMetaPrepared.
  static void LoadPreparedMetaData();
  // Catches every bot up to now; true (ranked and saved) when one of them finished a level.
  static bool FakePlayerLevelReached();
  // Ranks the 100 participants and saves both records.
  static void SortPlayers();
  // Ranks, then gives the bots and the player in place order.
  static std::vector<TournamentPlayerData> GetSortedPlayersList();
  // The level-time base of the bots' pace; 0 with fewer than 3 played levels.
  static float TimeMedian();
  // The words-per-level base of the bots' stars; 2 with fewer than 3 played levels.
  static int WordsCountMedian();
  static float GetBoardDimenCompensation(int boardDimen);
  static void SaveData();
  static void SavePlayerData();

  // Results and rewards.
  static bool HasTournamentResultToReward();
  static const TournamentResults& CachedTournamentResults();
  static void SetCachedTournamentResults(TournamentResults results);
  // Coins for a 0-based place: 0 from REWARDED_PLACES on.
  static int GetRewardAmount(int place);
  // Removes the day's result (saving the cache) when there is one; raises OnTournamentRewarded in any case.
  static void RemoveRewardedDataFromCache(int startDay);
  static bool IsCurrentTournamentInfoShowed();
  static void SetIsCurrentTournamentInfoShowed(bool showed);
  static bool IsCurrentTournamentLeaderboardShowed();
  static void SetIsCurrentTournamentLeaderboardShowed(bool showed);
  // Both records and keys go, and both star counts become 0.
  static void ClearTournamentData();
  static void AddStarsToPlayersBank(int stars);
  // Makes the player a participant of the prepared tournament when not one yet, as a first found word does
  // in play (the debug panel's simulation, whose player finds no words).
  static void JoinPlayer();

  static const std::optional<TournamentPlayerData>& PlayerData();
  static const std::optional<::TournamentMetaData>& TournamentMetaData();

  static engine::Event<>& OnMetaPrepared();
  static engine::Event<>& OnTournamentRewarded();

 private:
  static void OnLevelWordSubmitted(engine::Vector2 position);
  // Catches every bot up to `elapsed` seconds of the record; true when one of them finished a level.
  static bool AdvanceBots(double elapsed);
  static void EndTournament();
  static std::vector<SessionInterval> DrawSessions(std::pair<int, int> perDay, std::pair<int, int> length);
};
