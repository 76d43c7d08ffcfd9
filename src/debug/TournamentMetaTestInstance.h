// The tournament simulation: star tournaments run one after another on the live tournament engine by moving
// the debug clock, the player playing planned sessions at the pace of their recent levels.
#pragma once

#include <map>
#include <vector>

#include "TournamentMeta/SessionInterval.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class TournamentMetaTestInstance : public engine::Component {
 public:
  static constexpr const char* ObjectName = "TournamentMetaTestInstance";
  // Hours a simulation waits for a tournament to run before it gives up.
  static constexpr int MaxWaitHours = 336;

  static TournamentMetaTestInstance& Instnace();
  static engine::Event<int>& OnPartOfGamesFinished();
  static engine::Event<std::map<int, int>>& OnSimulationFinished();

  // The player's sessions of the running tournament, in minutes from its start.
  static std::vector<SessionInterval> PlanSessions(int sessionsPerDay, int sessionLength);

  void StartTestInstance(int iterationsCount);

 private:
  engine::Routine MultiplyRacesEmulator(int iterationsCount);
};
