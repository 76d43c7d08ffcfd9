// A simulated bee race opponent: a participant with the bounds its pace is drawn from and its next due time.
#pragma once

#include "BeeMeta/BeePlayerData.h"

struct FakePlayerData : BeePlayerData {
  float LowBoarder = 0;
  float HighBoarder = 0;
  // Race-elapsed second at which the opponent solves its next level.
  float TimeToReachLevel = 0;

  FakePlayerData() = default;
  FakePlayerData(int id, ::PlayerInfo info, float lowBoarder, float highBoarder, float timeToReachLevel)
      : BeePlayerData(id, std::move(info), 0, 0, false),
        LowBoarder(lowBoarder),
        HighBoarder(highBoarder),
        TimeToReachLevel(timeToReachLevel) {}

  nlohmann::ordered_json ToJson() const override;
  static FakePlayerData FromJson(const nlohmann::json& json);
};
