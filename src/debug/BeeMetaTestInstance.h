// The bee-race simulation: races run one after another on the live race engine by moving the debug clock,
// counting the places the player reaches at the pace of their recent levels.
#pragma once

#include <map>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class BeeMetaTestInstance : public engine::Component {
 public:
  static constexpr const char* ObjectName = "BeeMetaInstance";

  // The component, made on first use on a persistent object of its own.
  static BeeMetaTestInstance& Instnace();
  // Percent of the races done.
  static engine::Event<int>& OnPartOfGamesFinished();
  // Place (0-based) to the number of races finished there.
  static engine::Event<std::map<int, int>>& OnSimulationFinished();
  // The progress step: 1 below 200 events, else a hundredth of them.
  static int GamesStep(int iterationsCount);
  // Percent of the events done, in single precision and truncated.
  static int Percent(int done, int iterationsCount);

  void StartTestInstance(int iterationsCount);

 private:
  engine::Routine MultiplyRacesEmulator(int iterationsCount);
};
