// One participant of a bee race: the player (ID 0) or an opponent handed to a view.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "shell/PlayerInfo.h"

struct FakePlayerData;

struct BeePlayerData {
  int ID = 0;
  ::PlayerInfo PlayerInfo;
  int LevelsFinished = 0;
  // Seconds from the race start to the participant's latest solved level.
  float TimeElapsed = 0;
  bool IsPlayer = false;
  // 0-based, from the latest ranking.
  int CurrentPlace = 0;

  BeePlayerData() = default;
  BeePlayerData(int id, ::PlayerInfo info, int levelsFinished, float timeElapsed, bool isPlayer)
      : ID(id),
        PlayerInfo(std::move(info)),
        LevelsFinished(levelsFinished),
        TimeElapsed(timeElapsed),
        IsPlayer(isPlayer) {}
  // The opponent as a plain participant.
  explicit BeePlayerData(const FakePlayerData& opponent);
  virtual ~BeePlayerData() = default;
  BeePlayerData(const BeePlayerData&) = default;
  BeePlayerData& operator=(const BeePlayerData&) = default;

  virtual nlohmann::ordered_json ToJson() const;
  static BeePlayerData FromJson(const nlohmann::json& json);

 protected:
  void ReadMembers(const nlohmann::json& json);
};
