// A tournament bot: a participant with the bounds its pace is drawn from, its next due time and its sessions.
#pragma once

#include <vector>

#include "TournamentMeta/SessionInterval.h"
#include "TournamentMeta/TournamentPlayerData.h"

struct TournamentFakePlayerData : TournamentPlayerData {
  float LowBoarder = 0;
  float HighBoarder = 0;
  // Tournament-elapsed second at which the bot finishes its next level.
  float TimeToReachStar = 0;
  // In generation order.
  std::vector<SessionInterval> SessionIntervals;

  TournamentFakePlayerData() = default;
  // The elapsed time is not kept.
  TournamentFakePlayerData(int id, ::PlayerInfo info, float lowBoarder, float highBoarder,
                           float timeToReachStar, bool isPlayer, int starsReceived, float timeElapsed,
                           std::vector<SessionInterval> sessionIntervals)
      : TournamentPlayerData(id, std::move(info), isPlayer, starsReceived, timeElapsed),
        LowBoarder(lowBoarder),
        HighBoarder(highBoarder),
        TimeToReachStar(timeToReachStar),
        SessionIntervals(std::move(sessionIntervals)) {}

  nlohmann::ordered_json ToJson() const override;
  // Read as through the constructor, so the stored stars come back as the bot's.
  static TournamentFakePlayerData FromJson(const nlohmann::json& json);
};
