// The tournament engine's process state and the helpers its two halves share; internal to this folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Analytics/AnalyticParameters.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/Event.h"

namespace Tournament {

struct State {
  bool initialized = false;
  std::optional<TournamentPlayerData> playerData;
  std::optional<TournamentMetaData> metaData;
  TournamentResults cachedResults;
  engine::Event<> onMetaPrepared;
  engine::Event<> onTournamentRewarded;
  std::vector<engine::Subscription> listeners;
};

// The state with the records loaded and the listeners installed.
State& Loaded();
// The state as it is, for the notifications.
State& Raw();

// A remote real, or `fallback` with a warning when it is not finite.
float FiniteReal(std::string_view key, float fallback);

void SendEvent(std::string_view name, AnalyticParameters parameters);

}  // namespace Tournament
