// The options the debug panel shows to testers: economy, clock offset, levels, game-screen cheats, events,
// test analytics, screenshots, the mediation debugger and the remote-configuration status.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/DebugPanel.h"
#include "engine/Routine.h"

class DebugPanelOptions : public engine::DebugOptions {
 public:
  static constexpr std::string_view CheaterPurpose = "CHEATER(DebugPanel)";
  static constexpr int FakeRaceCheckLimit = 604800;  // one check a second for a week

  static DebugPanelOptions& Instance();
  DebugPanelOptions();

  // Resources, clock and events.
  void GiveSomeCoins();
  void SpeedUpTwoHours();
  void SpeedUpFiveHours();
  void SpeedUpDay();
  void ResetFakeTime();
  void AddOneHundredStars();
  void ResetTournamentData();
  void FinishFiveLevels();
  // Game-screen cheats: each acts only when the game screen is usable.
  void OnCompleteLevel();
  void OnSolvedLevelCheat();
  void ToNextLevel();
  void ReachBeeRaceFinishLevel();
  void FinishOneFakePlayerRace();
  void OpenPlantBags();
  void StartBeeTestIterations();
  void StartTournamentTestIterations();
  void ClearAllPrefsAndReachFiftyLevels();
  void SendFirebaseAnalyticsManager();
  void SendEmptyFirebaseAnalyticsManager();
  void DepositOneHundredPiggyCoins();
  void CreateScreenshot();
  void ShowScreenshot();
  void ClearPrefs();
  void OpenMaxDebugger();

  std::string PlantBagId;
  int PlantBagsCount = 0;
  float ScreenshotDelay = 0;

  int BeeIterationsCount() const { return _beeIterationsCount; }
  void SetBeeIterationsCount(int value) { _beeIterationsCount = value; }
  const std::string& BeeInfoText() const { return _beeInfoText; }
  void SetBeeInfoText(std::string text);
  int BeeRaceTestAccuracySeconds() const { return _beeRaceTestAccuracySeconds; }
  void SetBeeRaceTestAccuracySeconds(int value) { _beeRaceTestAccuracySeconds = value; }
  int TournamentIterationsCount() const { return _tournamentIterationsCount; }
  void SetTournamentIterationsCount(int value) { _tournamentIterationsCount = value; }
  const std::string& TournamentInfoText() const { return _tournamentInfoText; }
  void SetTournamentInfoText(std::string text);
  int TournamentTestAccuracySeconds() const { return _tournamentTestAccuracySeconds; }
  void SetTournamentTestAccuracySeconds(int value) { _tournamentTestAccuracySeconds = value; }
  int PlayerSessionsPerDay() const { return _playerSessionsPerDay; }
  void SetPlayerSessionsPerDay(int value) { _playerSessionsPerDay = value; }
  int PlayerSessionLength() const { return _playerSessionLength; }
  void SetPlayerSessionLength(int value) { _playerSessionLength = value; }
  const std::string& TestAnalyticsComment() const { return _testAnalyticsComment; }
  void SetTestAnalyticsComment(std::string text) { _testAnalyticsComment = std::move(text); }
  int EventsCount() const { return _eventsCount; }
  void SetEventsCount(int value) { _eventsCount = value; }
  std::string RCStatus() const { return _rcFetchInfo + "\n" + _rcFetchSessionInfo; }

  void UpdateRCInfoText(std::string lastFetch, std::string lastSessionFetch);
  // Solves the next levels of the newest pack without showing them: progress, battle-pass badges, the
  // solved event and the statistics, but no reward and no level-complete event. n ≤ 0 solves none.
  static void SolveLevels(int levelsCount);

  void OnBeePercentChanged(int percent);
  void OnBeeSimulationFinished(const std::map<int, int>& places);
  void OnTournamentPercentChanged(int percent);
  void OnTournamentSimulationFinished(const std::map<int, int>& places);
  // "PlayerPlaces: 1 place : 3, ... simulations count : N".
  static std::string PlacesText(const std::map<int, int>& places);

 private:
  void RegisterMembers();
  engine::Routine SendTestEvents(bool withComment);

  int _beeIterationsCount = 0;
  std::string _beeInfoText;
  int _beeRaceTestAccuracySeconds = 1;
  int _tournamentIterationsCount = 0;
  std::string _tournamentInfoText;
  int _tournamentTestAccuracySeconds = 10;
  int _playerSessionsPerDay = 3;
  int _playerSessionLength = 30;
  std::string _testAnalyticsComment;
  int _eventsCount = 1;
  std::string _rcFetchInfo = "RC last fetch: n/a";
  std::string _rcFetchSessionInfo = "RC this session: n/a";
};
