// The daily game's scene service: the day's pack id, the gate to play, the start of the daily level, the
// report of its time and the polling of the player's rank on the daily leaderboard.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Socials/SocialManager.h"
#include "engine/Component.h"

class DailyGameManager : public engine::Component {
 public:
  static constexpr int UNKNOWN_LEADER_BORD_POSITION = -1;
  // Regular levels to solve before the daily game opens.
  static constexpr int SolvedGamesLimit = 6;
  static constexpr double kScoresPollingSeconds = 20;

  // The component made last; nullptr before one is created or once it is gone.
  static DailyGameManager* Instance();

  // "daily_game_" + the date of the daily day's start (07:00 UTC on the device's clock).
  static std::string GetDailyPackIdByDate();
  static void StartDailyGame();

  void OnPlayDailyGameClick();
  void OnLeaderboardsClick();
  void LoadCurrentScores();
  void OnDailyGameOver(std::int64_t milliseconds);
  // Replaces the rank callback and answers it at once with the last loaded entry.
  void SetLeaderboardPositionUpdatedCallback(std::function<void(int)> callback);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void NotifyLeaderboardPositionUpdated();

  std::optional<Socials::SocialManager::Score> _currentPlayerScore;
  std::function<void(int)> _leaderboardPositionUpdatedCallback;
};
