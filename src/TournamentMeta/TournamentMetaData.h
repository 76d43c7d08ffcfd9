// The stored star tournament: its 99 bots, in ranking order after every ranking, and its server start and
// finish times.
#pragma once

#include <optional>
#include <vector>

#include "TournamentMeta/TournamentFakePlayerData.h"
#include "lang/DateTime.h"

struct TournamentMetaData {
  std::vector<TournamentFakePlayerData> FakePlayers;
  lang::DateTime FinishTime;
  lang::DateTime StartTime;

  TournamentMetaData() = default;
  TournamentMetaData(std::vector<TournamentFakePlayerData> fakePlayers, lang::DateTime finishTime,
                     lang::DateTime startTime)
      : FakePlayers(std::move(fakePlayers)), FinishTime(finishTime), StartTime(startTime) {}

  nlohmann::ordered_json ToJson() const;
  static TournamentMetaData FromJson(const nlohmann::json& json);
};
